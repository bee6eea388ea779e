/*
 * Moves a menu graph along by events, buttons, Escape and direct calls, and checks which views
 * were enabled or disabled and in what order. MenuWitness components in the loaded menus write
 * "+name" and "-name" to a Testimony kept per run. Heard() hands over that log and empties it, so
 * an expectation sees only what happened since the last call; StartAt uses it to discard the noise
 * of reaching a node.
 */
#include "platform/content/TypeRegistry.h"
#include "platform/time/Clock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InterfaceTest.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ViewNames.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

struct Testimony {
    std::vector<std::string> lines;
};

struct MenuWitness : Behaviour {
    std::string name;
    FIELDS(name)

    void OnEnable() override { Tell("+"); }
    void OnDisable() override { Tell("-"); }
    void OnStart() override { Tell("start "); }
    void Tell(const char* what) const { PerRun<Testimony>().lines.push_back(what + name); }
};

struct NavigationTest : InterfaceTest {
    NavigationTest() {
        // Has to come before Instantiate, which creates components of this type.
        TypeRegistry::current().Add<MenuWitness>("Witness");
        menus = Instantiate(Content::Load<SceneObject>("navigation/Menus"));
        graph = ui::GraphController::Find("Graph");
    }

    void StartAt(const std::string& node) {
        graph->GoToNode(node);
        // A request made before the graph starts is held until it does, and views take time to
        // show or hide; a second covers both.
        StepSeconds(1);
        Heard();
    }
    static std::vector<std::string> Heard() { return std::exchange(PerRun<Testimony>().lines, {}); }
    static Ref<ui::View> View(const char* name) { return ui::FindViews("General", name).at(0); }

    Ref<SceneObject> menus;
    Ref<ui::GraphController> graph;
};

TEST_F(NavigationTest, StartUpEnablesAndDisablesEachViewOnceWithoutStartingIt) {
    // No "start" entry may turn up in these two frames: the views are disabled again before
    // OnStart is due.
    Step(2);
    // "Fade" is authored inactive, so it has its turn when it is first needed.
    EXPECT_THAT(Heard(), UnorderedElementsAre("+Main", "-Main", "+Coins", "-Coins", "+Shop", "-Shop", "+Offer",
                                              "-Offer", "+Game", "-Game"));
    ui::ShowView("General", "Fade");
    ui::ShowView("General", "Shop");
    // The first "+Fade" and "-Fade" are its start-up turn, the second "+Fade" is the showing
    // itself.
    EXPECT_THAT(Heard(), ElementsAre("+Fade", "-Fade", "+Fade", "+Shop"));
}

TEST_F(NavigationTest, WhatIsAskedBeforeTheGraphStartsAppliesAfterItsStartNode) {
    ui::SendEvent("Main_Show");
    ui::SendEvent("Shop_Show");
    Step();
    EXPECT_EQ(graph->currentNode(), "Shop");
    // Once for the start-up turn and once for being shown.
    EXPECT_THAT(Heard(), testing::Contains("+Shop").Times(2));
}

