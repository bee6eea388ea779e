// The fixture for tests that play the hierarchies of animation/rigs.
#pragma once

#include "platform/content/TypeRegistry.h"
#include "support/EngineTest.h"

// Offers clips a field of each kind, and notes the calls that reach it.
struct AnimationProbe : Behaviour {
    float number = 0;
    int count = 0;
    Color colour;
    bool flag = false;
    FIELDS(number, count, colour, flag)

    void Note(const std::string& text) {
        notes.push_back(text);
        if (onNote) onNote(text);
    }

    std::vector<std::string> notes;
    std::function<void(const std::string&)> onNote;
};

class RigTest : public EngineTest {
protected:
    RigTest() {
        TypeRegistry::current().Add<AnimationProbe>("Probe");
        TypeRegistry::current().Operation("Note", &AnimationProbe::Note);
    }

    void Open(const std::string& name) {
        root = Instantiate(Content::Load<SceneObject>("animation/rigs/" + name));
        hero = root->name == "Hero" ? root : root->FindChild("Hero");
        probe = hero->FindInChildren<AnimationProbe>();
    }

    float armX() const { return hero->FindChild("Arm")->localPosition().x; }

    Ref<SceneObject> root;
    Ref<SceneObject> hero;
    Ref<AnimationProbe> probe;
};
