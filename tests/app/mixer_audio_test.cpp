// Sound through SDL2_mixer: plays with a (dummy) device, stays silent without one, never fails.
#include "platform/sdl/mixer_audio.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace grib::test {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(GRIB_SOURCE_DIR) / "assets";

// Swaps the audio driver variable for the length of a scope. It has to be declared before the
// MixerAudio in a test: locals are destroyed in reverse order, so the variable then changes back
// only after the audio object is gone.
class DriverScope {
 public:
  explicit DriverScope(const char* driver) {
    // The value is copied because the setenv below may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~DriverScope() {
    if (old_.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    }
  }

 private:
  std::string old_;
};

TEST(MixerAudio, EffectsAndTheLoopingTrackPlayOnADevice) {
  DriverScope scope("dummy");
  MixerAudio audio(kAssets);
  const int click = audio.load("sounds/button_Click.mp3");
  const int music = audio.load("sounds/bagroundMusic.mp3");
  ASSERT_TRUE(audio.deviceOpen());
  const int c1 = audio.play(click, 0);
  const int m1 = audio.play(music, -1);
  EXPECT_GT(c1, 0);
  EXPECT_GT(m1, 0);
  EXPECT_NE(c1, m1);
  audio.pause(m1);
  audio.resume(m1);
  audio.pause(c1);
  audio.stop(c1);
  const int m2 = audio.play(music, -1);  // the new track replaces the old one
  // The restarted track gets a higher handle, which lets the old one be told apart from it.
  EXPECT_GT(m2, m1);
  audio.pause(m1);  // an old handle no longer reaches the track
  audio.stop(m2);
  // A sound that cannot start gives handle 0, while started ones are above 0.
  EXPECT_EQ(audio.play(audio.load("sounds/no_such_sound.mp3"), 0), 0);
  EXPECT_EQ(audio.play(99, 0), 0);
}

TEST(MixerAudio, WithoutADeviceEverythingStaysSilent) {
  DriverScope scope("no-such-driver");
  MixerAudio audio(kAssets);
  const int click = audio.load("sounds/button_Click.mp3");
  // Loading still hands out an id without a device; only playing reports 0.
  EXPECT_GT(click, 0);
  EXPECT_FALSE(audio.deviceOpen());
  EXPECT_EQ(audio.play(click, 0), 0);
  EXPECT_EQ(audio.play(click, -1), 0);
  // No play succeeded, so handle 1 belongs to nothing and these calls just have to return.
  audio.pause(1);
  audio.resume(1);
  audio.stop(1);
}

}  // namespace
}  // namespace grib::test
