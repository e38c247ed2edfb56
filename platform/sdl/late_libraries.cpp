#include "platform/sdl/late_libraries.hpp"

#include <SDL2/SDL.h>

namespace grib {

namespace {
template <typename F>
bool bind(void* lib, const char* name, F& fn) {
  fn = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
  return fn != nullptr;
}

// Libraries stay open for the rest of the run: surfaces and fonts they made may live that long.
const ImageLibrary* openImages() {
  static ImageLibrary m;
  void* lib = SDL_LoadObject("libSDL2_image-2.0.so.0");
  if (!lib) return nullptr;
  return bind(lib, "IMG_Load", m.Load) && bind(lib, "IMG_SavePNG", m.SavePNG) ? &m : nullptr;
}

const FontLibrary* openFonts() {
  static FontLibrary m;
  void* lib = SDL_LoadObject("libSDL2_ttf-2.0.so.0");
  if (!lib) return nullptr;
  const bool ok = bind(lib, "TTF_Init", m.Init) && bind(lib, "TTF_Quit", m.Quit) &&
                  bind(lib, "TTF_OpenFont", m.OpenFont) && bind(lib, "TTF_CloseFont", m.CloseFont) &&
                  bind(lib, "TTF_SizeUTF8", m.SizeUTF8) && bind(lib, "TTF_FontHeight", m.FontHeight) &&
                  bind(lib, "TTF_FontLineSkip", m.FontLineSkip) &&
                  bind(lib, "TTF_RenderUTF8_Blended", m.RenderUTF8_Blended) &&
                  bind(lib, "TTF_RenderUTF8_Blended_Wrapped", m.RenderUTF8_Blended_Wrapped) &&
                  bind(lib, "TTF_GetFontWrappedAlign", m.GetFontWrappedAlign) &&
                  bind(lib, "TTF_SetFontWrappedAlign", m.SetFontWrappedAlign);
  return ok ? &m : nullptr;
}
}  // namespace

const ImageLibrary* imageLibrary() {
  static const ImageLibrary* lib = openImages();
  return lib;
}

const FontLibrary* fontLibrary() {
  static const FontLibrary* lib = openFonts();
  return lib;
}

}  // namespace grib
