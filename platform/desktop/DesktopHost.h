#pragma once

#include "platform/device/Host.h"

/// The desktop's browser, clipboard, cursor and language.
class DesktopHost : public Host {
public:
    /// The game's folder in the per-user data directory.
    static std::string DefaultProfile();

    void OpenUrl(const std::string& url) override;
    void CopyToClipboard(const std::string& text) override;
    void ShowMessageBox(const std::string& title, const std::string& text) override;
    void SetCursorLocked(bool locked) override;
    std::string SystemLanguage() const override;
    int ProcessorCount() const override;
};
