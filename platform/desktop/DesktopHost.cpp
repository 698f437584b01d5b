/*
 * Answers the game's requests to the desktop mostly through SDL, and picks the default folder for
 * progress from the environment. A browser or clipboard that fails only logs a warning, so the
 * game carries on.
 */
#include "platform/desktop/DesktopHost.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "platform/core/Log.h"

std::string DesktopHost::DefaultProfile() {
    const std::string name = "/bannermarch";
    // An empty variable counts as unset. XDG_DATA_HOME=/data gives /data/bannermarch; otherwise
    // HOME=/home/me gives /home/me/.local/share/bannermarch.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data + name;
    if (const char* home = std::getenv("HOME"); home && *home) return home + ("/.local/share" + name);
    throw std::runtime_error("there is no home folder to keep progress in; give one with --profile");
}

void DesktopHost::OpenUrl(const std::string& url) {
    if (url.empty()) return;
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("[DEVICE] Cannot open {}: {}", url, SDL_GetError());
}

void DesktopHost::CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("[DEVICE] Cannot copy: {}", SDL_GetError());
}

void DesktopHost::ShowMessageBox(const std::string& title, const std::string& text) {
    // Without a display there is no box to show, and the terminal is told anyway.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

void DesktopHost::SetCursorLocked(bool locked) {
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

std::string DesktopHost::SystemLanguage() const {
    // SDL allocates the list and the caller must free it. Its first entry is the most preferred
    // language, and an entry with a null language ends it.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return "en";
    const std::string language = locale->language;
    // "en" with country "US" gives "en-US".
    return locale->country ? language + "-" + locale->country : language;
}

int DesktopHost::ProcessorCount() const {
    return SDL_GetCPUCount();
}
