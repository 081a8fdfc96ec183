// Declaring types is the programmer's job: a name or a field given twice stops at once.
#include "engine/serialization/TypeRegistry.h"

#include "engine/serialization/AssetWriter.h"
#include "tests/engine/serialization/SerializationTestTypes.h"
#include "tests/support/ProgrammerError.h"

namespace SerializationTest {
namespace {

TEST(TypeRegistryDeathTest, ANameTakenOrReservedStops) {
    TypeRegistry types;
    types.AddComponent<Marker>("Marker");
    EXPECT_PROGRAMMER_ERROR(types.AddComponent<Recorder>("Marker"), "the type name \"Marker\" is empty, reserved or already registered");
    // Components and assets share one set of names, so an asset cannot take a name a component
    // already holds.
    EXPECT_PROGRAMMER_ERROR(types.AddAsset<Ammo>("Marker"), "the type name \"Marker\"");
    // "Template" and "Transform" were never registered here; they are refused because the names
    // are reserved.
    EXPECT_PROGRAMMER_ERROR(types.AddAsset<Ammo>("Template"), "the type name \"Template\"");
    EXPECT_PROGRAMMER_ERROR(types.AddComponent<Recorder>("Transform"), "the type name \"Transform\"");
    EXPECT_PROGRAMMER_ERROR(types.AddAsset<Ammo>(""), "the type name \"\"");
}

class FieldTwice : public Component {
public:
    float speed = 0.0f;
    static void Describe(TypeBuilder<FieldTwice>& type) {
        type.Field("speed", &FieldTwice::speed);
        type.Field("speed", &FieldTwice::speed);
    }
};

class MethodTwice : public Component {
public:
    void Fire() {}
    static void Describe(TypeBuilder<MethodTwice>& type) {
        type.Method("Fire", &MethodTwice::Fire);
        type.Method("Fire", &MethodTwice::Fire);
    }
};

TEST(TypeRegistryDeathTest, AFieldOrMethodDeclaredTwiceStops) {
    // The repeated declaration compiles, and the stop comes when TypeOf builds the description. No
    // registry is involved.
    EXPECT_PROGRAMMER_ERROR(TypeOf<FieldTwice>(), "FieldTwice declares the field \"speed\" twice");
    EXPECT_PROGRAMMER_ERROR(TypeOf<MethodTwice>(), "MethodTwice declares the method \"Fire\" twice");
}

TEST(TypeRegistryDeathTest, SavingAnAssetOfATypeTheRegistryLacksStops) {
    DatabaseFixture fixture;
    // The load must succeed before the asset is dereferenced below, hence ASSERT and not EXPECT.
    ASSERT_EQ(fixture.Load({{"ammo.json", R"({"guid": ")" + GuidText(1) + R"(", "type": "Ammo", "fields": {"count": 5}})"}}),
              std::vector<std::string>{});
    // The asset came from the fixture's registry, which knows Ammo. Saving through a second, empty
    // registry isolates the missing name as the cause, since the asset itself loaded without
    // errors.
    const TypeRegistry empty;
    EXPECT_PROGRAMMER_ERROR(SaveAssetText(*fixture.database->FindAsset("ammo.json"), empty),
                            "the asset type \"Ammo\" is not in this registry");
}

} // namespace
} // namespace SerializationTest
