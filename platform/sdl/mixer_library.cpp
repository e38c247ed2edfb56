#include "platform/sdl/mixer_library.hpp"

#include <SDL2/SDL.h>

namespace grib {

namespace {
template <typename F>
bool bind(void* lib, const char* name, F& fn) {
  fn = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
  return fn != nullptr;
}

const MixerLibrary* load() {
  static MixerLibrary m;
  void* lib = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
  if (!lib) return nullptr;
  // Kept open for the rest of the run: chunks and music belong to it.
  const bool ok = bind(lib, "Mix_Init", m.Init) && bind(lib, "Mix_Quit", m.Quit) &&
                  bind(lib, "Mix_OpenAudio", m.OpenAudio) && bind(lib, "Mix_CloseAudio", m.CloseAudio) &&
                  bind(lib, "Mix_AllocateChannels", m.AllocateChannels) && bind(lib, "Mix_LoadWAV_RW", m.LoadWAV_RW) &&
                  bind(lib, "Mix_LoadMUS", m.LoadMUS) && bind(lib, "Mix_FreeChunk", m.FreeChunk) &&
                  bind(lib, "Mix_FreeMusic", m.FreeMusic) && bind(lib, "Mix_PlayChannelTimed", m.PlayChannelTimed) &&
                  bind(lib, "Mix_PlayMusic", m.PlayMusic) && bind(lib, "Mix_HaltChannel", m.HaltChannel) &&
                  bind(lib, "Mix_HaltMusic", m.HaltMusic) && bind(lib, "Mix_Pause", m.Pause) &&
                  bind(lib, "Mix_Resume", m.Resume) && bind(lib, "Mix_PauseMusic", m.PauseMusic) &&
                  bind(lib, "Mix_ResumeMusic", m.ResumeMusic) && bind(lib, "Mix_GetChunk", m.GetChunk);
  return ok ? &m : nullptr;
}
}  // namespace

const MixerLibrary* mixerLibrary() {
  static const MixerLibrary* lib = load();
  return lib;
}

}  // namespace grib
