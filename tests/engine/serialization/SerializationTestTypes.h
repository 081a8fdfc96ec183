/*
 * Declares small assets, components and plain structs whose Describe functions tie JSON names to
 * members, so that one set of types can drive the serialisation tests. MakeRegistry gives the
 * assets and components their document names, and DatabaseFixture builds a database over such a
 * registry. A test hands path and text pairs to Load, compares the error lines it returns, and
 * then looks assets up in the database. Recorder and Target report through static lists that
 * belong to the process, not to a fixture, so entries stay there from one test to the next until
 * something clears them.
 */
#pragma once
// Small component and asset types that exercise every field kind of the serialisation layer.
#include "engine/core/Scene.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/serialization/TypeRegistry.h"
#include "tests/support/GuidText.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SerializationTest {

using namespace Engine;
using namespace Engine::Serialization;

enum class Mode { Fixed, Dynamic };
inline auto DescribeEnum(Mode) {
    return std::array{EnumName<Mode>{"Fixed", Mode::Fixed}, EnumName<Mode>{"Dynamic", Mode::Dynamic}};
}

struct Price {
    // Member order matters: tests build these structs by position, so Stats{{5, 40}, 3.5f} means 5
    // silver, 40 gold and 3.5 damage.
    std::int32_t silver = 0;
    std::int32_t gold = 0;
    bool operator==(const Price&) const = default;
};
inline void Describe(TypeBuilder<Price>& type) {
    // The document key differs from the member name on purpose of the binding: only the string
    // given here appears in JSON and in error paths.
    type.Field("SilverCoinPrice", &Price::silver);
    // The bound is inclusive, so 0 passes and -5 is refused. Silver has no bound and may go
    // negative.
    type.Field("GoldCoinPrice", &Price::gold).Min(0);
}

struct Stats {
    Price price;
    float damage = 0.0f;
    bool operator==(const Stats&) const = default;
};
inline void Describe(TypeBuilder<Stats>& type) {
    type.Field("PriceData", &Stats::price);
    // An empty object is refused because Damage is missing, whereas leaving out PriceData just
    // keeps both prices at 0.
    type.Field("Damage", &Stats::damage).Required();
}

/// A plain asset other documents refer to.
class Ammo : public DataAsset {
public:
    std::int32_t count = 0;
    static void Describe(TypeBuilder<Ammo>& type) { type.Field("count", &Ammo::count); }
};

/// Another asset type, to be refused where an Ammo is expected; it warns of what it lacks.
class Crate : public DataAsset {
public:
    std::string label;
    Ref<Ammo> contents;
    static void Describe(TypeBuilder<Crate>& type) {
        type.Field("label", &Crate::label);
        type.Field("contents", &Crate::contents);
        // An empty string means there is nothing to warn of. The null test has to come first,
        // since the next statement reads through the reference: contents with count 0 give "holds
        // no rounds", and with count 7 give no warning.
        type.Warn("contents", [](const Crate& crate) -> std::string {
            if (!crate.contents) return "is not set; the crate is empty";
            return crate.contents->count == 0 ? "holds no rounds" : "";
        });
    }
};

/// Fields tied together by a whole-value rule, and a bound that excludes zero.
class Volley : public DataAsset {
public:
    std::vector<Ref<Ammo>> rounds;
    std::vector<float> delays;
    float interval = 1.0f;
    static void Describe(TypeBuilder<Volley>& type) {
        type.Field("rounds", &Volley::rounds);
        type.Field("delays", &Volley::delays);
        // Unlike the inclusive Min(0) used elsewhere, a value equal to the bound fails here: 0 is
        // refused, 0.1 passes.
        type.Field("interval", &Volley::interval).Above(0);
        // The rule needs both lists at once, so it cannot sit on one field. Emptiness is tested
        // first because zero delays for zero rounds would pass the size test. Three rounds with
        // two delays fail; surplus delays are accepted.
        type.Check([](const Volley& volley) -> std::string {
            if (volley.rounds.empty()) return "a volley needs at least one round";
            if (volley.delays.size() < volley.rounds.size()) return "one delay per round is needed";
            return {};
        });
    }
};

