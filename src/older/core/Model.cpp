/*
 * Keeps the path supplied with enemies and turns pickups into energy, sound and rim colour.
 * AddEnemy measures from the end of the path, picks a model, fills one of two reusable views and
 * appends two points, from whose end the next call measures. The count of enemies placed decides
 * when a level is over, so the next level is loaded in the middle of placing an enemy. The rim
 * routines share one material, so the methods that start them let one run at a time. OnCreate
 * relies on the level number and trimmed path that StartManagerScript has prepared by then.
 */
#include "older/core/Model.h"

#include "older/audio/Audio.h"
#include "older/camera/CameraController.h"
#include "older/enemies/PlanetView.h"
#include "older/hero/Hammer.h"
#include "older/hero/PController.h"
#include "older/hero/PlayerView.h"
#include "older/hero/TimeController.h"
#include "older/hud/CanvasController.h"
#include "platform/graphics/Material.h"

namespace older {
namespace {

constexpr float kFullEnergy = 25;
constexpr char kRim[] = "_RimColor";

// The upper bound of the integer range is excluded, so a list of 3 gives 0, 1 or 2. The list must
// not be empty, as no index would be valid for it.
template <class T>
int RandomIndex(const std::vector<T>& list) {
    return Random::Range(0, static_cast<int>(list.size()));
}

}  // namespace

void Model::OnCreate() {
    const Ref<ApplicationScript> app = ApplicationScript::Find();
    controller = app->controller;
    _view = app->view;
    _audio = controller->audioController;
    _startColor = _playerMaterial->GetColor(kRim);
    hammerShowInt = currentLevelSettings->hammerSettings.firstHammer;
    TimeController::SetTime(1);
    SetLevelPlanet();

    const GameStateInformation& state = currentLevelSettings->gameState;
    if (!state.isEndlessLevels) {
        SetupLevelInformation(enemies().levels, number);
    } else if (enemies().endlessLevels.empty()) {
        LateLevel();
    } else {
        SetupLevelInformation(enemies().endlessLevels, state.currentEndlessLevelNumber);
    }

    for (Ref<PlanetView>& view : _planetViews) view = Instantiate(enemyPrefab, Ref<SceneObject>(object()));
    // Comes last: it needs the level's models, the starting size and both views.
    AddEnemy(enemies().startDistance);
}

// The materials outlive the scene.
void Model::OnDisable() {
    _playerMaterial->SetColor(kRim, _startColor);
    colorSettings->ResetColorsByIndex(0);
}

void Model::SetLevelPlanet() {
    currentLevelSettings->fog.SetFallFogSettings();
    currentPlanetSize = enemies().startSize;
}

// The size was already advanced for the next enemy when the last one was placed, so this runs one
// growth step ahead of the enemy on screen.
float Model::GetScale() const { return currentPlanetSize / enemies().startSize; }

// StartManagerScript reads both values back when the scene is loaded as a restart.
void Model::SaveLevelNumber() {
    currentLevelSettings->gameState.currentLevelNumber = number;
    currentLevelSettings->gameState.currentLevelColorIndex = colorSettings->currentLevelIndex;
}

void Model::SetupLevelInformation(const std::vector<ModelsList>& models, int levelIndex) {
    const ModelsList& entry = models.at(levelIndex);
    planetModels = entry.planetModels;
    bossModels = entry.bossModels;
    PowerBarSettings = entry.powerBarSettings;
    CurrentPlanetCount = static_cast<int>(planetModels.size());
    // A boss adds one enemy however many boss models there are, since one of them is drawn. With 3
    // planets and 2 boss models the level has 4 enemies.
    enemyCountOnLevel = CurrentPlanetCount + (bossModels.empty() ? 0 : 1);
    // Appends without clearing: the list is empty by now because the previous level drew each of
    // its indices once.
    for (int i = 0; i < CurrentPlanetCount; ++i) listRandom.push_back(i);
}

void Model::StartNextLevel() {
    // The number has already been raised. With 10 levels, 9 is the last that is read in order, and
    // 10 goes on to LateLevel.
    if (number < std::ssize(enemies().levels)) return SetupLevelInformation(enemies().levels, number);
    LateLevel();
}

void Model::LateLevel() {
    GameStateInformation& state = currentLevelSettings->gameState;
    // Kept in the game state, so that OnCreate picks up the endless levels again after a reload.
    state.isEndlessLevels = true;
    // Without endless levels, a random ordinary one is repeated.
    if (enemies().endlessLevels.empty()) return SetupLevelInformation(enemies().levels, RandomIndex(enemies().levels));
    state.currentEndlessLevelNumber = RandomIndex(enemies().endlessLevels);
    SetupLevelInformation(enemies().endlessLevels, state.currentEndlessLevelNumber);
}

void Model::AddEnemy(float depth) {
    // The path needs at least one point: on an empty one the index would wrap round and at() would
    // throw.
    const Vec3 pathEnd = level.points.at(level.points.size() - 1).point->position();
    const auto planet = std::make_shared<Planet>(pathEnd + Math::kDown * depth, currentPlanetSize);
    // The enemy above keeps the old size; the growth is for the next one. The limit is checked
    // before the step, so the size can end up to one step above it: with a limit of 1 and a step
    // of 0.05, 0.98 still grows to 1.03.
    if (currentPlanetSize <= enemies().maxSize) currentPlanetSize += enemies().growStep;
    const Ref<SceneObject> model = GetRandomNextEnemy(*planet);

    // Takes the view that was not used last, so the previous enemy's view, which the path may
    // still refer to, is left alone. On the first call no view is current, and the first is taken.
    _currentPlanetView = _planetViews[_planetViews[0] == _currentPlanetView ? 1 : 0];
    planet->planetView = _currentPlanetView;
    _currentPlanetView->Init(planet, model);
    AddPoints(*_currentPlanetView, planet);
}

// With 3 planets and a boss, counts 0 to 2 draw planets and 3 draws the boss. The next call finds
// 4 of 4 placed, loads the next level and takes its first enemy from there.
Ref<SceneObject> Model::GetRandomNextEnemy(Planet& planet) {
    if (IsLastEnemyDestoryed()) {
        ++number;
        _view->player->enemy->SpawnRing();
        StartNextLevel();
        // Must be reset before the comparison below, which would otherwise test the old level's
        // count against the new level's planets.
        planetCount = 0;
    }
    if (planetCount++ < CurrentPlanetCount) return planetModels.at(GetNextRandomInt());
    planet.enemyLife = kBossLife;
    return bossModels.at(RandomIndex(bossModels));
}

int Model::GetNextRandomInt() {
    const int place = RandomIndex(listRandom);
    const int drawn = listRandom.at(place);
    // Removing the index keeps a model entry from coming twice in one level.
    listRandom.erase(listRandom.begin() + place);
    return drawn;
}

void Model::AddPoints(PlanetView& planetView, std::shared_ptr<Planet> planet) {
    freezeDistanceKof += 0.001f;
    // The freeze distance grows a little with each enemy. With a starting size of 0.5, the
    // hundredth enemy gets (0.5 + 0.1) / 0.5 = 1.2 times the set distance.
    const float growth = (enemies().startSize + freezeDistanceKof) / enemies().startSize;
    const float fallSpeed = currentLevelSettings->follSpeed;

    level.points.push_back({.point = planetView.land,
                            .moveSpeed = fallSpeed,
                            .freezeDistance = enemies().freezeDistance * growth,
                            .type = Point::Type::Enemy,
                            .cameraPosition = planetView.cameraPosition,
                            .planet = std::move(planet)});

    // The bounce point lies above the planet at 0.6 of its freeze distance. It becomes the end of
    // the path, so the next enemy's depth counts from here and not from the planet.
    planetView.temp->SetPosition(planetView.land->position() + Math::kUp * (enemies().freezeDistance * 0.6f * growth));
    level.points.push_back({.point = planetView.temp,
                            .moveSpeed = fallSpeed / 3,
                            .type = Point::Type::TemperalPlanet,
                            .cameraPosition = planetView.cameraPosition});
}

void Model::CheckHammer(Ref<SceneObject> enemy) {
    // While the hero is at full energy the count keeps rising, so the hammer is put off to the
    // first enemy destroyed after that.
    if (destroyedEnemyCount >= hammerShowInt && !controller->playerController->boolHundredPercent) {
        const HammerSettings& pacing = currentLevelSettings->hammerSettings;
        destroyedEnemyCount = 0;
        hammerShowInt = Random::Range(pacing.minRandomHammer, pacing.MaxRandomHammer);
        SpawnAt(hammer, *enemy);
    }
    // Also counts the enemy that has just left a hammer. With an interval of 3, the fourth call
    // leaves one and sets the count to 1; if 3 is drawn again, the seventh call leaves the next.
    ++destroyedEnemyCount;
}

void Model::AddCoins(int coins) {
    AudioController::PlayRandomAudio(currentLevelSettings->audioSettings.takeCoinAudio, _view->player->object());
    StartColorBonuse(_coinColor);
    controller->_canvasController->AddCoins(coins);
}

void Model::AddEnergy() {
    AudioController::PlayRandomAudio(currentLevelSettings->audioSettings.takeEnergyAudio, _view->player->object());
    _energy += currentLevelSettings->particles.energyKof;
    StartColorBonuse(_energyColor);

    const PController& hero = *controller->playerController;
    // Energy is not capped or spent here. If a held hammer blocks its use, the next pickup tries
    // again.
    if (_energy >= kFullEnergy && !hero.boolHundredPercent && !hero.hasHammer()) UseEnergy();
    const float nearlyFull = kFullEnergy - 1;
    // From 24 of 25 upward the bar is left as it is, except at exactly 24 during a fall. At 23 it
    // is set to 0.92.
    if (_energy < nearlyFull || (_energy == nearlyFull && hero.PlayerState() == PController::State::Fall)) {
        controller->_canvasController->SetEnergy(_energy / kFullEnergy);
    }
}

void Model::UseEnergy() {
    controller->playerController->HundredPercentEnergy();
    SetColor(_energyColor);
    controller->cameraController->tagSpeed = currentLevelSettings->camera.cameraDoubleAttack;
}

void Model::SetMaterialRimColor(Material& material, std::string_view name, const Color& color) {
    material.SetColor(name, Math::Lerp(material.GetColor(name), color, 0.5f));
}

// The remaining difference halves each frame, as in 0.8, 0.4, 0.2, until it is negligible. Colours
// are passed by value to these routines because a reference could dangle once the routine is
// suspended.
Routine Model::BlendRim(Color color) {
    while (!Math::Approximately(_playerMaterial->GetColor(kRim), color)) {
        SetMaterialRimColor(*_playerMaterial, kRim, color);
        co_await NextFrame();
    }
}

Routine Model::SetBonuseColor(Color color) {
    co_await BlendRim(color);
    co_await BlendRim(_startColor);
}

Routine Model::SetPlayerColor(Color color, float realSeconds) {
    co_await BlendRim(color);
    co_await RealSeconds(realSeconds);
    co_await BlendRim(_startColor);
}

void Model::StartColorBonuse(Color color) {
    if (_useEnergyColorCoroutine.isRunning()) return;
    _playerColorCoroutine.Stop();
    // A stopped flash leaves the rim part of the way to its colour, so the new one begins from the
    // stored colour.
    _playerMaterial->SetColor(kRim, _startColor);
    _playerColorCoroutine = StartRoutine(SetBonuseColor(color));
}

// Both routines are stopped first; two running at once would pull the rim toward different
// colours, and neither might finish.
void Model::SetColor(Color color) {
    _useEnergyColorCoroutine.Stop();
    _playerColorCoroutine.Stop();
    _useEnergyColorCoroutine = StartRoutine(SetPlayerColor(color, 1));
}

void Model::SetLevelColor(int index) { colorSettings->ResetColorsByIndex(index); }

void Model::StartNewColor() {
    _levelColorCoroutine.Stop();
    // With a single set, NextColorSet would redraw the same index forever.
    if (colorSettings->levels.size() >= 2) _levelColorCoroutine = StartRoutine(ChangeLevelColor());
}

Routine Model::ChangeLevelColor() {
    co_await Seconds(0);
    colorSettings->isChanged = true;
    // Chosen once before the loop, so that every frame blends toward the same set.
    const int next = NextColorSet();
    while (!colorSettings->SetLevelColor(next)) co_await NextFrame();
    colorSettings->isChanged = false;
}

// With 4 sets, the order is 1, 2, 3 from set 0. At 3 the random flag is set and stays set for the
// life of this object, and from then on any set but the current one may come.
int Model::NextColorSet() {
    const int current = colorSettings->currentLevelIndex;
    if (current + 1 >= std::ssize(colorSettings->levels)) _randomColor = true;
    if (!_randomColor) return current + 1;

    int drawn = current;
    while (drawn == current) drawn = RandomIndex(colorSettings->levels);
    return drawn;
}

}  // namespace older
