/*
 * Keeps a chosen index within the options and shows them as rows. Rows are made when the list
 * first needs them, then reused: each opening refreshes their texts, places and checkmarks, and
 * hides the surplus. A click on a row closes the list and sets the value.
 */
#include "platform/ui/Dropdown.h"

namespace engine {

namespace ui {

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compares the clamped result: with three options and value 2, asking for 7 gives 2 again and
    // raises nothing.
    if (value != before) valueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = options.empty() ? 0 : Math::Clamp(index, 0, static_cast<int>(options.size()) - 1);
    caption->text = options.empty() ? "" : options[value];
}

void Dropdown::Open() {
    while (_rows.size() < options.size()) AddRow();

    const float rowHeight = row->rectTransform().currentSizeDelta().y;
    for (int i = 0; i < std::ssize(_rows); ++i) {
        SceneObject& each = _rows[i]->object();
        each.SetActive(i < std::ssize(options));
        if (!each.activeSelf()) continue;
        each.SetLocalPosition({0, -rowHeight * static_cast<float>(i), 0});
        each.FindInChildren<Text>()->text = options[i];
        if (const Ref<SceneObject> checkmark = each.FindChild("Checkmark")) checkmark->SetActive(i == value);
    }

    // A top edge 5 below the panel's gives a margin of 5, so four rows of 30 need 4 * 30 + 2 * 5 =
    // 130.
    const float margin = -row->rectTransform().offsetMax().y;
    const float height = rowHeight * static_cast<float>(options.size()) + 2 * margin;
    row->object().parent()->Get<RectTransform>()->SetSize(Axis::Vertical, height);
    list->SetActive(true);
}

void Dropdown::Close() { list->SetActive(false); }

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) isOpen() ? Close() : Open();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::AddRow() {
    const int index = static_cast<int>(_rows.size());
    const Ref<Button> added = _rows.emplace_back(index == 0 ? row : Instantiate(row, row->object().parent()));
    added->object().name = "Option_" + std::to_string(index);
    added->onClick.Add(this, [this, index] {
        // Closes first, so listeners to the change find the list shut.
        Close();
        SetValue(index);
    });
}

}  // namespace ui

}  // namespace engine
