// The game in the world of tests/content/fight-world, played with a finger on the real power bar.
#pragma once

#include "fight/Fighters.h"
#include "fight/bar/PowerBar.h"
#include "support/GameTest.h"

class FightTest : public GameTest {
protected:
    // By their index: four planets; a planet, the giant and his chest; a planet and a boss.
    enum Level { kPlanets, kArena, kBoss };

    FightTest();

    // Boots into the menu before that level, with the tutorial behind the player.
    void Load(int levelI);
    void Start();
    // Loads, starts, and falls until the first fight.
    void Play(Level level);

    // These waits throw if they last too long, which ends the test.
    void Await(const std::function<bool()>& condition, std::string_view what);
    void AwaitBar() { Await(isBarOn, "the bar"); }
    void AwaitNode(std::string_view name);
    void AwaitNewHero();

    void Touch();
    // Waits for the bar and for its pointer to be in such a zone, and taps.
    void Tap(HitResult zone);
    void Revive();

    static bool isBarOn() { return state().input_PowerBar_On().Value; }
    static float heroY() { return CurHero(contexts()).tr().Value->PosWorld().y; }
    static float HeightOf(std::string_view enemyPart) {
        return GetViewPart(CurEnemy(contexts()), enemyPart)->position().y;
    }
    static PlayerState heroState() { return staticPlayer().player_State().Value; }
    static Turn turn() { return state().turn().Value; }
    static std::string node();
    static GameEntity& ChainEnemy(int index);
    static PowerBar_Service_MBeh& bar() { return *contexts().Services.PowerBar.As<PowerBar_Service_MBeh>(); }
    static PowerBar_Mover_MBeh& mover() { return *bar().object().Get<PowerBar_Mover_MBeh>(); }
};
