#include "platform/sdl/mixer_audio.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <system_error>

namespace grib {

namespace {
// Effects this small are decoded when loaded, so their first play does not wait.
constexpr std::uintmax_t kDecodeAtLoad = 64 * 1024;  // effects; music files are larger and stream
}

MixerAudio::~MixerAudio() {
  if (state_ != State::Open) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& s : sounds_) {
    if (s.chunk) Mix_FreeChunk(s.chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::open_() {
  if (state_ != State::Untried) return state_ == State::Open;
  state_ = State::Failed;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(16);
  state_ = State::Open;
  return true;
}

Mix_Chunk* MixerAudio::chunk_(Sound& s) {
  if (!s.tried && open_()) {
    s.tried = true;
    s.chunk = Mix_LoadWAV((root_ / s.path).c_str());
  }
  return s.chunk;
}

int MixerAudio::load(const std::string& path) {
  sounds_.push_back(Sound{path});
  std::error_code ec;
  const auto size = std::filesystem::file_size(root_ / path, ec);
  if (!ec && size <= kDecodeAtLoad) chunk_(sounds_.back());
  return static_cast<int>(sounds_.size());
}

int MixerAudio::play(int sound, int loops) {
  if (sound < 1 || sound > static_cast<int>(sounds_.size()) || !open_()) return 0;
  Sound& s = sounds_[static_cast<std::size_t>(sound - 1)];
  if (loops < 0) {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS((root_ / s.path).c_str());
    if (!music_ || Mix_PlayMusic(music_, -1) != 0) return 0;
    channels_.push_back(Channel{-1, nullptr});
    musicChannel_ = static_cast<int>(channels_.size());
    return musicChannel_;
  }
  Mix_Chunk* c = chunk_(s);
  if (!c) return 0;
  const int mix = Mix_PlayChannel(-1, c, loops);
  if (mix < 0) return 0;
  channels_.push_back(Channel{mix, c});
  return static_cast<int>(channels_.size());
}

int MixerAudio::live_(int channel) const {
  if (state_ != State::Open || channel < 1 || channel > static_cast<int>(channels_.size())) return -2;
  const Channel& c = channels_[static_cast<std::size_t>(channel - 1)];
  if (c.mix < 0) return channel == musicChannel_ ? -1 : -2;
  // A later effect may have taken the mixer channel over.
  for (std::size_t i = static_cast<std::size_t>(channel); i < channels_.size(); ++i) {
    if (channels_[i].mix == c.mix) return -2;
  }
  return Mix_GetChunk(c.mix) == c.chunk ? c.mix : -2;
}

void MixerAudio::pause(int channel) {
  const int mix = live_(channel);
  if (mix == -1) Mix_PauseMusic();
  if (mix >= 0) Mix_Pause(mix);
}

void MixerAudio::resume(int channel) {
  const int mix = live_(channel);
  if (mix == -1) Mix_ResumeMusic();
  if (mix >= 0) Mix_Resume(mix);
}

void MixerAudio::stop(int channel) {
  const int mix = live_(channel);
  if (mix == -1) Mix_HaltMusic();
  if (mix >= 0) Mix_HaltChannel(mix);
}

}  // namespace grib
