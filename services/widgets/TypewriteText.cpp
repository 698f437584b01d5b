/*
 * Shows a growing part of `txt`, measured in bytes, in the node's Label. Prepare does its work
 * once, before anything is shown: it fetches the localized text, sets the alignment and blanks the
 * Label. Both public ways in stop a running reveal first, so that it cannot fire the end event as
 * well.
 */
#include "services/widgets/TypewriteText.h"

#include "platform/ui/Label.h"
#include "platform/ui/text/Unicode.h"
#include "services/localization/Tr.h"
#include "services/localization/VORNLocalizator.h"
#include "services/localization/VORNLocalizatorText.h"

REGISTER(TypewriteText)

namespace {

bool ContinuesCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx: of 0xD0 0x96, the
    // second gives 0x96 & 0xc0 = 0x80.
    return (byte & 0xc0) == 0x80;
}

std::string OwnText(const Translations& texts) {
    using enum GameLanguage;
    switch (const GameLanguage language = VORNLocalizator::CurrentLanguage()) {
        case Russian: return texts.rusText;
        case German:
        case French:
        case Spanish:
        case Korean:
        // A missing translation in one of these five falls back to English.
        case Japanese: return texts.In(language).empty() ? texts.engText : texts.In(language);
        default: return texts.engText;
    }
}

}  // namespace

void TypewriteText::StartTypewrite() {
    Prepare();
    StopRoutines();
    Run(Reveal());
}

void TypewriteText::ShowTextMoment() {
    Prepare();
    StopRoutines();
    Show(txt.size());
    EventAfterEnd.Invoke();
}

void TypewriteText::OnStart() {
    // An earlier call to StartTypewrite or ShowTextMoment has already taken charge, so `autoStart`
    // no longer counts.
    if (_prepared) return;
    Prepare();
    if (autoStart) StartTypewrite();
}

void TypewriteText::Prepare() {
    if (std::exchange(_prepared, true)) return;
    if (useLocalization) txt = LocalizedText();
    // Set at the left, a right-to-left line would slide along as it grows.
    Label& label = node->Require<Label>();
    if (label.align == Label::Align::TopLeft && Unicode::IsRightToLeft(Unicode::Decode(txt))) {
        label.align = Label::Align::TopRight;
    }
    Show(0);
}

std::string TypewriteText::LocalizedText() const {
    const auto& source = node->Require<VORNLocalizatorText>();
    const std::string text = source.GetFromBD && !source.bdID.IsEmpty() ? Tr(source.bdID) : OwnText(source);
    return source.UpperText ? Unicode::ToUpper(text) : text;
}

Routine TypewriteText::Reveal() {
    // An empty text is complete at once, leaving just the pause and the event.
    while (!IsCompleteShowText()) {
        co_await WaitReal(delay);
        Show(EndOfNextPiece());
    }
    // Letters pause in scaled time, so their event does not come while that stands still.
    Waiting pause = wholeWords ? WaitReal(delayBeforeInvoke) : Wait(delayBeforeInvoke);
    co_await pause;
    EventAfterEnd.Invoke();
}

size_t TypewriteText::EndOfNextPiece() const {
    // Without a further space `find` gives the largest size; taking the minimum before adding 1
    // keeps that from wrapping to 0. "Hi you" ends first at 3, after the space, then at 6. Reveal
    // calls this only while text is left, so `txt` is not empty.
    if (wholeWords) return std::min(txt.find(' ', _shownBytes), txt.size() - 1) + 1;
    // Steps over the rest of a character, so that a cut never falls inside one.
    size_t end = _shownBytes + 1;
    while (end < txt.size() && ContinuesCharacter(txt[end])) ++end;
    return end;
}

void TypewriteText::Show(size_t bytes) {
    _shownBytes = bytes;
    node->Require<Label>().SetText(txt.substr(0, bytes));
}
