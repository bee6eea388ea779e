/*
 * Builds a level as one chunk: the director picks the level's data, applies its fog, places a copy
 * of the chunk template and has it fill its spots with planets and perhaps a boss. The level data
 * is loaded on first use and then kept. Each level's chunk is set at a height that follows from
 * its number.
 */
#include "older/dormant/ChunkLevels.h"

#include "base/util/ValueHelpers.h"
#include "platform/content/Content.h"
#include "platform/scene/SingleInstance.h"

namespace older {
namespace {

constexpr size_t kFewestPlanets = 4;

}  // namespace

void Level::SetFogSettings() const {
    // A level without a fog entry leaves the present fog as it is, while one whose fog is disabled
    // turns it off.
    if (!m_fog) return;
    RenderSettings& render = RenderSettings::current();
    render.fog = m_fog->m_isEnable;
    if (!render.fog) return;

    render.fogColor = m_fog->m_color;
    if (m_fog->m_fogMode == FogMode::Linear) {
        render.fogStartDistance = m_fog->m_startDistance;
        render.fogEndDistance = m_fog->m_endDistance;
    } else {
        render.fogDensity = m_fog->m_fogDensity;
    }
}

Ref<Level> LevelsData::GetCurrentLevel() const {
    const bool exists = m_currentLevelNumber >= 0 && m_currentLevelNumber < std::ssize(m_levels);
    // With 5 levels, number 5 gives the first again. The list itself must not be empty, or at()
    // throws.
    return m_levels.at(exists ? m_currentLevelNumber : 0);
}

void ChunkController::InitChunk(const std::vector<ChunkPlanet>& planets, const std::vector<Boss>& bosses) {
    SetPlanets(planets);
    // SetBosses needs this check, as it takes a random entry without testing that there is one.
    if (!bosses.empty()) SetBosses(bosses);
}

void ChunkController::SetPlanets(const std::vector<ChunkPlanet>& planets) {
    // The shorter list decides: of 6 planets on 4 spots the last 2 are left out, and spare spots
    // stay empty.
    for (size_t i = 0; i < std::min(planets.size(), m_planetsSpots.size()); ++i) {
        Instantiate(planets[i].GetEnemyPrefab(), m_planetsSpots[i])->SetLocalScale(Vec3(planets[i].m_scaleOfEnemy));
    }
}

void ChunkController::SetBosses(const std::vector<Boss>& bosses) {
    const Boss chosen = ListExtensions::GetRandom(bosses).value();
    const Ref<SceneObject> boss = Instantiate(chosen.GetEnemyPrefab(), m_bossSpot);
    boss->SetLocalPosition(Vec3());
    // A boss's scale is added to that of its template, so 1 and 0.5 give 1.5, whereas a planet's
    // scale replaces it.
    boss->SetLocalScale(boss->localScale() + chosen.m_scaleOfEnemy);
}

Ref<LevelsDirector> LevelsDirector::instance() { return SingleInstance<LevelsDirector>::Get(); }

LevelsData& LevelsDirector::levelsData() {
    if (!m_levelsData) m_levelsData = Content::Load<LevelsData>("resources/ConfigAssets/LevelsData");
    return *m_levelsData;
}

void LevelsDirector::CreateNewLevel() {
    CreateNewChunk(*levelsData().GetCurrentLevel(), levelsData().m_currentLevelNumber);
}

void LevelsDirector::CreateNewChunk(Level& level, int index) {
    level.SetFogSettings();
    const Ref<ChunkController> chunk = Instantiate(m_chunkPrefab, Ref<SceneObject>(object()));
    // Uses the number as stored, even where GetCurrentLevel fell back to the first level. At the
    // default spacing, number 2 lies at -7554.
    chunk->object().SetLocalPosition({0, m_yPos * static_cast<float>(index), 0});

    // This is the level's own list, so the planets added to reach four remain in it and are not
    // added again at the next build.
    std::vector<ChunkPlanet>& planets = level.GetListOfPlanets();
    while (planets.size() < kFewestPlanets) planets.emplace_back().SetEnemyPrefab(m_defPlanet);
    chunk->InitChunk(planets, level.GetListOfBosses());
}

}  // namespace older
