// Another way to build a level: from a chunk with spots for its enemies. No shipped scene holds its director.
#pragma once

#include <optional>
#include <vector>

#include "older/dormant/Culling.h"
#include "platform/content/Asset.h"
#include "platform/graphics/RenderSettings.h"

namespace engine {
class AnimationClip;
class ParticleSystem;
}  // namespace engine

namespace older {

struct BaseEnemy : Asset {
    Ref<SceneObject> Model;
    float HP = 0;
    FIELDS(Model, HP)
};
struct PlanetType : BaseEnemy {};
struct BossType : BaseEnemy {};
struct DoorType : BaseEnemy {};

// An entry of a level. Only the template and the scale are read.
struct Enemies {
    Ref<SceneObject> m_enemyPrefab;
    float m_maxProgressBar = 0;
    float m_speedOfProgressBar = 0;
    std::vector<Ref<ParticleSystem>> m_hitParticles;
    Ref<AnimationClip> m_dieAnimations;
    float m_scaleOfEnemy = 0;
    FIELDS(m_enemyPrefab, m_maxProgressBar, m_speedOfProgressBar, m_hitParticles, m_dieAnimations, m_scaleOfEnemy)

    [[nodiscard]] Ref<SceneObject> GetEnemyPrefab() const { return m_enemyPrefab; }
    void SetEnemyPrefab(Ref<SceneObject> prefab) { m_enemyPrefab = prefab; }
};
struct Boss : Enemies {};
struct Door : Enemies {};
struct ChunkPlanet : Enemies {
    float m_freezesDistance = 0;
    Vec3 m_cameraPosition;
    FIELDS(FieldsOf<Enemies>(*this), m_freezesDistance, m_cameraPosition)
};

struct LevelFog {
    bool m_isEnable = false;
    Color m_color;
    FogMode m_fogMode = FogMode::Linear;
    float m_fogDensity = 0;
    float m_startDistance = 0;
    float m_endDistance = 0;
    FIELDS(m_isEnable, m_color, m_fogMode, m_fogDensity, m_startDistance, m_endDistance)
};

struct Level : Asset {
    int m_levelNum = 0;
    std::optional<LevelFog> m_fog;
    std::vector<ChunkPlanet> m_planets;
    std::vector<Door> m_doors;
    std::vector<Boss> m_bosses;
    FIELDS(m_levelNum, m_fog, m_planets, m_doors, m_bosses)

    [[nodiscard]] std::vector<ChunkPlanet>& GetListOfPlanets() { return m_planets; }
    [[nodiscard]] std::vector<Door>& GetListOfDoors() { return m_doors; }
    [[nodiscard]] std::vector<Boss>& GetListOfBosses() { return m_bosses; }
    void Init() const { SetFogSettings(); }
    void SetFogSettings() const;
};

struct LevelsData : Asset {
    std::vector<Ref<Level>> m_levels;
    int m_currentLevelNumber = 0;
    FIELDS(m_levels, m_currentLevelNumber)

    // The first, for a number outside the list.
    [[nodiscard]] Ref<Level> GetCurrentLevel() const;
    void SetNextLevel() { ++m_currentLevelNumber; }
};

class ChunkController : public CameraVisibility {
public:
    std::vector<Ref<SceneObject>> m_planetsSpots, m_doorsSpots;
    Ref<SceneObject> m_bossSpot, m_Part1, m_Part2, m_chankTransform;
    FIELDS(m_planetsSpots, m_doorsSpots, m_bossSpot, m_Part1, m_Part2, m_chankTransform)

    // Doors are not placed.
    void InitChunk(const std::vector<ChunkPlanet>& planets, const std::vector<Boss>& bosses);

private:
    void SetPlanets(const std::vector<ChunkPlanet>& planets);
    void SetBosses(const std::vector<Boss>& bosses);
};

// Builds the current level when it starts.
class LevelsDirector : public Behaviour {
public:
    Ref<LevelsData> m_levelsData;  // When unset, "ConfigAssets/LevelsData" of the resources.
    Ref<ChunkController> m_chunkPrefab;
    Ref<SceneObject> m_defPlanet;  // Makes up a level that has too few.
    float m_yPos = -3777;          // From one level's chunk to the next.
    FIELDS(m_levelsData, m_chunkPrefab, m_defPlanet, m_yPos)

    [[nodiscard]] static Ref<LevelsDirector> instance();
    LevelsData& levelsData();
    void CreateNewLevel();
    void CreateNewChunk(Level& level, int index);

private:
    void OnStart() override { CreateNewLevel(); }
};

}  // namespace older
