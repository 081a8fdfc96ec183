// Handles that check themselves: a dead Ref dereferenced stops with the object's id.
#include "engine/core/Object.h"

#include "engine/core/Scene.h"
#include "tests/support/ProgrammerError.h"

#include <string>

namespace Engine {
namespace {

// The message's rendering of an id, as a regular expression. The id is this process's, so these
// death tests fork (gtest's "fast" style) rather than start a fresh copy of the binary.
std::string IdPattern(ObjectId id) {
    return "object #" + std::to_string(id.index) + " \\(generation " + std::to_string(id.generation) + "\\)";
}

TEST(RefDeathTest, ArrowAndStarOnADestroyedObjectStopWithItsId) {
    GTEST_FLAG_SET(death_test_style, "fast");
    Scene scene;
    GameObject& object = scene.CreateObject("Gone");
    const Ref<GameObject> handle(object);
    scene.Destroy(object); // dead at once, though its memory lasts until the end of the frame
    EXPECT_PROGRAMMER_ERROR(handle->Name(), "a handle to destroyed " + IdPattern(handle.Id()) + " was dereferenced");
    EXPECT_PROGRAMMER_ERROR((*handle).SetName("Back"), "a handle to destroyed " + IdPattern(handle.Id()));
}

TEST(RefDeathTest, AHandleToAFreedAndRecycledSlotStopsWithTheOldId) {
    GTEST_FLAG_SET(death_test_style, "fast");
    Ref<GameObject> stale;
    {
        Scene scene;
        stale = Ref<GameObject>(scene.CreateObject("Gone"));
    }
    Scene other;
    other.CreateObject("Fresh"); // may take the freed slot under a new generation
    EXPECT_PROGRAMMER_ERROR(stale->Name(), "a handle to destroyed " + IdPattern(stale.Id()));
}

TEST(RefDeathTest, AHandleNeverSetStopsAsNull) {
    const Ref<GameObject> empty;
    EXPECT_PROGRAMMER_ERROR(empty->Name(), "a null handle was dereferenced");
}

} // namespace
} // namespace Engine
