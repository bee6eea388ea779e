/*
 * Spawns small scene objects whose commands and name tables are written in JSON, then checks which
 * command runs and which object a name leads to. Say appends its word to a text kept per run, and
 * SwitchLater picks from its table only when a delayed call comes due, so that text is read a
 * frame later.
 */
#include "base/services/TimeService.h"
#include "base/wiring/Commands.h"
#include "base/wiring/GameObjProvider.h"
#include "platform/content/TypeRegistry.h"
#include "support/GameTest.h"

namespace {

struct Said {
    std::string text;
};

struct Say : CfCmd_Base {
    std::string _word;
    FIELDS(_word)

    void Run() override { PerRun<Said>().text += _word; }
};

struct SwitchLater : CfCmd_Base {
    Turn _turn = Turn::Undefined;
    Dict_Turn_CfCmd _commands;
    Ref<CfCmd_Base_MBeh> _default;
    FIELDS(_turn, _commands, _default)

    void Run() override {
        // The lambda holds a bare this, so pin() goes along with it to keep the command usable
        // until the call comes, even if its host has been destroyed by then.
        TimingExtensions::DelayCmd([this] { _commands.Run(_turn, _default); }, pin());
    }
};

class Wiring : public GameTest {
protected:
    Wiring() {
        TypeRegistry::current().Add<CfCmd_Base_T_MBeh<Say>>("Say");
        TypeRegistry::current().Add<CfCmd_Base_T_MBeh<SwitchLater>>("SwitchLater");
    }
};

TEST_F(Wiring, ASwitchRunsTheLaterRowOrTheDefaultEvenAfterItsObjectIsGone) {
    const std::string a = R"({"type": "Say", "_word": "a"})", b = R"({"type": "Say", "_word": "b"})";
    // Each table is paired with the text expected for Turn::Player. With the key listed twice the
    // later row wins, a missing key falls back to the default, and a key set to null runs nothing
    // at all, not even the default.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Player": )" + a + R"(, "MegaBoss": )" + b + "}", "a"},
        {R"([{"Key": "Player", "Value": )" + a + R"(}, {"Key": "Player", "Value": )" + b + "}]", "b"},
        {R"({"MegaBoss": )" + b + "}", "default"},
        {R"({"Player": null})", ""},
    };
    for (const auto& [table, said] : cases) {
        PerRun<Said>().text.clear();
        const Ref<SceneObject> host =
            Spawn(R"({"name": "Host", "components": [{"type": "SwitchLater", "_turn": "Player",
            "_default": {"type": "Say", "_word": "default"}, "_commands": )" +
                  table + "}]}");
        // The call waits for the next frame, and the object goes at the end of this one.
        engine->On(Phase::LateUpdate, [host] {
            if (!host) return;
            host->Get<CfCmd_Base_T_MBeh<SwitchLater>>()->Run();
            host->Destroy();
        });
        Step();
        ASSERT_FALSE(host);
        Step();
        EXPECT_EQ(PerRun<Said>().text, said) << table;
    }
}

TEST_F(Wiring, ACopysProviderNamesItsOwnPartsAndCanTakeOverAnothers) {
    const auto spawn = [this](const std::string& table) {
        return Spawn(R"({"name": "View", "children": [{"name": "Body"}],
            "components": [{"type": "GameObjProvider", "_goDict": )" +
                     table + "}]}")
            ->Get<GameObjProvider>();
    };
    const Ref<GameObjProvider> own = spawn(R"({"Anim": "Body"})"), other = spawn(R"({"Anim": "Body", "Pivot": "."})");
    const Ref<SceneObject> body = own->object().FindChild("Body");
    EXPECT_FALSE(own->Get("Pivot"));

    // Without replacing, a union only fills gaps: Pivot is taken over from other, while Anim still
    // leads to own's Body.
    own->Union(*other, /*replaceExisting=*/false);
    EXPECT_EQ(own->Get("Anim"), body);
    EXPECT_EQ(own->Get("Pivot"), other->Get("Pivot"));
    own->Union(*other, /*replaceExisting=*/true);
    EXPECT_EQ(own->Get("Anim"), other->object().FindChild("Body"));
}

}  // namespace
