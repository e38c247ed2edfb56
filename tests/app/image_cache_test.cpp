// Which file an image path shows at each zoom, and art let go once no frame uses it.
#include "platform/sdl/image_cache.hpp"

#include <gtest/gtest.h>

#include "fixture_art.hpp"
#include "platform/sdl/shot_camera.hpp"
#include "support/test_engine.hpp"

namespace grib::test {
namespace {

TEST(ImageLookup, TheDoubleSizeFileAtHighZoom) {
  FixtureArt art;  // art/blue.png with art/blue@2x.png, art/red.png alone
  art.png("art/only@2x.png", 4, 4, kGreen);
  struct Row {
    const char* path;
    bool hiRes;
    const char* shown;  // "" = missing
  };
  const Row rows[] = {
      {"art/blue.png", true, "art/blue@2x.png"},     {"art/blue.png", false, "art/blue.png"},
      {"art/red.png", true, "art/red.png"},          {"art/blue@2x.png", false, "art/blue@2x.png"},
      {"art/only.png", false, "art/only@2x.png"},    {"art/only@2x.png", true, "art/only@2x.png"},
      {"art/nothing.png", true, ""},                 {"art/nothing@2x.png", false, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.path) + (r.hiRes ? " at zoom 2" : " at zoom 1"));
    const auto got = resolveImage(art.root(), r.path, r.hiRes);
    EXPECT_EQ(got.empty() ? std::string() : got.lexically_relative(art.root()).string(), r.shown);
  }
}

TEST(ImageLookup, ArtNoFrameDrawsIsLetGo) {
  TestEngine t;
  FixtureArt art;
  MissingAssets missing(t.backend().console);
  auto fonts = std::make_shared<FontTable>(FixtureArt::fontDir(), missing);
  ShotCamera cam(art.root(), fonts, missing, 320, 480);
  auto red = newImage(t.engine().stage().scenes.get(), "art/red.png", 20, 20, 50, 50);
  newImage(t.engine().stage().scenes.get(), "art/blue.png", 20, 20, 100, 50);
  cam.render(t.engine());
  EXPECT_EQ(cam.stageRenderer().images().loaded(), 2u);
  red->removeSelf();
  for (int i = 0; i < 400; ++i) cam.render(t.engine());  // more than five seconds of frames
  EXPECT_EQ(cam.stageRenderer().images().loaded(), 1u);
  // Drawn again, it comes back.
  newImage(t.engine().stage().scenes.get(), "art/red.png", 20, 20, 50, 50);
  cam.render(t.engine());
  EXPECT_EQ(cam.pixel(50, 50), kRed);
}

}  // namespace
}  // namespace grib::test
