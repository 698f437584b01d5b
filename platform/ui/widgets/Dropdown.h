#pragma once

#include <string>
#include <vector>

#include "platform/scene/Event.h"

class Label;

/// Shows one of several options, and on demand the list to choose from.
class Dropdown : public Component {
public:
    std::vector<std::string> options;
    /// The index of the chosen option.
    int value = 0;
    Handle<Label> caption;
    /// Switched on while it is open.
    Handle<Node> list;
    /// An inactive button with a label, the first child of its parent; copied for each option.
    Handle<Node> item;
    /// Sends the new index.
    Event onChange;

    void SetOptions(std::vector<std::string> newOptions);
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void Open();
    void Close() { list->SetActive(false); }
    /// What tapping an option does.
    void Choose(int index);

    void OnFieldsChanged() override { SetValueWithoutNotify(value); }

    DESCRIBE(Dropdown, FIELDS(options, value, caption, list, item, onChange), METHODS(SetValue, Open, Close, Choose))

private:
    void OnEnable() override { OnFieldsChanged(); }
};
