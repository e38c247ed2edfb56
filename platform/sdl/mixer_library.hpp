// SDL2_mixer opened when the first sound is loaded, not at start-up: the library and its codecs are a
// good part of what a start would otherwise load before the first frame.
#pragma once

#include <SDL2/SDL_mixer.h>

namespace grib {

struct MixerLibrary {
  int (*Init)(int);
  void (*Quit)();
  int (*OpenAudio)(int, Uint16, int, int);
  void (*CloseAudio)();
  int (*AllocateChannels)(int);
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int);
  Mix_Music* (*LoadMUS)(const char*);
  void (*FreeChunk)(Mix_Chunk*);
  void (*FreeMusic)(Mix_Music*);
  int (*PlayChannelTimed)(int, Mix_Chunk*, int, int);
  int (*PlayMusic)(Mix_Music*, int);
  int (*HaltChannel)(int);
  int (*HaltMusic)();
  void (*Pause)(int);
  void (*Resume)(int);
  void (*PauseMusic)();
  void (*ResumeMusic)();
  Mix_Chunk* (*GetChunk)(int);
};

// The library's functions, loaded on the first call; null when it cannot be loaded (no sound then).
const MixerLibrary* mixerLibrary();

}  // namespace grib
