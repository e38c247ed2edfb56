// Binding a function of a library opened late (SDL_LoadObject) to a typed pointer.
#pragma once

#include <SDL2/SDL_loadso.h>

namespace grib {

template <typename F>
bool bindLate(void* lib, const char* name, F& fn) {
  fn = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
  return fn != nullptr;
}

}  // namespace grib
