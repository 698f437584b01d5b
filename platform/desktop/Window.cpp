/*
 * Feeds SDL's events to Input and fits the game's picture into the window between bars. Poll and
 * WaitWhileMinimised both hand events to Take, which sorts them to the handlers. Measure runs at
 * construction and on each size change; PostPointer and BeginDrawing depend on the pixel size and
 * picture it leaves behind.
 */
#include "platform/desktop/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <map>

#include "platform/desktop/GlSurface.h"
#include "platform/scene/Screen.h"

namespace {

using enum InputEvent::Type;

/// By place on the keyboard, so that steering works in every layout.
const std::map<SDL_Scancode, Key> kKeys = {
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_F5, Key::F5},
    {SDL_SCANCODE_F12, Key::F12},
};

}  // namespace

Window::Window(const std::string& title) : _window(GlSurface::OpenWindow(title)) {
    Measure();
}

void Window::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
}

void Window::WaitWhileMinimised() {
    // The flags are tested before each wait, so the loop ends right after the event that shows or
    // closes the window and leaves later events queued for Poll.
    for (SDL_Event event; _minimised && !_closed && SDL_WaitEvent(&event);) Take(event);
}

void Window::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Bars exist only where the picture is smaller than the drawable. glClear obeys the scissor
    // box, so a scissor test left on could keep parts of the bars unpainted.
    if (_picture.size != _pixels) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(_picture.corner.x, _picture.corner.y, _picture.size.x, _picture.size.y);
}

void Window::Present() const {
    SDL_GL_SwapWindow(_window);
}

void Window::Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _closed = true; break;
        case SDL_WINDOWEVENT: TakeWindowEvent(event.window.event); break;
        case SDL_MOUSEMOTION: PostPointer(PointerMove, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            PostPointer(event.button.state == SDL_PRESSED ? PointerDown : PointerUp, event.button.x, event.button.y);
            break;
        // The wheel is posted at the last pointer position, which PostPointer updates even for a
        // press that it drops.
        case SDL_MOUSEWHEEL: Input::Post({.type = Wheel, .position = _pointer, .wheel = event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: TakeKey(event); break;
        case SDL_TEXTINPUT: Input::Post({.type = Text, .text = event.text.text}); break;
    }
}

void Window::TakeWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: Measure(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _minimised = false; break;
    }
}

void Window::TakeKey(const SDL_Event& event) const {
    const auto found = kKeys.find(event.key.keysym.scancode);
    if (found == kKeys.end()) return;
    const Key key = found->second;
    // A held key goes on editing a text, but must not close one window after another.
    if (event.key.repeat && key != Key::Backspace) return;
    Input::Post({.type = event.key.state == SDL_PRESSED ? KeyDown : KeyUp, .key = key});
}

void Window::PostPointer(InputEvent::Type type, int x, int y) {
    // SDL counts points from the top left, the picture pixels from the bottom left. With 2 pixels
    // per point, a drawable 1000 pixels high and a picture corner at (100, 0), the event (300,
    // 100) becomes (600, 200), then (600, 800), then (500, 800).
    const Vec2 fromTop = Vec2(x, y) * _pixelsPerPoint;
    _pointer = Vec2(fromTop.x, static_cast<float>(_pixels.y) - fromTop.y) - Vec2(_picture.corner);
    const bool onABar = !Box2{Vec2(0), Screen::Size()}.Contains(_pointer);
    // Only presses on a bar are dropped. Moves and releases still pass, so a drag that ends on a
    // bar gets its release.
    if (type != PointerDown || !onABar) Input::Post({.type = type, .position = _pointer});
}

void Window::Measure() {
    int points = 0;
    SDL_GetWindowSize(_window, &points, nullptr);
    SDL_GL_GetDrawableSize(_window, &_pixels.x, &_pixels.y);
    _pixelsPerPoint = static_cast<float>(_pixels.x) / static_cast<float>(std::max(points, 1));
    // Zero means that no shape is chosen yet. The first measurement fixes it, and later sizes only
    // refit the picture to it.
    if (_shape == 0) _shape = Letterbox::ShapeFor(_pixels);
    _picture = Letterbox::Fit(_pixels, _shape);
    Screen::Resize(_picture.size.x, _picture.size.y);
}
