/*
 * Builds a list by copying a template row for each option and binding the copy's click to that
 * option's index. A choice closes the list and then goes through the clamping setter, which also
 * writes the caption.
 */
#include "platform/ui/widgets/Dropdown.h"

#include "platform/ui/Label.h"
#include "platform/ui/widgets/Button.h"

REGISTER(Dropdown)

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    OnFieldsChanged();
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and 2 chosen, asking for 7 sends nothing.
    if (value != before) onChange.Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The outer bound wins without options: the size less one is -1, and the value becomes 0.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (caption) caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Open() {
    Node& rows = *item->Parent();
    for (Node* row : rows.Children()) {
        if (row != item) row->Destroy();
    }
    for (int index = 0; index < std::ssize(options); ++index) {
        Node& row = item->Copy(rows);
        row.GetInChildren<Label>()->SetText(options[index]);
        row.Require<Button>().onClick.Bind(*this, "Choose", {index});
        row.SetActive(true);
    }
    list->SetActive(true);
}

void Dropdown::Choose(int index) {
    Close();
    SetValue(index);
}
