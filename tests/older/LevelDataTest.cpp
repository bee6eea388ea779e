/*
 * Checks the older game's level data: colour sets that blend into materials and the camera, and a
 * director that fills a chunk with planets and a boss. The tests define their content as JSON,
 * load or spawn it, and look at the materials and scene objects that result.
 */
#include "older/OlderTest.h"
#include "older/dormant/ChunkLevels.h"
#include "older/settings/ColorSettings.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"

namespace {

using LevelDataTest = LegacyTest;

TEST_F(LevelDataTest, ColoursBlendIntoASetAndFindTheCameraOfAReloadedScene) {
    // The list of materials has a gap on purpose: the null entry must be passed over while its
    // place in the colour sets still counts.
    Content::Define("Colors", R"({"type": "legacy.ColorSettings",
        "materials": [{"type": "Material"}, null, {"type": "Material", "tintColor": "#ffffff"}],
        "levels": [{"colors": ["#ff0000", "#00ff00", "#000000", "#0000ff"], "rims": ["#000000", "#ff00ff", "#000000", "#000000"]},
                   {"colors": ["#0000ff", "#ff0000", "#000000", "#00ff00"], "rims": ["#000000", "#000000", "#000000", "#000000"]}]})");
    older::ColorSettings& colors = *Content::Load<older::ColorSettings>("Colors");
    const Ref<SceneObject> oldCamera = Spawn(R"({"name": "Old", "components": [{"type": "Camera"}]})");
    // There are only two sets, so index 7 has to end up on a valid one, here the second.
    colors.ResetColorsByIndex(7);
    EXPECT_EQ(colors.currentLevelIndex, 1);

    // The settings outlive the scene. With the old camera gone and a new one spawned, they must
    // find the new one instead of holding on to the first.
    oldCamera->Destroy();
    Step();
    const Ref<Camera> camera = Spawn(R"({"name": "New", "components": [{"type": "Camera"}]})")->Get<Camera>();
    // SetLevelColor moves the blend on by one step and returns true once it is done; the limit
    // turns a blend that never ends into a failure.
    int steps = 0;
    while (!colors.SetLevelColor(0)) ASSERT_LT(++steps, 1000);

    // Material i takes colour i + 1 of the set: material 0 gets the second, green, and material 2
    // the fourth, blue. The latter goes to the tint, which that material has.
    EXPECT_TRUE(Math::Approximately(colors.materials[0]->color, Color{0, 1, 0, 1}));
    EXPECT_TRUE(Math::Approximately(*colors.materials[2]->tintColor, Color{0, 0, 1, 1}));
    EXPECT_NEAR(camera->backgroundColor.r, 1, 0.001);
}

TEST_F(LevelDataTest, NewMaterialsAndSetsRepeatTheLastColours) {
    Content::Define("Colors", R"({"type": "legacy.ColorSettings", "materials": [{"type": "Material"}],
        "levels": [{"colors": ["#ff0000", "#00ff00"], "rims": ["#000000", "#0000ff"]}]})");
    older::ColorSettings& colors = *Content::Load<older::ColorSettings>("Colors");
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    // The argument is the number to add, not the new total. The second material lengthens the set
    // from two colours to three by repeating green, and the added set then repeats those three.
    colors.ChangeMaterialsCount(1);
    colors.Update();
    colors.ChangeLevelsCount(1);
    EXPECT_THAT(colors.levels.at(1).colors, testing::ElementsAre(red, green, green));

    colors.SwitchLevel(1);
    // Rims are matched like colours: material 0 takes the second entry, blue.
    EXPECT_EQ(colors.materials[0]->rimColor, blue);
    colors.levels[1].colors[1] = red;
    // Carries the edited colour of the current set over to the material.
    colors.UpdateMaterial();
    EXPECT_EQ(colors.materials[0]->color, red);
}

TEST_F(LevelDataTest, TheDirectorFillsAChunkAndMakesUpMissingPlanets) {
    // The boss spot "." is the chunk itself, which is why the boss is later looked up directly
    // below it. The other spots are named children.
    Content::Define("parts", R"({"Planet": {"name": "Planet"}, "Filler": {"name": "Filler"}, "Boss": {"name": "Boss"},
        "Chunk": {"name": "Chunk", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}, {"name": "E"}],
                  "components": [{"type": "legacy.ChunkController", "m_planetsSpots": ["A", "B", "C", "D", "E"], "m_bossSpot": "."}]}})");
    // The current level number is 2 although there is only one level, and the director must still
    // find that one.
    const Ref<SceneObject> director = Spawn(R"({"name": "Director", "components": [{
        "type": "legacy.LevelsDirector", "m_chunkPrefab": "@parts/Chunk", "m_defPlanet": "@parts/Filler",
        "m_levelsData": {"type": "legacy.LevelsData", "m_currentLevelNumber": 2, "m_levels": [{"type": "legacy.Level",
            "m_planets": [{"m_enemyPrefab": "@parts/Planet", "m_scaleOfEnemy": 3}],
            "m_bosses": [{"m_enemyPrefab": "@parts/Boss", "m_scaleOfEnemy": 2}]}]}}]})");
    Step();

    SceneObject& chunk = *director->FindChild("Chunk");
    EXPECT_EQ(chunk.localPosition().y, -7554);
    // The one planet in the data takes the first spot at its own scale of 3.
    EXPECT_EQ(chunk.FindChild("A/Planet")->localScale(), Vec3(3));
    // The data has no planet for this spot, so the default one fills it at scale 0. The fifth spot
    // stays empty.
    EXPECT_EQ(chunk.FindChild("D/Filler")->localScale(), Vec3(0));
    EXPECT_TRUE(chunk.FindChild("E")->children().empty());
    EXPECT_EQ(chunk.FindChild("Boss")->localScale(), Vec3(3));

    older::LevelsData& data = older::LevelsDirector::instance()->levelsData();
    // A negative number must lead to the first level, and to that very object rather than an equal
    // one.
    data.m_currentLevelNumber = -1;
    EXPECT_EQ(data.GetCurrentLevel(), data.m_levels.front());
}

}  // namespace
