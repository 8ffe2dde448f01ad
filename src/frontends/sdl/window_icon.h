#pragma once

#include <memory>

struct SDL_Surface;
struct SDL_Window;

namespace untersetzung {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// The program's icon at 64 x 64 pixels, RGBA, decoded from the PNG the
// program carries; null if it cannot be decoded.
SurfacePtr WindowIcon();

// Shows the icon in the window's title bar and task switcher. A window whose
// icon cannot be made works all the same, so nothing is reported.
void SetWindowIcon(SDL_Window* window);

}  // namespace untersetzung
