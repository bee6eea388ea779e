// The heads-up panel of the level's enemy chain: an icon for each regular enemy, one for the boss, and the boss's hit
// points. It decides nothing; commands tell it of the moments of the fight.
#pragma once

#include <vector>

#include "base/wiring/Commands.h"
#include "base/wiring/Snapshots.h"
#include "base/wiring/Subscriptions.h"
#include "schema/Contexts.h"

namespace engine {
class TimelineDirector;
}
namespace engine::ui {
class Image;
class View;
}  // namespace engine::ui

struct EnemyInfo_PlanetView_MBeh : Behaviour {
    Ref<TimelineDirector> _anim_Dead;
    Ref<ui::Image> _icon;
    Color _color_Dead = Math::kBlack;
    Color _color_Alive = Math::kWhite;
    FIELDS(_anim_Dead, _icon, _color_Dead, _color_Alive)

    int EntId = -1;

    [[nodiscard]] Ref<TimelineDirector> Anim_Dead() const { return _anim_Dead; }
    [[nodiscard]] Color Color_Dead() const { return _color_Dead; }
    void SetIsDead(bool isDead);
};

struct EnemyInfo_BossView_MBeh : Behaviour {
    int EntId = -1;
};

class EnemyInfo_MBeh : public Behaviour {
public:
    // The chain's first enemy sits on the last icon in use, and its last on the first.
    std::vector<Ref<EnemyInfo_PlanetView_MBeh>> _planetIcons;
    Ref<EnemyInfo_BossView_MBeh> _icon_Boss;
    Ref<SceneObject> _barHp;
    Ref<Sub_Ent_Self_Base_MBeh> _subHp;  // The bar's subscription to hit points; it is handed each boss in turn.
    Ref<CfCmd_Base_MBeh> _command_BossIcons_Show;
    Ref<CfCmd_Base_MBeh> _command_PlanetsShow;
    Ref<CfCmd_Base_MBeh> _command_FromPlanetsToBoss;
    Ref<CfCmd_Base_MBeh> _command_Hide;
    Ref<ui::View> _uiView;
    Ref<SceneObject> _keepRestoreParent;  // The snapshots at and below it are restored by each Reset.
    FIELDS(_planetIcons, _icon_Boss, _barHp, _subHp, _command_BossIcons_Show, _command_PlanetsShow,
           _command_FromPlanetsToBoss, _command_Hide, _uiView, _keepRestoreParent)

    void OnPlayerReachedEnemy(Contexts& contexts, int enemyId);
    void OnEnemy_Died(int enemyId);
    void OnFirstEnemy(Contexts& contexts);
    void OnContinueBegin(Contexts& contexts);
    void OnPlayer_Died() { _command_Hide->Run(); }

    // Builds the panel anew from the current chain.
    void Reset(Contexts& contexts);
    // There is nothing to bring up to date between the calls above.
    void Refresh() {}

protected:
    void OnCreate() override;

private:
    // Binds the boss icon, and answers with the regular enemies that get an icon, in chain order.
    std::vector<GameEntity*> CountChain(Contexts& contexts);

    std::vector<Ref<KeepRestore_Base_MBeh>> _keepRestores;
    int _planetsCount = 0;
    int _bossCount = 0;
};
