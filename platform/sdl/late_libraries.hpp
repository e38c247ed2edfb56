// SDL2_image and SDL2_ttf opened when first needed, not at start-up: with their codecs and font
// shapers they are much of what a start would load before the first frame. The image library opens
// on the thread that decodes the first frame's art, while the window opens.
#pragma once

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

namespace grib {

struct ImageLibrary {
  SDL_Surface* (*Load)(const char*);
  int (*SavePNG)(SDL_Surface*, const char*);
};

struct FontLibrary {
  int (*Init)();
  void (*Quit)();
  TTF_Font* (*OpenFont)(const char*, int);
  void (*CloseFont)(TTF_Font*);
  int (*SizeUTF8)(TTF_Font*, const char*, int*, int*);
  int (*FontHeight)(const TTF_Font*);
  int (*FontLineSkip)(const TTF_Font*);
  SDL_Surface* (*RenderUTF8_Blended)(TTF_Font*, const char*, SDL_Color);
  SDL_Surface* (*RenderUTF8_Blended_Wrapped)(TTF_Font*, const char*, SDL_Color, Uint32);
  int (*GetFontWrappedAlign)(const TTF_Font*);
  void (*SetFontWrappedAlign)(TTF_Font*, int);
};

// Loaded on the first call (thread-safe); null when the library cannot be opened.
const ImageLibrary* imageLibrary();
const FontLibrary* fontLibrary();

}  // namespace grib
