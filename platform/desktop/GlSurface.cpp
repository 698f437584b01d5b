#include "platform/desktop/GlSurface.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace {

constexpr SDL_Point kShape = {9, 16};
constexpr int kSmallestScale = 20;
/// Leaves room for the title bar.
constexpr int kDesktopHeightPercent = 92;
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

[[noreturn]] void FailForGl() {
    throw std::runtime_error(fmt::format("OpenGL ES 3.0 is needed and could not be started ({})", SDL_GetError()));
}

/// With no display SDL falls back on a driver that shows nothing, which only somebody who named it can want.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

SDL_Window* Open(const char* title, int scale, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kShape.x * scale,
                                          kShape.y * scale, SDL_WINDOW_OPENGL | flags);
    if (!window || !SDL_GL_CreateContext(window)) FailForGl();
    return window;
}

}  // namespace

SDL_Window* GlSurface::OpenWindow(const std::string& title) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without either there can be no Wayland display, and looking for one would print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    }
    SDL_Rect desktop{};
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !HasDisplay() || SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        throw std::runtime_error("there is no display to open a window on");
    }

    const int scale = std::max(kSmallestScale, desktop.h * kDesktopHeightPercent / 100 / kShape.y);
    // Hidden at first, since setting the least size would undo a resize that came before it.
    SDL_Window* window =
        Open(title.c_str(), scale, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, kShape.x * kSmallestScale, kShape.y * kSmallestScale);
    SDL_ShowWindow(window);
    SDL_GL_SetSwapInterval(1);
    return window;
}

void GlSurface::OpenOffscreen() {
    if (SDL_GL_GetCurrentContext()) return;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) FailForGl();
    Open("", 1, SDL_WINDOW_HIDDEN);
}
