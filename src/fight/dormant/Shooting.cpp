/*
 * Fires projectiles, settles what they hit, heals, and watches for enemies that have got past the
 * hero. EnemyShoot_System picks the moment and asks the Helper service for a shot;
 * Utils_Shoot::Shoot takes the ammunition and sets up the projectile. Hits and heals arrive as
 * commands that name entities by id, so each id is looked up anew and may lead to nothing. A hit
 * asks for a game-over check and leaves the verdict to others.
 */
#include "fight/dormant/Shooting.h"

#include "base/ids/Ids.h"
#include "fight/EntityLookups.h"
#include "platform/scene/Physics.h"
#include "platform/scene/SceneObject.h"
#include "schema/EntityIds.h"

namespace {

// A heal of exactly this size still counts; zero and negative values fall below it, so a heal
// command cannot take health away.
constexpr float kSmallestHeal = 0.0001f;

GameEntity& WeaponOf(Contexts& contexts, const GameEntity& shooter) {
    return EntityWithId(contexts.game, shooter.weapon_Cur().Id_GameEnt);
}

Ref<SceneObject> MuzzleOf(Contexts& contexts, const GameEntity& shooter) {
    // The first source that the shooter has decides: a part of its own view, then the shared enemy
    // muzzle, then the view object itself.
    if (shooter.hasShoot_PosFromGameObjProvider()) return GetViewPart(shooter, GameObjProviderIds::ShootPos);
    if (shooter.hasShoot_PosFromViewKeyId()) return contexts.Services.ViewParents->Get(ViewKeyIds::ShootPos_Enemy);
    return shooter.view().GameObj;
}

bool IsInFront(PosToParent side) { return side == PosToParent::FrontA || side == PosToParent::FrontB; }

}  // namespace

PosToParent Utils::CalcPosToParent(const SceneObject& object) {
    const Vec3 own = object.position();
    const Vec3 parent = object.parent()->position();
    // Depth is compared only when x is not greater than the parent's, and ties go to the front.
    // With the parent at x 2, z 5: x 3 is Behind, x 2 with z 6 is FrontA, x 2 with z 5 is FrontB.
    // The object must have a parent.
    if (own.x > parent.x) return PosToParent::Behind;
    return own.z > parent.z ? PosToParent::FrontA : PosToParent::FrontB;
}

GameEntity* Utils_Shoot::Shoot(Contexts& contexts, GameEntity& shooter) {
    GameEntity& weapon = WeaponOf(contexts, shooter);
    // A weapon without this component never runs out. With 1 left the shot goes off and leaves 0;
    // the next call returns null before anything is created.
    if (weapon.hasWeapon_AmmoLeft()) {
        if (weapon.weapon_AmmoLeft().Value <= 0) return nullptr;
        weapon.ReplaceWeapon_AmmoLeft(weapon.weapon_AmmoLeft().Value - 1);
    }

    // The view is needed at once, since the force below is applied to its rigid body.
    GameEntity& projectile = contexts.Services.GameEnt->Create(contexts, weapon.weapon_ProjectileEntId().Value,
                                                               contexts.game, /*addView=*/true);
    projectile.ReplaceWeapon_Cur(weapon.id().Value);
    projectile.ReplaceOwner(shooter.id().Value);

    const Ref<SceneObject> muzzle = MuzzleOf(contexts, shooter);
    projectile.tr().Value->PosWorld(muzzle->position());
    projectile.tr().Value->RotWorld(muzzle->rotation());
    if (shooter.hasShoot_RigidBForce()) {
        // The value replaces the body's velocity rather than adding to it; any other mode throws.
        const Shoot_RigidBForceComponent force = shooter.shoot_RigidBForce();
        if (force.ForceMode != ForceMode2::SetVelocity) throw NotImplementedError();
        projectile.view().GameObj->Get<RigidBody>()->velocity = force.Value;
    }
    shooter.isShoot(true);
    return &projectile;
}

// A further component that describes a single shot needs its own line here, or it would stay on
// its entity into later passes.
ShootSystem::ShootSystem(Contexts& contexts) {
    Add<ClearEachPass<GameEntity, ShootComponent>>(contexts);
    Add<ClearEachPass<GameEntity, Shoot_PrepareComponent>>(contexts);
    Add<ClearEachPass<GameEntity, Shoot_RigidBForceComponent>>(contexts);
    Add<ClearEachPass<GameEntity, Shoot_KinematicComponent>>(contexts);
}