TEST_F(NavigationTest, ANodeChangeLeavesSharedAndDirectlyShownViewsAlone) {
    StartAt("Main");
    ui::ShowView("General", "Game");
    Heard();
    ui::SendEvent("Shop_Show");
    // Coins belongs to both nodes and Game was shown directly, so neither is touched. The event
    // takes effect at once, without a step.
    EXPECT_THAT(Heard(), ElementsAre("-Main", "+Shop"));

    ui::SendEvent("Main_Show");  // no edge of this node
    graph->GoToNode("Shop");
    EXPECT_EQ(graph->currentNode(), "Shop");
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(NavigationTest, RequestsMadeDuringANodeChangeApplyAfterItInCallOrder) {
    StartAt("Empty");
    // Runs in the middle of the change to Main. Both requests wait: "+Coins" still completes that
    // change, then Game is entered and left again for Shop.
    View("Main")->onShow.Add(nullptr, [this] {
        ui::SendEvent("Game_Start");
        graph->GoToNode("Shop");
    });
    ui::SendEvent("Main_Show");
    EXPECT_THAT(Heard(), ElementsAre("+Main", "+Coins", "-Main", "-Coins", "+Game", "+Fade", "-Fade", "+Fade", "-Game",
                                     "+Shop", "+Coins"));
}

TEST_F(NavigationTest, AViewHidesInRealTimeAndTakesNoPressesMeanwhile) {
    StartAt("Shop");
    Clock::SetTimeScale(0);
    int hidings = 0;
    View("Shop")->onHide.Add(nullptr, [&] { ++hidings; });
    ui::HideView("General", "Shop");
    // The view is already hiding, so this must not lead to a second onHide.
    ui::HideView("General", "Shop");
    Tap({400, 300});
    EXPECT_EQ(graph->currentNode(), "Shop");
    // The view stays enabled until its animation is over, which is why "-Shop" is heard only after
    // the half second below.
    EXPECT_THAT(Heard(), IsEmpty());
    StepSeconds(0.5f);
    EXPECT_THAT(Heard(), ElementsAre("-Shop"));
    EXPECT_EQ(hidings, 1);
}

TEST_F(NavigationTest, ShowingAViewThatIsStillHidingIsANewShowing) {
    StartAt("Shop");
    View("Shop")->Hide();
    StepSeconds(0.25f);
    View("Shop")->Show();
    // Hiding takes 0.5 s, so after 0.25 s half is left, and Show goes on from there instead of
    // jumping to either end. The witness still hears a full "-Shop" and "+Shop".
    EXPECT_NEAR(View("Shop")->progress(), 0.5f, 0.01f);
    StepSeconds(1);
    EXPECT_THAT(Heard(), ElementsAre("-Shop", "+Shop"));
}

TEST_F(NavigationTest, ButtonsAndEscapeFollowEdgesUnlessBackIsDisabled) {
    StartAt("Main");
    EXPECT_FALSE(ui::Back::CanExecute());
    Click("Open_Shop");
    StepSeconds(1);

    // Turns off both ways back, the button on screen and the key.
    ui::Back::SetEnabled(false);
    EXPECT_FALSE(ui::Back::CanExecute());
    Click("Back");
    Press(Key::Escape);
    EXPECT_EQ(graph->currentNode(), "Shop");

    ui::Back::SetEnabled(true);
    Click("Back");
    EXPECT_EQ(graph->currentNode(), "Main");
    // No wait between these changes: a view that is still moving must not hold up the next
    // request.
    Click("Open_Shop");
    Press(Key::Escape);
    EXPECT_EQ(graph->currentNode(), "Main");
}

TEST_F(NavigationTest, BlockedInputStopsEscapeButNotGoingBackFromCode) {
    StartAt("Shop");
    const Ref<SceneObject> blocker = menus->FindChild("Blocker");
    blocker->SetActive(true);
    Press(Key::Escape);
    EXPECT_EQ(graph->currentNode(), "Shop");
    // Going back from code skips the check for blocked input that Escape makes.
    ui::Back::Execute();
    EXPECT_EQ(graph->currentNode(), "Main");

    graph->GoToNode("Shop");
    // The blocker itself stays active; what blocks is its enabled Raycaster.
    blocker->Get<ui::Raycaster>()->SetEnabled(false);
    Press(Key::Escape);
    EXPECT_EQ(graph->currentNode(), "Main");
}

TEST_F(NavigationTest, EscapeGoesPastAnOverlayThatIsHiding) {
    StartAt("Shop");
    ui::ShowView("General", "Offer");
    StepSeconds(1);
    Press(Key::Escape);
    EXPECT_EQ(graph->currentNode(), "Shop");
    EXPECT_FALSE(View("Offer")->isShown());

    // Still to be seen as it fades, but the window beneath it is the one on top now.
    Press(Key::Escape);
    EXPECT_EQ(graph->currentNode(), "Main");
}

TEST_F(NavigationTest, AnUnknownNodeIsRefusedByName) {
    EXPECT_THROW(graph->GoToNode("Nowhere"), Error);
    // Spawn does not throw: the edge to an unlisted node is reported instead. The Error caught
    // above leaves no report, so there is just this one.
    Spawn(R"({"name": "Other", "components": [
        {"type": "GraphController", "startNode": "A", "nodes": {"A": {"edges": {"Go": "Typo"}}}}]})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no node \"Typo\"")));
}

TEST_F(NavigationTest, TheNameDatabaseListsHiddenViewsToo) {
    Step();
    ui::ViewNames& names = ui::ViewNames::current();
    names.Refresh();
    EXPECT_THAT(names.Categories(), ElementsAre("General"));
    // Fade is listed although it is authored inactive and has not been shown.
    EXPECT_THAT(*names.NamesIn("General"), ElementsAre("Coins", "Fade", "Game", "Main", "Offer", "Shop"));
    // An unknown category gives a result that tests false, so check it before dereferencing.
    EXPECT_FALSE(names.NamesIn("Other"));
}

}  // namespace
