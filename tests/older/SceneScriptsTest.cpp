// Behaviours of the older game that need nothing of its scene.
#include "older/scene/SceneScripts.h"

#include "older/OlderTest.h"
#include "older/dormant/Culling.h"
#include "older/dormant/EquipmentTabs.h"
#include "older/dormant/FollowRig.h"
#include "platform/animation/Timeline.h"
#include "platform/core/Log.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/Renderer.h"
#include "platform/time/Clock.h"
#include "platform/ui/Image.h"

namespace {

using SceneScriptsTest = LegacyTest;

TEST_F(SceneScriptsTest, AChunkIsActiveWhileThePlayerIsWithinItsWidenedRange) {
    // Nothing in the test hands the player to the track; the tag is all that marks it out.
    const Ref<SceneObject> player = Spawn(R"({"name": "Hero", "tag": "Player"})");
    const Ref<SceneObject> track = Spawn(R"({"name": "Track", "children": [{"name": "Chunk"}], "components": [
        {"type": "legacy.TrackManager", "offset": 5},
        {"type": "legacy.ChunkScript", "startXOfChunk": 10, "endXOfChunk": 20, "chunk": "Chunk"}]})");
    // The manager is told here which chunks to look after.
    track->Get<older::TrackManager>()->Init({track->Get<older::ChunkScript>()});

    // The offset of 5 widens the range 10 to 20 on both sides to 5 to 25, and both ends still
    // belong to it.
    for (const auto& [x, isActive] : {std::pair(4.9f, false), {5.f, true}, {25.f, true}, {25.1f, false}}) {
        player->SetPosition({x, 0, 0});
        Step();
        EXPECT_EQ(track->FindChild("Chunk")->activeSelf(), isActive) << x;
    }
}

// Only a loss that follows a sighting counts. The first position behind the camera leaves the rock
// on, the second turns it off, and coming back into view does not turn it on again.
TEST_F(SceneScriptsTest, WhatTheCameraLosesSightOfStaysOff) {
    Spawn(R"({"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}]})");
    const Ref<SceneObject> rock = Spawn(R"({"name": "Rock", "components": [
        {"type": "MeshRenderer", "mesh": "@levels/props/Rock"}, {"type": "legacy.CameraVisibility"}]})");

    // Behind the camera before it was ever seen, in view, behind it again, and back.
    for (const auto& [z, isActive] : {std::pair(-50.f, true), {50.f, true}, {-50.f, false}, {50.f, false}}) {
        rock->SetPosition({0, 0, z});
        // Each position needs a frame of its own, since the change is noticed from one frame to
        // the next.
        Step();
        EXPECT_EQ(rock->activeSelf(), isActive) << z;
    }
}

TEST_F(SceneScriptsTest, TheRigTrailsItsTargetOnceItIsSetMoving) {
    const Ref<SceneObject> rig = Spawn(R"({"name": "Rig", "components": [{"type": "legacy.CammFollow"}],
        "children": [{"name": "Eye", "position": [0, 3, -4], "components": [{"type": "Camera"}]}]})");
    older::CammFollow& follow = *rig->Get<older::CammFollow>();
    follow.m_Target = Spawn(R"({"name": "Target", "position": [100, 0, 0]})");
    // A whole second passes with a target set, but without IsMoved the rig must not stir.
    StepSeconds(1);
    EXPECT_EQ(rig->position().x, 0);

    follow.IsMoved = true;
    StepSeconds(1);
    // The figure fits a rig that closes 0.02 of the remaining gap in each of 50 steps: 100 * (1 -
    // 0.98^50) is about 63.6.
    EXPECT_NEAR(rig->position().x, 63.6, 1);
    // The camera starts at (0, 3, -4), which is 5 away from the rig. It keeps that distance but
    // ends up straight behind.
    EXPECT_EQ(rig->FindChild("Eye")->localPosition(), Vec3(0, 0, -5));
    // The line is compared letter by letter, odd spelling and spacing included, so a change to the
    // logged text breaks this test.
    EXPECT_THAT(Log::TakeLines(), testing::Contains(testing::HasSubstr("Current Distanse  Clamp  -----5")));
}

TEST_F(SceneScriptsTest, ATabTintsItsButtonAndPlaysItsTimelineUnlessItIsOpen) {
    const Ref<SceneObject> screen = Spawn(R"({"name": "Tabs",
        "components": [{"type": "legacy.EquipmentButtonsController", "isActiveColor": "#ffffff",
                        "unActiveColor": "#000000", "shopTimeline": ["A", "B"], "buttons": ["A", "B"]}],
        "children": [
            {"name": "A", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "TimelineDirector", "minDuration": 9}]},
            {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "TimelineDirector", "minDuration": 9}]}]})");
    older::EquipmentButtonsController& tabs = *screen->Get<older::EquipmentButtonsController>();
    // Gives the components a frame to start before the first tab is chosen.
    Step();
    // Tab 0 counts as open from the start, so choosing it sets its colour but does not play its
    // timeline.
    tabs.ShopEquipmentWindow(0);
    EXPECT_FALSE(tabs.shopTimeline[0]->isPlaying());
    EXPECT_EQ(tabs.buttons[0]->color, tabs.isActiveColor);

    // The other tab was closed, so its timeline plays, and the two buttons swap colours.
    tabs.ShopEquipmentWindow(1);
    EXPECT_TRUE(tabs.shopTimeline[1]->isPlaying());
    EXPECT_EQ(tabs.buttons[0]->color, tabs.unActiveColor);
    EXPECT_EQ(tabs.buttons[1]->color, tabs.isActiveColor);
}

TEST_F(SceneScriptsTest, SpeedLinesChangeByTenAFrameAndStopAtNoLength) {
    const Ref<SceneObject> object = Spawn(R"({"name": "Lines",
        "components": [{"type": "ParticleSystem"}, {"type": "legacy.SpeedParticlesScript"}]})");
    older::SpeedParticlesScript& lines = *object->Get<older::SpeedParticlesScript>();
    const ParticleSystem& system = *object->Get<ParticleSystem>();
    // The length goes towards 25 by at most 10 at a time. The first 10 come with the call itself,
    // then 20, and then 25 rather than 30.
    lines.SetParticle(25, 45);
    EXPECT_EQ(system.lengthScale, 10);
    // Two frames would do; the rest show that the length stays at its goal and the system goes on
    // playing.
    Step(5);
    EXPECT_EQ(system.lengthScale, 25);
    EXPECT_TRUE(system.isPlaying());

    // From 25 the length is back at nothing after three changes, and six seconds are ample for the
    // system to stop.
    lines.SetParticle(0, 0);
    StepSeconds(6);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(SceneScriptsTest, SlowMotionKeepsTheNumberOfFixedStepsToARealSecond) {
    const Ref<SceneObject> object =
        Spawn(R"({"name": "End", "components": [{"type": "legacy.EndLevelScript", "slowTime": 0.25}]})");
    object->Get<older::EndLevelScript>()->SlowTime();
    EXPECT_EQ(Clock::timeScale(), 0.25f);
    // The fixed step shrinks with the time scale: 0.02 * 0.25 = 0.005. At quarter speed that is
    // still one step every 0.02 real seconds, or 50 a second.
    EXPECT_FLOAT_EQ(Clock::fixedDeltaTime(), 0.005f);
    // Returning to full speed has to bring back the fixed step as well, or physics would go on in
    // steps of 0.005.
    object->Get<older::EndLevelScript>()->FastTime();
    EXPECT_FLOAT_EQ(Clock::fixedDeltaTime(), 0.02f);
}

}  // namespace
