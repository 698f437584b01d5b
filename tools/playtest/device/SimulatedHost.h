#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/device/Host.h"

/// An operating system that only notes what it is asked to do.
class SimulatedHost : public Host {
public:
    std::string language = "en";
    int processors = 8;
    std::vector<std::string> openedUrls;
    std::string clipboard;
    /// Each as its title and its text.
    std::vector<std::pair<std::string, std::string>> messageBoxes;
    bool cursorLocked = false;

    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void CopyToClipboard(const std::string& text) override { clipboard = text; }
    void ShowMessageBox(const std::string& title, const std::string& text) override {
        messageBoxes.emplace_back(title, text);
    }
    void SetCursorLocked(bool locked) override { cursorLocked = locked; }
    std::string SystemLanguage() const override { return language; }
    int ProcessorCount() const override { return processors; }
};
