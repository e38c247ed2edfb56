/*
 * Logs sound calls instead of making any sound, and bundles that log with the other headless
 * services into one Backend. Each load and each accepted play appends to its own list, and the id
 * handed out is the position there plus one, which leaves 0 free for "none". Those two lists never
 * shrink, so ids stay valid even after clear(), which empties just the event log.
 */
#include "platform/headless/recording_backend.hpp"

namespace grib {

int RecordingAudio::load(const std::string& path) {
  sounds_.push_back(path);
  events_.push_back(SoundEvent{"load", path, 0, 0});
  return static_cast<int>(sounds_.size());
}

int RecordingAudio::play(int sound, int loops) {
  // An unknown sound id opens no channel and leaves no event.
  if (sound < 1 || sound > static_cast<int>(sounds_.size())) return 0;
  const std::string& path = sounds_[static_cast<std::size_t>(sound - 1)];
  // The id is worked out before the push: with two channels open it is 3, the same value the new
  // size gives below.
  channels_.push_back(SoundEvent{"play", path, loops, static_cast<int>(channels_.size()) + 1});
  active_.push_back(true);
  events_.push_back(channels_.back());
  return static_cast<int>(channels_.size());
}

std::string RecordingAudio::pathOfChannel_(int channel) const {
  if (channel < 1 || channel > static_cast<int>(channels_.size())) return {};
  return channels_[static_cast<std::size_t>(channel - 1)].path;
}

void RecordingAudio::pause(int channel) {
  if (channel < 1 || channel > static_cast<int>(channels_.size())) return;
  // Pause and stop clear the same flag; only the logged op tells them apart.
  active_[static_cast<std::size_t>(channel - 1)] = false;
  events_.push_back(SoundEvent{"pause", pathOfChannel_(channel), 0, channel});
}

void RecordingAudio::resume(int channel) {
  if (channel < 1 || channel > static_cast<int>(channels_.size())) return;
  active_[static_cast<std::size_t>(channel - 1)] = true;
  events_.push_back(SoundEvent{"resume", pathOfChannel_(channel), 0, channel});
}

void RecordingAudio::stop(int channel) {
  if (channel < 1 || channel > static_cast<int>(channels_.size())) return;
  active_[static_cast<std::size_t>(channel - 1)] = false;
  events_.push_back(SoundEvent{"stop", pathOfChannel_(channel), 0, channel});
}

std::vector<std::string> RecordingAudio::played() const {
  std::vector<std::string> out;
  for (const auto& e : events_) {
    if (e.op == "play") out.push_back(e.path);
  }
  return out;
}

std::vector<SoundEvent> RecordingAudio::playing() const {
  std::vector<SoundEvent> out;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    // One-shot sounds have loops 0 and are left out, since nothing here notes when they would end.
    if (active_[i] && channels_[i].loops != 0) out.push_back(channels_[i]);
  }
  return out;
}

HeadlessBackend::HeadlessBackend(std::filesystem::path documents, std::uint64_t seed, std::int64_t epoch,
                                 bool echoConsole)
    : clock(epoch), random(std::make_unique<FixedSeedRandom>(seed)), console(echoConsole),
      documents(std::move(documents)) {}

Backend HeadlessBackend::backend() {
  // The pointers lead into this object, so it must stay in place and outlive whatever uses the
  // Backend.
  return Backend{&audio, &system, &clock, random.get(), &console, documents};
}

}  // namespace grib
