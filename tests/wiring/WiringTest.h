// A running game in which a test loads a piece of wiring and sets it off.
//
// Wiring is JSON with single quotes. In it, $x is a command and %x an action that writes the letter x into a trace.
#pragma once

#include <fmt/format.h>

#include "base/wiring/Commands.h"
#include "base/wiring/EntityActions.h"
#include "base/wiring/Providers.h"
#include "platform/content/TypeRegistry.h"
#include "support/GameTest.h"

class WiringTest : public GameTest {
protected:
    WiringTest() {
        TypeRegistry& types = TypeRegistry::current();
        types.Add<TraceCommand>("TraceCommand");
        types.Add<TraceAction>("TraceAction");
        types.Add<Constant<int>>("Int");
        types.Add<Constant<float>>("Float");
        types.Add<Constant<bool>>("Bool");
        types.Add<Constant<std::optional<std::string>>>("String");
        types.Add<Constant<Equip_Group>>("Group");
        types.Add<Constant<Ref<SceneObject>>>("Object");
        Boot();
    }

    // A new `root` whose first component is `subject`, which starts with its type: "'CfCmd_Delay_MBeh', '_delaySec':
    // 1".
    template <class T>
    Ref<T> Wire(std::string_view subject, std::string_view children = "") {
        root = Spawn(
            Json(fmt::format("{{'name': 'Root', 'components': [{{'id': 'subject', 'type': {}}}], 'children': [{}]}}",
                             subject, children)));
        for (const auto& behaviour : root->behaviours()) {
            if (behaviour->label.id == "subject") return dynamic_cast<T*>(behaviour.get());
        }
        return root->Get<T>();
    }
    Ref<CfCmd_Base_MBeh> Run(std::string_view subject, std::string_view children = "") {
        const Ref<CfCmd_Base_MBeh> command = Wire<CfCmd_Base_MBeh>(subject, children);
        command->Run();
        return command;
    }
    Ref<EntAction_Base_MBeh> Act(GameEntity& ent, std::string_view subject, std::string_view children = "") {
        const Ref<EntAction_Base_MBeh> action = Wire<EntAction_Base_MBeh>(subject, children);
        action->Act(contexts(), ent);
        return action;
    }

    template <class T>
    Ref<T> Part(std::string_view path) {
        return root->FindChild(path)->Get<T>();
    }

    // What has run since the last call.
    static std::string Trace() { return std::exchange(PerRun<Traces>().letters, ""); }
    // The entities that actions have run on.
    static const std::vector<int>& TracedIds() { return PerRun<Traces>().ids; }

    static std::string Json(std::string_view wiring) {
        std::string json;
        for (size_t i = 0; i < wiring.size(); ++i) {
            const char c = wiring[i];
            if (c == '$' || c == '%') {
                json += fmt::format(R"({{"type": "Trace{}", "letter": "{}"}})", c == '$' ? "Command" : "Action",
                                    wiring[++i]);
            } else {
                json += c == '\'' ? '"' : c;
            }
        }
        return json;
    }

    Ref<SceneObject> root;

private:
    struct Traces {
        std::string letters;
        std::vector<int> ids;
    };

    struct TraceCommand : CfCmd_Base_MBeh {
        std::string letter;
        FIELDS(letter)
        void Run() override { PerRun<Traces>().letters += letter; }
    };

    struct TraceAction : EntAction_Base_MBeh {
        std::string letter;
        FIELDS(letter)
        void Act(Contexts&, GameEntity& ent) override {
            PerRun<Traces>().letters += letter;
            PerRun<Traces>().ids.push_back(ent.id().Value);
        }
    };

    template <class T>
    struct Constant : Behaviour, IProvider<T> {
        T value{};
        FIELDS(value)
        T Get() override { return value; }
    };
};
