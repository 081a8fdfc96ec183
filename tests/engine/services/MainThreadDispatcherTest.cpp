/*
 * These tests drive a dispatcher through a scene's task scheduler: actions are posted by frame
 * count or by delay, then the scene is ticked and the order in which they ran is compared. The
 * dispatcher works on the scheduler it is given, so nothing runs until the scene ticks, and its
 * destruction takes its pending actions with it.
 */
#include "engine/services/MainThreadDispatcher.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Services::MainThreadDispatcher;

TEST(MainThreadDispatcher, ActionsRunAtTheUpdatePointOfALaterFrameNeverInsideThePost) {
    Engine::Scene scene;
    MainThreadDispatcher dispatcher(scene.Tasks());
    std::vector<std::string> ran;
    dispatcher.Post([&] { ran.push_back("one frame"); });
    dispatcher.Post([&] { ran.push_back("zero asks for one"); }, 0);
    dispatcher.Post([&] { ran.push_back("three frames"); }, 3);
    dispatcher.PostAfterSeconds([&] { ran.push_back("no time"); }, 0.0f);
    dispatcher.PostAfterSeconds([&] { ran.push_back("one second"); }, 1.0f);
    EXPECT_TRUE(ran.empty());

    scene.GetTime().SetTimeScale(0.0f); // outside services keep real time
    std::vector<std::vector<std::string>> perFrame;
    for (int frame = 0; frame < 4; ++frame) {
        ran.clear();
        scene.Tick(0.5f);
        perFrame.push_back(ran);
    }
    // The first tick after posting runs nothing, so an action asking for three frames runs in the
    // fourth tick. At 0.5 s a tick, one second is up in the third, although the time scale is
    // zero.
    EXPECT_EQ(perFrame, (std::vector<std::vector<std::string>>{
                            {}, {"one frame", "zero asks for one", "no time"}, {"one second"}, {"three frames"}}));
}

TEST(MainThreadDispatcher, ActionsStillPendingWhenTheDispatcherGoesNeverRun) {
    Engine::Scene scene;
    auto owner = std::make_shared<int>(0);
    {
        MainThreadDispatcher dispatcher(scene.Tasks());
        dispatcher.Post([owner] { ++*owner; }, 2);
    }
    for (int frame = 0; frame < 4; ++frame) scene.Tick(0.1f);
    EXPECT_EQ(*owner, 0);
    // A count of 1 leaves only the local pointer, so the captured copy was destroyed along with
    // the action.
    EXPECT_EQ(owner.use_count(), 1) << "the dropped action let go of what it held";
    EXPECT_EQ(scene.Tasks().WaitingCount(), 0u);
}

} // namespace
