// Sound through SDL2_mixer: effects on mixer channels, a looping track streamed as music.
// The library and the device open at the first load, not at start-up; without them every call stays silent.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/outside.hpp"

typedef struct Mix_Chunk Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace grib {

struct MixerLibrary;

class MixerAudio : public Audio {
 public:
  explicit MixerAudio(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  int load(const std::string& path) override;
  // loops -1 streams the sound as the one music track (a new track replaces the old one);
  // anything else plays it on a free channel, `loops` extra times.
  int play(int sound, int loops) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void stop(int channel) override;

  // False once opening the device has failed (or before it was tried).
  bool deviceOpen() const { return state_ == State::Open; }

 private:
  enum class State { Untried, Open, Failed };
  struct Sound {
    std::string path;
    Mix_Chunk* chunk = nullptr;
    bool tried = false;
  };
  struct Channel {
    int mix = -1;  // the mixer channel, or -1 for the music track
    Mix_Chunk* chunk = nullptr;
  };
  bool open_();
  Mix_Chunk* chunk_(Sound& s);
  // The mixer channel still playing what `channel` started, or -2 when it has moved on.
  int live_(int channel) const;

  std::filesystem::path root_;
  const MixerLibrary* mix_ = nullptr;  // set when the device opens
  State state_ = State::Untried;
  std::vector<Sound> sounds_;
  std::vector<Channel> channels_;
  Mix_Music* music_ = nullptr;
  int musicChannel_ = 0;
};

}  // namespace grib
