#pragma once

#include <string>

#include "platform/scene/Event.h"

/// Reveals the text of its node's Label a letter or a word at a time, on real time.
class TypewriteText : public Component {
public:
    bool autoStart = true;
    bool wholeWords = false;
    float delay = 0.1f;
    float delayBeforeInvoke = 1;
    Event EventAfterEnd;
    /// Takes `txt` from the VORNLocalizatorText of its node, whose `autoUpdateText` should be off.
    bool useLocalization = false;
    std::string txt;

    void StartTypewrite();
    bool IsCompleteShowText() const { return _prepared && _shownBytes == txt.size(); }
    /// Skips to the end.
    void ShowTextMoment();

    DESCRIBE(TypewriteText,
             FIELDS(autoStart, wholeWords, delay, delayBeforeInvoke, EventAfterEnd, useLocalization, txt),
             METHODS(StartTypewrite, IsCompleteShowText, ShowTextMoment))

private:
    void OnStart() override;

    void Prepare();
    std::string LocalizedText() const;
    Routine Reveal();
    size_t EndOfNextPiece() const;
    void Show(size_t bytes);

    size_t _shownBytes = 0;
    bool _prepared = false;
};
