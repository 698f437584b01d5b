/*
 * Applies the frame's input events to a text while it is being edited, and keeps the label, hint
 * and caret in step. Each event goes through the same setter that code uses, which drops control
 * characters and trims to the limit.
 */
#include "platform/ui/widgets/InputField.h"

#include <algorithm>

#include "platform/scene/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/Unicode.h"

REGISTER(InputField)

namespace {

/// In UTF-8.
bool StartsCharacter(unsigned char byte) {
    // Bytes after the first have the form 10xxxxxx, so "é", C3 A9, counts once, for its C3.
    return (byte & 0xC0) != 0x80;
}

void DropLastCharacter(std::string& text) {
    const auto last = std::find_if(text.rbegin(), text.rend(), StartsCharacter);
    // The base of a reverse iterator lies one past its byte, so a step back takes the leading byte
    // too.
    text.erase(last == text.rend() ? text.begin() : std::prev(last.base()), text.end());
}

}  // namespace

void InputField::SetText(std::string value) {
    text = std::move(value);
    std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
    while (maxLength > 0 && std::ranges::count_if(text, StartsCharacter) > maxLength) DropLastCharacter(text);
    Show();
}

void InputField::BeginEdit() {
    _editing = true;
    _touchedInFrame = Time::CurrentFrame().number;
    Show();
}

void InputField::EndEdit() {
    // Cleared before the event is sent, so being disabled after Return does not send it twice.
    if (!std::exchange(_editing, false)) return;
    Show();
    onEndEdit.Invoke(text);
}

void InputField::OnPointerDown(const PointerEvent&) {
    _touchedInFrame = Time::CurrentFrame().number;
}

void InputField::OnFrame(const Frame& frame) {
    if (!_editing) return;
    for (const InputEvent& event : Input::Events()) Edit(event);
    // A press on the field notes its frame, which keeps that same press from ending the editing.
    if (Input::WentDown(Key::Return) || (Input::PointerWentDown() && _touchedInFrame != frame.number)) EndEdit();
}

void InputField::Edit(const InputEvent& event) {
    const std::string before = text;
    std::string edited = text;
    if (event.type == InputEvent::Type::Text) edited += event.text;
    if (event.type == InputEvent::Type::KeyDown && event.key == Key::Backspace) DropLastCharacter(edited);
    SetText(std::move(edited));
    if (text != before) onChange.Invoke(text);
}

void InputField::ShowAsMuchAsFits() {
    label->SetText(text);
    if (textWidth <= 0) return;
    // The end stays in view while it is being typed, and the beginning otherwise.
    std::u32string part = Unicode::Decode(text);
    while (!part.empty() && label->PreferredSize(0).x > textWidth) {
        // Long texts need fewer measurements this way: 160 characters lose 10 at first, and fewer
        // than 32 go one by one.
        const size_t excess = std::max<size_t>(part.size() / 16, 1);
        part.erase(_editing ? 0 : part.size() - excess, excess);
        label->SetText(_editing ? "…" + Unicode::Encode(part) : Unicode::Encode(part) + "…");
    }
}

void InputField::Show() {
    if (label) ShowAsMuchAsFits();
    if (hint) hint->SetActive(text.empty());
    if (caret) caret->SetActive(_editing);
}
