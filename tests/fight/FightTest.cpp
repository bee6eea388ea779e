/*
 * Brings the game to a given point of a fight by running frames until a condition holds, then acts
 * on it through commands or pointer input. A wait that runs out throws, so a test does not go on
 * from a state it never reached.
 */
#include "fight/FightTest.h"

#include "platform/entities/EntityLink.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Navigation.h"

FightTest::FightTest() {
    // The base fixture is already built when this body runs, so Restart is needed for the added
    // directory to count.
    options.contentDirs.insert(options.contentDirs.begin(), Files::BesideProgram("test-content/fight-world"));
    Restart();
}

void FightTest::Load(int levelI) {
    // Stored before Boot, so that the game comes up at this level.
    Prefs::SetInt(PrefIds::Level_CurI, levelI);
    Boot();
    contexts().tut.isTutorFinishedComp(true);
}

void FightTest::Start() {
    contexts().Services.CmdEnt->GameStart_Begin(contexts());
    contexts().Services.WmLayer->SendEvent(EventIds::Game_Start);
    Step();
}

void FightTest::Play(Level level) {
    Load(level);
    Start();
    AwaitBar();
}

void FightTest::Await(const std::function<bool()>& condition, std::string_view what) {
    if (!StepUntil(condition, 60)) throw Error("Waited in vain for " + std::string(what));
}

void FightTest::AwaitNode(std::string_view name) {
    Await([name] { return node() == name; }, name);
}

void FightTest::AwaitNewHero() {
    // The number is copied because the hero's entity goes away in the reload. The wait ends when
    // nothing has that id and there is a current enemy again.
    const int oldId = CurHero(contexts()).id().Value;
    Await([oldId] { return !game().GetEntityWithId(oldId) && contexts().Services.Helper->GetCurEnemyEnt(contexts()); },
          "the reload");
}

void FightTest::Touch() {
    const Vec2 middle = Screen::current().size() / 2.f;
    Input::PushPointer(PointerInput::Kind::Down, middle);
    Input::PushPointer(PointerInput::Kind::Up, middle);
    Step();
}

void FightTest::Tap(HitResult zone) {
    AwaitBar();
    Await([zone] { return bar().CalcHitResult() == zone; }, "the zone");
    // The wait looks at the pointer only, so the bar is checked once more before the touch.
    if (!isBarOn()) throw Error("The tap came too late");
    Touch();
}

void FightTest::Revive() {
    AwaitNode(UiNodeIds::Revive);
    contexts().Services.CmdEnt->GameContinue_Begin(contexts());
    Step();
}

std::string FightTest::node() { return ui::GraphController::Find(UiNodeIds::Graph)->currentNode(); }

GameEntity& FightTest::ChainEnemy(int index) {
    return *contexts().Services.CurMap->GetEnemyEntLinks().at(index)->entityAs<GameEntity>();
}
