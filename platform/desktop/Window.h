#pragma once

#include <string>

#include "platform/desktop/Letterbox.h"
#include "platform/scene/Input.h"

struct SDL_Window;
union SDL_Event;

/// The game's window. It keeps the shape it opened with between bars, sets Screen's size and feeds Input.
class Window {
public:
    /// Throws where there is no display or no OpenGL.
    explicit Window(const std::string& title);

    /// Takes the events that have arrived.
    void Poll();
    /// Sleeps until the window shows again or is closed.
    void WaitWhileMinimised();
    bool IsMinimised() const { return _minimised; }
    bool IsClosed() const { return _closed; }

    /// Paints the bars and sets the viewport to the picture between them.
    void BeginDrawing() const;
    void Present() const;

private:
    void Take(const SDL_Event& event);
    void TakeWindowEvent(int kind);
    void TakeKey(const SDL_Event& event) const;
    void PostPointer(InputEvent::Type type, int x, int y);
    void Measure();

    SDL_Window* _window;
    float _shape = 0;
    glm::ivec2 _pixels;
    /// More than 1 on a high-density display.
    float _pixelsPerPoint = 1;
    Letterbox _picture;
    Vec2 _pointer;
    bool _minimised = false;
    bool _closed = false;
};
