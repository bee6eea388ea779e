#include "base/gameplay/Hero.h"

#include "base/ids/Ids.h"
#include "base/wiring/GameObjProvider.h"
#include "platform/entities/EntityLink.h"
#include "platform/time/Clock.h"
#include "schema/Contexts.h"

namespace {
// A long frame moves the hero no further than this much game time would.
constexpr float kLongestStepSeconds = 0.05f;
}  // namespace

void PlayerMover_MBeh::Update() {
    Contexts& contexts = RunningGame();
    if (!contexts.gameState.game_Active().Value && !contexts.gameState.isGameWin_Running()) return;

    // A hero who has been destroyed leaves his object behind until the scene is reloaded.
    const GameEntity* hero = _playerTr->Get<EntityLink>()->entityAs<GameEntity>();
    if (!hero) return;

    Vec3 position = _playerTr->position();
    // A battle that began earlier in this frame has slowed time already. One more step at full speed would use up much
    // of the time to tap, and the more the longer the frame.
    const float seconds = std::min(Clock::deltaTime(), Clock::unscaledDeltaTime() * Clock::timeScale());
    position.y -= hero->stat_MoveSpeed().Value * std::min(seconds, kLongestStepSeconds);
    _playerTr->SetPosition(position);

    if (contexts.gameState.check_TimescalePoint().Value) SetPlayerPosYToTimeScalePoint(contexts);
}

void PlayerMover_MBeh::SetPlayerPosYToTimeScalePoint(Contexts& contexts) {
    const GameEntity* enemy = contexts.Services.Helper->GetCurEnemyEnt(contexts);
    const GameEntity* hero = contexts.Services.Helper->GetCurPlayerEnt(contexts);
    if (!enemy || !hero) return;

    const Ref<GameObjProvider> enemyParts = enemy->view().GameObj->Get<GameObjProvider>();
    const float pointY = enemyParts->Get(GameObjProviderIds::TimescalePoint)->position().y;
    SceneObject& heroObject = *hero->view().GameObj;
    const Vec3 position = heroObject.position();
    if (position.y < pointY) heroObject.SetPosition({position.x, pointY, position.z});
}

void PlayerStartPos_MBeh::OnStart() {
    Contexts& contexts = RunningGame();
    GameEntity* hero = contexts.Services.Helper->GetCurPlayerEnt(contexts);
    if (!hero) throw Error("There is no hero to place");
    hero->tr().Value->PosWorld(_posIntro->position());
}

void GamePosRoot_MBeh::OnCreate() { RunningGame().gameState.ReplaceGame_RootPos(object().position()); }
