// A choice of one option from a list that unfolds on a click.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"

namespace engine {

namespace ui {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    Ref<SceneObject> list;  // active while open
    // The first row, hung from the top of a panel inside `list`. It is copied for the other options, the rows are named
    // "Option_0", "Option_1" and so on, and the panel grows to hold them. A child "Checkmark" marks the chosen one.
    Ref<Button> row;
    FIELDS(FieldsOf<Selectable>(*this), options, value, caption, list, row)

    Event<int> valueChanged;

    // Both clamp to the options. The first raises `valueChanged` when the result is new.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    [[nodiscard]] bool isOpen() const { return list->activeSelf(); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;
    void OnEnable() override { SetValueWithoutNotify(value); }
    void OnDisable() override;

private:
    void AddRow();

    std::vector<Ref<Button>> _rows;
};

}  // namespace ui

}  // namespace engine