/// Marks the root of the templates an asset may point at.
class Marker : public Component {
public:
    std::int32_t value = 0;
    static void Describe(TypeBuilder<Marker>& type) { type.Field("value", &Marker::value); }
};

/// One field of every kind.
class Kinds : public DataAsset {
public:
    bool flag = false;
    std::int32_t count = 0;
    float speed = 0.0f;
    std::string label;
    Mode mode = Mode::Fixed;
    glm::vec2 size{0.0f};
    glm::vec3 offset{0.0f};
    // glm's constructor takes w first, so this is the identity rotation, not a turn about x.
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    Color32 tint{};
    glm::vec4 glow{0.0f};
    std::vector<std::int32_t> counts;
    std::vector<Mode> modes;
    std::map<std::int32_t, Stats> statsPerLevel;
    Stats stats;
    Ref<Ammo> ammo;
    std::vector<Ref<Ammo>> ammoList;
    TemplateRef<> prefab;
    // Accepts only a template with a Marker on its root object, while the untyped reference above
    // takes any template.
    TemplateRef<Marker> markerPrefab;

    static void Describe(TypeBuilder<Kinds>& type) {
        type.Field("flag", &Kinds::flag);
        type.Field("count", &Kinds::count);
        type.Field("speed", &Kinds::speed).Min(0);
        type.Field("label", &Kinds::label);
        type.Field("mode", &Kinds::mode);
        type.Field("size", &Kinds::size);
        type.Field("offset", &Kinds::offset);
        type.Field("turn", &Kinds::turn);
        type.Field("tint", &Kinds::tint);
        type.Field("glow", &Kinds::glow);
        type.Field("counts", &Kinds::counts);
        type.Field("modes", &Kinds::modes);
        type.Field("statsPerLevel", &Kinds::statsPerLevel);
        type.Field("stats", &Kinds::stats);
        type.Field("ammo", &Kinds::ammo);
        type.Field("ammoList", &Kinds::ammoList);
        type.Field("prefab", &Kinds::prefab);
        type.Field("markerPrefab", &Kinds::markerPrefab);
    }
};

/// Writes its hooks, with the field values it saw, to a shared log.
class Recorder : public Component {
public:
    // The function-local static is created on first use and shared by every Recorder. It is
    // returned by reference, so callers can empty it as well as read it.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }

    std::string label;
    Ref<Recorder> partner;
    Ref<Ammo> ammo;

    static void Describe(TypeBuilder<Recorder>& type) {
        type.Field("label", &Recorder::label);
        type.Field("partner", &Recorder::partner);
        type.Field("ammo", &Recorder::ammo);
    }

protected:
    void Awake() override {
        // Reading the partner's label, not just testing the reference, shows whether the partner's
        // fields were already filled when this hook ran. A Recorder "a" with partner "b" and ammo
        // of count 7 logs "Awake a partner=b ammo=7"; unset references print "none".
        Log().push_back("Awake " + label + " partner=" + (partner ? partner->label : "none") +
                        " ammo=" + (ammo ? std::to_string(ammo->count) : "none"));
    }
    void OnEnable() override { Log().push_back("OnEnable " + label); }
};

/// Holds references to objects and components of its own document.
class Anchor : public Component {
public:
    Ref<Transform> spawnPoint;
    Ref<GameObject> marker;
    Ref<Recorder> recorder;

    static void Describe(TypeBuilder<Anchor>& type) {
        type.Field("spawnPoint", &Anchor::spawnPoint);
        type.Field("marker", &Anchor::marker);
        type.Field("recorder", &Anchor::recorder);
    }
};

/// An interface some components implement.
class ITool {
public:
    virtual ~ITool() = default;
    virtual std::string ToolName() const = 0;
};

// The interface is a second base, so an ITool pointer to this object need not hold the same
// address as its Component pointer; converting between them takes a real cast.
class Hammer : public Component, public ITool {
public:
    std::string ToolName() const override { return "hammer"; }
    static void Describe(TypeBuilder<Hammer>&) {}
};

class Saw : public Component, public ITool {
public:
    std::string ToolName() const override { return "saw"; }
    static void Describe(TypeBuilder<Saw>&) {}
};

/// A list of interface-typed fields.
class Toolbox : public Component {
public:
    std::vector<InterfaceRef<ITool>> tools;
    static void Describe(TypeBuilder<Toolbox>& type) { type.Field("tools", &Toolbox::tools); }
};