EnemyShoot_System::EnemyShoot_System(Contexts& contexts)
    : PlainSystem(contexts),
      _armedEnemies(
          contexts.game.GetGroup(GameMatcher::Of<EnemyComponent, PosToParentComponent, Weapon_CurComponent>().NoneOf(
              GameMatcher::Destroy(), GameMatcher::Dead()))) {}

void EnemyShoot_System::Execute() {
    for (GameEntity& enemy : _armedEnemies) {
        // The stored side is left alone during the cooldown, so a change from FrontA to FrontB
        // made meanwhile can still count in the first pass after it.
        if (WeaponOf(_contexts, enemy).hasWeapon_Cooldown_Trig()) continue;
        const PosToParent before = enemy.posToParent().Value;
        const PosToParent now = Utils::CalcPosToParent(*enemy.view().GameObj);
        // Only a change between the two front sides is a chance to shoot; coming from Behind to
        // FrontA is not, but going on to FrontB is.
        if (now != before && IsInFront(now) && IsInFront(before)) TryShoot(enemy);
        enemy.ReplacePosToParent(now);
    }
}

void EnemyShoot_System::TryShoot(GameEntity& enemy) {
    // At a chance of 0.25 about one crossing in four leads to a shot, at 1 every one does.
    if (_contexts.Services.Random->Range(0.f, 1.f) <= enemy.shoot_Chance().Value01)
        _contexts.Services.Helper->Shoot(_contexts, enemy);
}

void CollisionSystem::Execute(Batch<CmdEntity> commands) {
    for (const CmdEntity& cmd : commands) {
        GameEntity* self = _contexts.game.GetEntityWithId(cmd.collision().Id_GameEnt_Self);
        GameEntity* other = _contexts.game.GetEntityWithId(cmd.collision().Id_GameEnt_Other);
        // Only the projectile's own report counts; one that names it as the other party is passed
        // over.
        if (self && other && self->isProjectile()) Strike(*self, *other);
    }
}

void CollisionSystem::Strike(GameEntity& projectile, GameEntity& target) {
    if (target.isLevelBase()) {
        _contexts.Services.CmdEnt->GameOver_Check(_contexts);
        DestroyWithExtensions::DestroyWith(projectile, _contexts, target);
        const Ref<SceneObject> body = projectile.view().GameObj;
        // Physics must let go of the body before it hangs on the base, or it would go on falling
        // or flying. Keep::World leaves it where it struck.
        body->Get<RigidBody>()->isKinematic = true;
        body->SetParent(GetViewPart(target, GameObjProviderIds::ItemsParent), Keep::World);
    } else if (target.isEnemy()) {
        _contexts.Services.CmdEnt->GameOver_Check(_contexts);
        // Either flag alone takes the enemy out of the group that EnemyShoot_System goes through.
        target.isDead(true);
        target.isDestroy(true);
    }
}

void HealSystem::Execute(Batch<CmdEntity> commands) {
    for (const CmdEntity& cmd : commands) {
        const Hp_HealComponent heal = cmd.hp_Heal();
        GameEntity* taker = _contexts.game.GetEntityWithId(heal.Id_GameEnt_Taker);
        if (heal.Value < kSmallestHeal || !taker || taker->isDestroy()) continue;
        // Health 3 and a heal of 2 give 5, while a taker at 0 stays at 0: healing does not revive.
        if (taker->hp().Value > 0) taker->ReplaceHp(taker->hp().Value + heal.Value);
    }
}

void OnEnemyPos_GameLoseBegin_System::Execute() {
    if (!_contexts.gameState.game_Active().Value) return;
    const float heroX = CurHero(_contexts).tr().Value->PosWorld().x;
    for (const GameEntity& enemy : _contexts.Services.Groups->Game_Enemy_None_Dead_Destroy()) {
        // Being level with the hero is not yet past him: with the hero at x 4, an enemy at 4 is
        // passed over and one at 3.9 loses the game.
        if (enemy.tr().Value->PosWorld().x >= heroX) continue;
        _contexts.Services.CmdEnt->GameLose_Begin(_contexts);
        _contexts.Services.AudioUi->Play(SoundIds::Level_Lose, /*isForce=*/true);
    }
}
