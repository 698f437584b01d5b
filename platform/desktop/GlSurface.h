#pragma once

#include <string>

struct SDL_Window;

/// The process's one OpenGL ES 3 context and the window it draws to. It lasts as long as the process, as the cached
/// meshes and textures do. Making it throws, with a line for the player, where there is no display or no OpenGL.
namespace GlSurface {

/// A resizable window as tall as fits the desktop.
SDL_Window* OpenWindow(const std::string& title);
/// A context that needs no display, for drawing into framebuffers. Asking again does nothing.
void OpenOffscreen();

}  // namespace GlSurface
