#pragma once

#include <functional>
#include <string>

/// What the operating system tells the game and does for it.
class Host {
public:
    virtual ~Host() = default;

    /// Opens an address in the browser or the store.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    /// Tells the player something in a window of the system's own, and returns once it is closed.
    virtual void ShowMessageBox(const std::string& title, const std::string& text) = 0;
    /// A locked cursor is hidden and kept inside the window.
    virtual void SetCursorLocked(bool locked) = 0;
    /// A two-letter code such as "de", with the region after a hyphen where it is known: "pt-BR".
    virtual std::string SystemLanguage() const = 0;
    virtual int ProcessorCount() const = 0;
    /// Asks whether the player may be tracked. A system that has no such question answers at once.
    virtual void RequestTrackingConsent(const std::function<void()>& answered) { answered(); }
};
