/*
 * Opens SDL2_mixer at run time and fills a single static table with its functions. The first call
 * of mixerLibrary does this work and later calls return the same pointer.
 */
#include "platform/sdl/mixer_library.hpp"

#include <SDL2/SDL.h>

#include "platform/sdl/late_binding.hpp"

namespace grib {

namespace {
const MixerLibrary* load() {
  static MixerLibrary m;
  void* lib = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
  if (!lib) return nullptr;
  // Kept open for the rest of the run: chunks and music belong to it.
  const bool ok = bindLate(lib, "Mix_Init", m.Init) && bindLate(lib, "Mix_Quit", m.Quit) &&
                  bindLate(lib, "Mix_OpenAudio", m.OpenAudio) && bindLate(lib, "Mix_CloseAudio", m.CloseAudio) &&
                  bindLate(lib, "Mix_AllocateChannels", m.AllocateChannels) && bindLate(lib, "Mix_LoadWAV_RW", m.LoadWAV_RW) &&
                  bindLate(lib, "Mix_LoadMUS", m.LoadMUS) && bindLate(lib, "Mix_FreeChunk", m.FreeChunk) &&
                  bindLate(lib, "Mix_FreeMusic", m.FreeMusic) && bindLate(lib, "Mix_PlayChannelTimed", m.PlayChannelTimed) &&
                  bindLate(lib, "Mix_PlayMusic", m.PlayMusic) && bindLate(lib, "Mix_HaltChannel", m.HaltChannel) &&
                  bindLate(lib, "Mix_HaltMusic", m.HaltMusic) && bindLate(lib, "Mix_Pause", m.Pause) &&
                  bindLate(lib, "Mix_Resume", m.Resume) && bindLate(lib, "Mix_PauseMusic", m.PauseMusic) &&
                  bindLate(lib, "Mix_ResumeMusic", m.ResumeMusic) && bindLate(lib, "Mix_GetChunk", m.GetChunk);
  // All or nothing: the chain stops at the first name that fails to bind, and a partly filled
  // table is not handed out.
  return ok ? &m : nullptr;
}
}  // namespace

const MixerLibrary* mixerLibrary() {
  // The static initialiser runs once, so a null result is kept as well and the library is not
  // tried again.
  static const MixerLibrary* lib = load();
  return lib;
}

}  // namespace grib
