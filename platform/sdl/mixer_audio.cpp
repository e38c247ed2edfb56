/*
 * Plays effects from decoded chunks and one looping track as music. load and play number sounds
 * and channels from 1, so 0 from play means nothing started. Whatever needs the device goes
 * through open_, and pause, resume and stop go through live_, which tells whether a channel number
 * still controls anything.
 */
#include "platform/sdl/mixer_audio.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "platform/sdl/mixer_library.hpp"

#include <system_error>

namespace grib {

namespace {
// Effects this small are decoded when loaded, so their first play does not wait.
constexpr std::uintmax_t kDecodeAtLoad = 64 * 1024;  // effects; music files are larger and stream
}

MixerAudio::~MixerAudio() {
  if (state_ != State::Open) return;
  // Playback is halted before the chunks and music it reads from are freed, and all are freed
  // before the device closes.
  mix_->HaltChannel(-1);
  mix_->HaltMusic();
  if (music_) mix_->FreeMusic(music_);
  for (auto& s : sounds_) {
    if (s.chunk) mix_->FreeChunk(s.chunk);
  }
  mix_->CloseAudio();
  mix_->Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::open_() {
  if (state_ != State::Untried) return state_ == State::Open;
  // Set first, so each early return below leaves Failed and the device is not tried again.
  state_ = State::Failed;
  mix_ = mixerLibrary();
  if (!mix_) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  mix_->Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mix_->AllocateChannels(16);
  state_ = State::Open;
  return true;
}

Mix_Chunk* MixerAudio::chunk_(Sound& s) {
  if (!s.tried && open_()) {
    s.tried = true;
    // The last argument makes the mixer close the file itself, whether or not it could be decoded.
    s.chunk = mix_->LoadWAV_RW(SDL_RWFromFile((root_ / s.path).c_str(), "rb"), 1);
  }
  return s.chunk;
}

int MixerAudio::load(const std::string& path) {
  sounds_.push_back(Sound{path});
  std::error_code ec;
  const auto size = std::filesystem::file_size(root_ / path, ec);
  // A file whose size cannot be read still gets a number; its decoding waits for the first play.
  if (!ec && size <= kDecodeAtLoad) chunk_(sounds_.back());
  return static_cast<int>(sounds_.size());
}

int MixerAudio::play(int sound, int loops) {
  if (sound < 1 || sound > static_cast<int>(sounds_.size()) || !open_()) return 0;
  Sound& s = sounds_[static_cast<std::size_t>(sound - 1)];
  if (loops < 0) {
    mix_->HaltMusic();
    if (music_) mix_->FreeMusic(music_);
    music_ = mix_->LoadMUS((root_ / s.path).c_str());
    if (!music_ || mix_->PlayMusic(music_, -1) != 0) return 0;
    channels_.push_back(Channel{-1, nullptr});
    musicChannel_ = static_cast<int>(channels_.size());
    return musicChannel_;
  }
  Mix_Chunk* c = chunk_(s);
  if (!c) return 0;
  // The first -1 asks for any free channel, the last sets no time limit. A negative result means
  // all 16 are busy.
  const int mix = mix_->PlayChannelTimed(-1, c, loops, -1);
  if (mix < 0) return 0;
  channels_.push_back(Channel{mix, c});
  return static_cast<int>(channels_.size());
}

int MixerAudio::live_(int channel) const {
  if (state_ != State::Open || channel < 1 || channel > static_cast<int>(channels_.size())) return -2;
  const Channel& c = channels_[static_cast<std::size_t>(channel - 1)];
  // Only the newest music channel controls the track; older numbers no longer do.
  if (c.mix < 0) return channel == musicChannel_ ? -1 : -2;
  // A later effect may have taken the mixer channel over.
  for (std::size_t i = static_cast<std::size_t>(channel); i < channels_.size(); ++i) {
    if (channels_[i].mix == c.mix) return -2;
  }
  return mix_->GetChunk(c.mix) == c.chunk ? c.mix : -2;
}

void MixerAudio::pause(int channel) {
  const int mix = live_(channel);
  // Here -1 is the music track and -2 matches neither test, so an outdated channel is ignored.
  if (mix == -1) mix_->PauseMusic();
  if (mix >= 0) mix_->Pause(mix);
}

void MixerAudio::resume(int channel) {
  const int mix = live_(channel);
  if (mix == -1) mix_->ResumeMusic();
  if (mix >= 0) mix_->Resume(mix);
}

void MixerAudio::stop(int channel) {
  const int mix = live_(channel);
  if (mix == -1) mix_->HaltMusic();
  if (mix >= 0) mix_->HaltChannel(mix);
}

}  // namespace grib
