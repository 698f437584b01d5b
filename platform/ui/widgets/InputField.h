#pragma once

#include <string>

#include "platform/scene/Event.h"
#include "platform/ui/pointer/PointerHandler.h"

class Label;
struct InputEvent;

/// One line of text that the player types. A tap begins the editing; Return or a touch elsewhere ends it.
class InputField : public Component, public PointerHandler {
public:
    std::string text;
    /// In characters; 0 sets no limit.
    int maxLength = 0;
    /// A wider text is shown cut short, with an ellipsis; 0 shows it whole.
    float textWidth = 0;
    Handle<Label> label;
    /// Shown while the text is empty.
    Handle<Node> hint;
    /// Shown during the editing.
    Handle<Node> caret;
    /// Both send the text.
    Event onChange;
    Event onEndEdit;

    /// Fires no event.
    void SetText(std::string value);
    void BeginEdit();
    void EndEdit();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override { BeginEdit(); }

    DESCRIBE(InputField, FIELDS(text, maxLength, textWidth, label, hint, caret, onChange, onEndEdit),
             METHODS(SetText, BeginEdit, EndEdit))

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { EndEdit(); }
    void OnFrame(const Frame& frame) override;

    void Edit(const InputEvent& event);
    void Show();
    void ShowAsMuchAsFits();

    bool _editing = false;
    uint64_t _touchedInFrame = 0;
};
