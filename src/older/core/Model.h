// The level and its chain of enemies, coins and energy, and the colours that show them. Only the next enemy exists at
// any time: it is placed when the one before it is destroyed.
#pragma once

#include <array>

#include "older/core/OlderRoot.h"
#include "older/core/Path.h"
#include "older/settings/ColorSettings.h"
#include "older/settings/LevelSettings.h"

namespace older {

class Model : public ElementScript {
public:
    static constexpr int kBossLife = 4;

    LevelInfo level;
    Ref<LevelSettings> currentLevelSettings;
    Ref<ColorSettings> colorSettings;
    Vec3 distance;  // Of the following camera from the hero,
    Vec3 rotation;  // and its angles.
    Ref<PlanetView> enemyPrefab;
    // Game seconds that a burst of coins waits before it flies to the hero; each burst adds a little.
    float energyTime = 1;
    float coinTime = 2;
    Ref<Material> _playerMaterial;  // Its rim shows what he picks up.
    Color _energyColor, _coinColor;
    Ref<HammerController> hammer;
    FIELDS(level, currentLevelSettings, colorSettings, distance, rotation, enemyPrefab, energyTime, coinTime,
           _playerMaterial, _energyColor, _coinColor, hammer)

    int number = 0;       // Of the level, from 0.
    int planetCount = 0;  // Enemies placed so far in this level.
    int enemyCountOnLevel = 0;
    int CurrentPlanetCount = 0;  // The level's enemies without its boss.
    float currentPlanetSize = 0.35f;
    PowerBarLevelSettings PowerBarSettings;
    Ref<AudioController> _audio;

    [[nodiscard]] int order() const override { return CreationOrder::Model; }

    // Places the next enemy so far below the end of the path.
    void AddEnemy(float depth);
    [[nodiscard]] bool IsLastEnemyDestoryed() const { return planetCount == enemyCountOnLevel; }
    // How much larger enemies have grown since the scene was loaded.
    [[nodiscard]] float GetScale() const;
    void ClearPoints() { level.KeepLast(1); }
    void ClearInGamePoints() { level.KeepLast(2); }
    void SaveLevelNumber();
    // Counts a destroyed enemy, and now and then leaves a hammer in its place.
    void CheckHammer(Ref<SceneObject> enemy);

    void AddCoins(int coins);
    void AddEnergy();
    void UseEnergy();
    [[nodiscard]] float GetEnergy() const { return _energy; }
    void ResetEnergy() { _energy = 0; }

    // Flashes the hero's rim, unless it shows the energy colour.
    void StartColorBonuse(Color color);
    // Holds the rim at that colour for a second.
    void SetColor(Color color);
    void SetLevelColor(int index);
    // Blends the level's look into the next colour set, or into a random one once all have been seen.
    void StartNewColor();

private:
    void OnCreate() override;
    void OnDisable() override;

    [[nodiscard]] const EnemySettings& enemies() const { return currentLevelSettings->enemySettings; }
    void SetLevelPlanet();
    void SetupLevelInformation(const std::vector<ModelsList>& models, int levelIndex);
    void StartNextLevel();
    void LateLevel();
    Ref<SceneObject> GetRandomNextEnemy(Planet& planet);
    int GetNextRandomInt();
    void AddPoints(PlanetView& planetView, std::shared_ptr<Planet> planet);

    static void SetMaterialRimColor(Material& material, std::string_view name, const Color& color);
    Routine BlendRim(Color color);
    Routine SetBonuseColor(Color color);
    Routine SetPlayerColor(Color color, float realSeconds);
    Routine ChangeLevelColor();
    int NextColorSet();

    Ref<Controller> controller;
    Ref<View> _view;

    std::vector<Ref<SceneObject>> planetModels, bossModels;
    std::vector<int> listRandom;  // The planet models that have not come yet.
    float freezeDistanceKof = 0;
    std::array<Ref<PlanetView>, 2> _planetViews;  // Used in turn.
    Ref<PlanetView> _currentPlanetView;
    int destroyedEnemyCount = 0;
    int hammerShowInt = 0;

    float _energy = 0;
    Color _startColor;
    bool _randomColor = false;
    RoutineHandle _levelColorCoroutine, _playerColorCoroutine, _useEnergyColorCoroutine;
};

}  // namespace older
