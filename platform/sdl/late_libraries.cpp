/*
 * Opens the image and font libraries by name at run time and fills a table of function pointers
 * for each. The first call to imageLibrary or fontLibrary does the work, and later calls return
 * the same table or the same null.
 */
#include "platform/sdl/late_libraries.hpp"

#include <SDL2/SDL.h>

#include "platform/sdl/late_binding.hpp"

namespace grib {

namespace {
// Libraries stay open for the rest of the run: surfaces and fonts they made may live that long.
const ImageLibrary* openImages() {
  static ImageLibrary m;
  void* lib = SDL_LoadObject("libSDL2_image-2.0.so.0");
  if (!lib) return nullptr;
  // The && chain stops at the first function not found, and a partly filled table is never handed
  // out.
  return bindLate(lib, "IMG_Load", m.Load) && bindLate(lib, "IMG_SavePNG", m.SavePNG) ? &m : nullptr;
}

const FontLibrary* openFonts() {
  static FontLibrary m;
  void* lib = SDL_LoadObject("libSDL2_ttf-2.0.so.0");
  if (!lib) return nullptr;
  const bool ok = bindLate(lib, "TTF_Init", m.Init) && bindLate(lib, "TTF_Quit", m.Quit) &&
                  bindLate(lib, "TTF_OpenFont", m.OpenFont) && bindLate(lib, "TTF_CloseFont", m.CloseFont) &&
                  bindLate(lib, "TTF_SizeUTF8", m.SizeUTF8) && bindLate(lib, "TTF_FontHeight", m.FontHeight) &&
                  bindLate(lib, "TTF_FontLineSkip", m.FontLineSkip) &&
                  bindLate(lib, "TTF_RenderUTF8_Blended", m.RenderUTF8_Blended) &&
                  bindLate(lib, "TTF_RenderUTF8_Blended_Wrapped", m.RenderUTF8_Blended_Wrapped) &&
                  bindLate(lib, "TTF_GetFontWrappedAlign", m.GetFontWrappedAlign) &&
                  bindLate(lib, "TTF_SetFontWrappedAlign", m.SetFontWrappedAlign);
  return ok ? &m : nullptr;
}
}  // namespace

const ImageLibrary* imageLibrary() {
  // A local static is initialised once even when threads race: a caller arriving during a
  // prefetch's load waits for it. A null result is remembered too, so a failed open is not
  // repeated.
  static const ImageLibrary* lib = openImages();
  return lib;
}

const FontLibrary* fontLibrary() {
  static const FontLibrary* lib = openFonts();
  return lib;
}

}  // namespace grib