/// Setters that authored events call; each call is written to `Calls()`.
class Target : public Component {
public:
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }

    // With the usual fixed notation of std::to_string, 2.5 is logged as "SetSpeed(2.500000)", so
    // expected strings need all six decimals.
    void SetSpeed(float speed) { Calls().push_back(Name() + ".SetSpeed(" + std::to_string(speed) + ")"); }
    void SetCount(std::int32_t count) { Calls().push_back(Name() + ".SetCount(" + std::to_string(count) + ")"); }
    void SetLabel(const std::string& label) { Calls().push_back(Name() + ".SetLabel(" + label + ")"); }
    void SetFlag(bool flag) { Calls().push_back(Name() + ".SetFlag(" + (flag ? "true" : "false") + ")"); }
    // Takes a pointer, so a missing target can be logged as "null"; Load takes a reference and has
    // no such case.
    void Follow(Target* other) { Calls().push_back(Name() + ".Follow(" + (other ? other->Name() : "null") + ")"); }
    void Load(Ammo& ammo) { Calls().push_back(Name() + ".Load(" + std::to_string(ammo.count) + ")"); }

    static void Describe(TypeBuilder<Target>& type) {
        type.Method("SetSpeed", &Target::SetSpeed);
        type.Method("SetCount", &Target::SetCount);
        type.Method("SetLabel", &Target::SetLabel);
        type.Method("SetFlag", &Target::SetFlag);
        type.Method("Follow", &Target::Follow);
        type.Method("Load", &Target::Load);
    }
};

/// Authored events: plain, with an argument, and one per level index.
class Trigger : public Component {
public:
    AuthoredEvent<> onFire;
    AuthoredEvent<float> onValue;
    std::map<std::int32_t, AuthoredEvent<>> levelEvents;

    static void Describe(TypeBuilder<Trigger>& type) {
        type.Field("onFire", &Trigger::onFire);
        type.Field("onValue", &Trigger::onValue);
        type.Field("levelEvents", &Trigger::levelEvents);
    }
};

/// A registry of every type above, under its own name.
inline std::unique_ptr<TypeRegistry> MakeRegistry() {
    auto types = std::make_unique<TypeRegistry>();
    // The string is what a document gives as its "type". Price, Stats and Mode are not listed
    // because they are reached only through the fields of other types.
    types->AddAsset<Ammo>("Ammo");
    types->AddAsset<Crate>("Crate");
    types->AddAsset<Kinds>("Kinds");
    types->AddAsset<Volley>("Volley");
    types->AddComponent<Marker>("Marker");
    types->AddComponent<Recorder>("Recorder");
    types->AddComponent<Anchor>("Anchor");
    types->AddComponent<Hammer>("Hammer");
    types->AddComponent<Saw>("Saw");
    types->AddComponent<Toolbox>("Toolbox");
    types->AddComponent<Target>("Target");
    types->AddComponent<Trigger>("Trigger");
    return types;
}

using TestSupport::GuidText;

/// The lines of a list of errors, for exact comparison.
inline std::vector<std::string> Lines(const LoadErrors& errors) {
    std::vector<std::string> lines;
    for (const LoadError& error : errors) lines.push_back(error.Line());
    return lines;
}

/// A database over the test types, filled from inline documents.
class DatabaseFixture {
public:
    DatabaseFixture() : types(MakeRegistry()), database(std::make_unique<AssetDatabase>(*types)) {}

    /// Adds the documents (path, text) and resolves them; answers the error lines.
    std::vector<std::string> Load(const std::vector<std::pair<std::string, std::string>>& documents) {
        // Every text goes in before the single Resolve, so all the given documents are present
        // when references are looked up. The path serves both as lookup key and as prefix of the
        // error lines.
        for (const auto& [path, text] : documents) database->AddText(path, text);
        return Lines(database->Resolve());
    }

    // Must stay declared before the database: members are built in declaration order and the
    // database's constructor is handed *types. Destruction runs in reverse, so the registry
    // outlives the database.
    std::unique_ptr<TypeRegistry> types;
    std::unique_ptr<AssetDatabase> database;
};

} // namespace SerializationTest
