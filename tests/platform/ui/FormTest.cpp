/*
 * Operates a dropdown and two text fields through simulated taps, text and keys. Text goes to the
 * field that holds the focus, so the order of Click and Type decides what is received.
 */
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/InterfaceTest.h"

using testing::ElementsAre;

namespace {

struct FormTest : InterfaceTest {
    void Type(std::string_view text) {
        Input::PushText(text);
        Step();
    }

    Ref<SceneObject> form = Instantiate(Content::Load<SceneObject>("navigation/Form"));
};

TEST_F(FormTest, ADropdownReportsOnlyNewChoicesAndCoversWhatLiesBeneath) {
    const auto dropdown = form->FindInChildren<ui::Dropdown>();
    std::vector<int> chosen;
    dropdown->valueChanged.Add([&](int index) { chosen.push_back(index); });
    // Fails the test if a tap on the open list, or one that closes it, falls through.
    form->FindChild("Beneath")->Get<ui::Button>()->onClick.Add(nullptr, [] { ADD_FAILURE(); });

    dropdown->SetValueWithoutNotify(7);
    EXPECT_EQ(dropdown->caption->text, "中文");
    for (const char* option : {"Option_1", "Option_1", "Option_0"}) {
        Click("Language");
        Click(option);
        EXPECT_FALSE(dropdown->isOpen());
    }

    Click("Language");
    Tap({10, 10});
    EXPECT_FALSE(dropdown->isOpen());
    Click("Language");
    Press(Key::Escape);
    EXPECT_FALSE(dropdown->isOpen());
    // The repeated Option_1 and both ways of dismissing the list add nothing.
    EXPECT_THAT(chosen, ElementsAre(1, 0));
}

TEST_F(FormTest, TypingGoesToTheFocusedFieldInWholeCharacters) {
    const auto name = form->FindChild("Name")->Get<ui::InputField>();
    const auto level = form->FindChild("Level")->Get<ui::InputField>();
    int submitted = 0;
    level->onSubmit.Add(nullptr, [&] { ++submitted; });

    // No field has the focus yet, so this is lost.
    Type("x");
    Click("Name");
    // One, two, three and three bytes in UTF-8: the last character is dropped whole, and Backspace
    // takes all three bytes of 中.
    Type("aя中文");
    EXPECT_EQ(name->text, "aя中");
    Press(Key::Backspace);

    Click("Level");
    Type("1a2");
    Press(Key::Enter);
    // Enter gave up the focus, so neither field takes this.
    Type("3");
    EXPECT_EQ(name->text, "aя");
    EXPECT_EQ(level->text, "12");
    EXPECT_EQ(submitted, 1);
}

}  // namespace
