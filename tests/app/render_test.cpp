// Off-screen frames of a small fixture scene: what lands where, at 2x and at a tall and a wide window.
#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "fixture_art.hpp"
#include "platform/image_button.hpp"
#include "platform/particles.hpp"
#include "platform/sdl/alert_box.hpp"
#include "platform/sdl/shot_camera.hpp"
#include "platform/text_field.hpp"
#include "support/test_engine.hpp"

namespace grib::test {
namespace {

// Gives each test a grey stage with a few flat-colour marks whose edges fall on known pixels.
// Images are placed by their centre and rectangles by their top-left corner, so an image at 60
// with size 40 spans 40..80, while the marker at 150 with size 20 spans 150..170.
class RenderTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, not the order listed here. The missing-asset
  // log needs the engine's console and the font table needs that log, so engine_ must stay above
  // missing_, and missing_ above fonts_.
  RenderTest() : missing_(engine_.backend().console), fonts_(std::make_shared<FontTable>(FixtureArt::fontDir(), missing_)) {
    Group& root = *engine_.engine().stage().scenes;
    // Added first so that it lies under everything else; later objects draw over it.
    newRect(&root, 0, 0, 320, 480, Color{64, 64, 64});
    newImage(&root, "art/red.png", 40, 40, 60, 60);              // pixels 80..160 at 2x
    newRect(&root, 150, 230, 20, 20, Color{255, 255, 0});       // the centre marker
    newRect(&root, 0, 0, 320, 10, Color{0, 0, 255});            // a band along the top edge
    newRect(&root, 0, 0, 10, 480, Color{0, 255, 0});            // a band along the left edge
    newImage(&root, "art/blue.png", 20, 20, 260, 60);          // with an @2x variant
  }
  // Takes the first frame at once, so a test adds its objects before calling this. Anything
  // changed afterwards needs another render() on the returned camera before its pixels are read.
  std::unique_ptr<ShotCamera> camera(int w, int h) {
    auto cam = std::make_unique<ShotCamera>(art_.root(), fonts_, missing_, w, h);
    cam->render(engine_.engine());
    return cam;
  }
  Group& scene() { return *engine_.engine().stage().scenes; }

  TestEngine engine_;
  FixtureArt art_;
  MissingAssets missing_;
  std::shared_ptr<FontTable> fonts_;
};

// One expected colour at a window pixel, not at a content position.
struct Probe {
  const char* what;
  int x, y;
  std::uint32_t rgb;
};

void expectProbes(ShotCamera& cam, const std::vector<Probe>& probes) {
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.what);
    const std::uint32_t got = cam.pixel(p.x, p.y);
    // Blending may round either way by one step.
    bool close = true;
    // Compares red, green and blue separately. White at half alpha over grey 64 is 159.5, so a
    // channel may come out as 159 or 160, and both have to pass.
    for (int shift : {16, 8, 0}) close = close && std::abs(channel(got, shift) - channel(p.rgb, shift)) <= 1;
    char want[16], seen[16];
    std::snprintf(want, sizeof want, "%06X", p.rgb);
    std::snprintf(seen, sizeof seen, "%06X", got);
    EXPECT_TRUE(close) << "want " << want << " got " << seen << " at " << p.x << "," << p.y;
  }
}

TEST_F(RenderTest, AtTwiceTheContentEveryUnitIsTwoPixels) {
  ShotCamera cam(art_.root(), fonts_, missing_, 640, 960);
  ASSERT_TRUE(cam.ok());
  cam.render(engine_.engine());
  // The probes sit on both sides of each edge. The image covers content 40..80, which is pixels 80
  // up to but not including 160, so 159 is red and 160 already grey.
  expectProbes(cam, {
                        {"image inside", 120, 120, kRed},
                        {"image top-left pixel", 80, 80, kRed},
                        {"image last pixel", 159, 159, kRed},
                        {"left of the image", 79, 120, kGrey},
                        {"right of the image", 160, 120, kGrey},
                        {"marker", 320, 480, kYellow},
                        {"marker's last pixel", 339, 499, kYellow},
                        {"past the marker", 340, 480, kGrey},
                        {"top band", 320, 5, kBlue},
                        {"left band", 5, 480, kGreen},
                        {"@2x variant at zoom 2", 520, 120, kGreen},
                    });
}

// The window matches the content size, so pixels equal content units and the blue file is used
// where the test above saw the green variant.
TEST_F(RenderTest, BelowZoomTwoThePlainImageShows) {
  ShotCamera cam(art_.root(), fonts_, missing_, 320, 480);
  cam.render(engine_.engine());
  expectProbes(cam, {{"plain variant at zoom 1", 260, 60, kBlue}, {"image", 60, 60, kRed}, {"marker", 160, 240, kYellow}});
}

TEST_F(RenderTest, TallWindowFillsTheHeightAndCropsTheSides) {
  // 400 x 960: zoom 2 to fill the height, 640 wide content centred, 120 px cut off either side.
  ShotCamera cam(art_.root(), fonts_, missing_, 400, 960);
  cam.render(engine_.engine());
  EXPECT_DOUBLE_EQ(cam.viewport().scale, 2.0);
  // Here a pixel's x is 2 * content x - 120. The marker's left edge at 150 lands on 180, and the
  // left band at 0..10 lands on -120..-100, outside the window.
  expectProbes(cam, {
                        {"marker at the centre", 200, 480, kYellow},
                        {"marker left edge", 180, 460, kYellow},
                        {"left of the marker", 179, 470, kGrey},
                        {"left band cropped away", 2, 480, kGrey},
                        {"image shifted left", 10, 120, kRed},
                        {"top band still there", 200, 5, kBlue},
                    });
}

TEST_F(RenderTest, WideWindowFillsTheWidthAndCropsTopAndBottom) {
  // 800 x 600: zoom 2.5 to fill the width, 1200 high content centred, 300 px cut off top and bottom.
  ShotCamera cam(art_.root(), fonts_, missing_, 800, 600);
  cam.render(engine_.engine());
  EXPECT_DOUBLE_EQ(cam.viewport().scale, 2.5);
  // Here a pixel's y is 2.5 * content y - 300. The marker's top at 230 lands on 275, and the top
  // band ends at -275. The left band is not cropped and becomes 25 pixels wide.
  expectProbes(cam, {
                        {"marker at the centre", 400, 300, kYellow},
                        {"marker top edge", 400, 275, kYellow},
                        {"above the marker", 400, 274, kGrey},
                        {"top band cropped away", 400, 2, kGrey},
                        {"left band, full width", 10, 300, kGreen},
                        {"the image above content y 120 cropped away", 150, 0, kGrey},
                    });
}

// Puts each transform on its own patch of the stage, so that one frame can check them all without
// one object covering another's probe.
TEST_F(RenderTest, TransformsAlphaAndBlending) {
  auto turned = newRect(&scene(), 0, 0, 100, 10, Color{255, 255, 255});
  // Turning happens about the reference point, so with a centred one the bar stays around (160,
  // 400). It then covers pixels 310..330 across and 700..900 down. Both probes would give the
  // opposite colour if it had not turned.
  turned->ref = RefPoint::center();
  turned->x = 160;
  turned->y = 400;
  turned->rotation = 90;  // now 10 wide, 100 high
  auto scaled = newImage(&scene(), "art/red.png", 10, 10, 250, 400);
  scaled->xScale = 3;  // 30 wide: 235..265
  auto half = newRect(&scene(), 20, 300, 20, 20, Color{255, 255, 255});
  half->alpha = 0.5;
  auto dimGroup = newGroup(&scene());
  // Alpha multiplies down the tree: 0.5 * 0.5 = 0.25, and 64 + 0.25 * (255 - 64) is about 112, the
  // 0x70 expected below.
  dimGroup->alpha = 0.5;
  newRect(dimGroup.get(), 60, 300, 20, 20, Color{255, 255, 255})->alpha = 0.5;  // 0.25 in all
  auto glow = std::make_shared<Particle>("art/white.png", 20, 20);
  glow->x = 110;
  glow->y = 310;
  glow->additive = true;
  // The tint multiplies the white art and the result is added to what lies beneath: blue becomes
  // 64 + 128 = 192, or 0xC0, while red and green stay at 64.
  glow->tint = Color{0, 0, 128};
  scene().insert(glow);
  // The same with art that has an alpha channel, turned, as fireworks are.
  auto spark = std::make_shared<Particle>("art/glow.png", 20, 20);
  spark->x = 250;
  spark->y = 310;
  spark->rotation = 30;
  spark->additive = true;
  spark->tint = Color{0, 128, 0};
  // Alpha scales the light before it is added, so green gains 64 instead of 128 and ends at 128,
  // or 0x80.
  spark->alpha = 0.5;
  scene().insert(spark);
  auto corner = newImage(&scene(), "art/yellow.png", 20, 20, 200, 300);
  // The square now spans content 180..200 by 280..300, so its last pixels are at 399 and 599,
  // between the two probes.
  corner->ref = RefPoint::bottomRight();  // (200, 300) is its bottom-right corner

  auto shot = camera(640, 960);
  ShotCamera& cam = *shot;
  expectProbes(cam, {
                        {"turned rect above its centre", 320, 720, kWhite},
                        {"turned rect beside its centre", 340, 800, kGrey},
                        {"scaled image at its new left", 472, 800, kRed},
                        {"scaled image at its new right", 527, 800, kRed},
                        {"left of the scaled image", 468, 800, kGrey},
                        {"white at alpha 0.5 over grey", 60, 620, 0xA0A0A0},
                        {"alpha through the group", 140, 620, 0x707070},
                        {"additive tint adds blue", 220, 620, 0x4040C0},
                        {"turned additive spark adds half its green", 500, 620, 0x408040},
                        {"bottom-right reference", 390, 590, kYellow},
                        {"past the bottom-right corner", 402, 602, kGrey},
                    });
}

// Uses two-coloured art because a flat square would look the same after a mirror or a half turn.
TEST_F(RenderTest, TurnedMirroredAndFadedArt) {
  auto turned = newImage(&scene(), "art/halves.png", 40, 20, 60, 400);
  // The 40 x 20 picture becomes 20 x 40 and covers pixels 100..140 across. The grey probe at 96
  // would hit the picture if it were not turned.
  turned->rotation = 90;  // clockwise: the left (red) half now lies above the centre
  auto mirrored = newImage(&scene(), "art/halves.png", 40, 20, 160, 400);
  mirrored->xScale = -1;  // red on the right
  auto leaning = newImage(&scene(), "art/halves.png", 40, 20, 260, 400);
  leaning->rotation = 180;
  auto faded = newImage(&scene(), "art/red.png", 20, 20, 60, 320);
  // Red becomes (255 + 64) / 2, about 160, and green and blue 64 / 2 = 32, which makes 0xA02020.
  faded->alpha = 0.5;  // over the grey background
  auto shot = camera(640, 960);
  ShotCamera& cam = *shot;
  expectProbes(cam, {
                        {"turned: red above", 120, 780, kRed},
                        {"turned: blue below", 120, 820, kBlue},
                        {"turned: narrow now", 96, 800, kGrey},
                        {"mirrored: blue on the left", 300, 800, kBlue},
                        {"mirrored: red on the right", 340, 800, kRed},
                        {"half turn: blue on the left", 500, 800, kBlue},
                        {"half turn: red on the right", 540, 800, kRed},
                        {"faded red over grey", 120, 640, 0xA02020},
                    });
}

// Positions and scales that are extreme or not numbers must neither leave marks nor stop the rest
// of the frame from drawing.
TEST_F(RenderTest, FarFlungHugeAndBrokenObjectsDrawNothing) {
  newImage(&scene(), "art/red.png", 20, 20, 1e12, -1e12);
  auto broken = newRect(&scene(), 0, 0, 20, 20, Color{255, 255, 255});
  broken->x = std::nan("");
  auto flat = newImage(&scene(), "art/red.png", 20, 20, 160, 300);
  // With no height it must vanish. Its centre is pixel (320, 600), exactly where the background
  // probe looks.
  flat->yScale = 0;
  auto shot = camera(640, 960);
  expectProbes(*shot, {{"background untouched", 320, 600, kGrey}, {"marker still drawn", 320, 480, kYellow}});
  // Scaled up a billion times and turned, an image covers the whole screen, and that is all.
  auto huge = newImage(&scene(), "art/blue.png", 20, 20, 5000, 5000);
  // The image is 20 units wide, so it grows to 2e10. Its centre at 5000 lies far outside the
  // window, yet the picture still reaches over all of it. It shows green because zoom 2 picks the
  // @2x file.
  huge->xScale = huge->yScale = 1e9;
  huge->rotation = 33;
  shot->render(engine_.engine());
  expectProbes(*shot, {{"covered", 320, 600, kGreen}, {"covered corner", 0, 959, kGreen}});
}

// Keeps one camera through three frames, so the picture has to follow the button's state both when
// the touch begins and when it ends.
TEST_F(RenderTest, ButtonsShowTheirPressedImageWhileHeld) {
  auto b = newButton(&scene(), "art/red.png", "art/white.png", 40, 40, 160, 380);
  ShotCamera cam(art_.root(), fonts_, missing_, 640, 960);
  cam.render(engine_.engine());
  EXPECT_EQ(cam.pixel(320, 760), kRed);
  engine_.press(160, 380);
  cam.render(engine_.engine());
  EXPECT_EQ(cam.pixel(320, 760), kWhite);
  engine_.release(160, 380);
  cam.render(engine_.engine());
  EXPECT_EQ(cam.pixel(320, 760), kRed);
}

TEST_F(RenderTest, MissingArtDrawsAPlaceholderAndIsToldOnce) {
  newImage(&scene(), "art/nowhere.png", 20, 20, 160, 400);
  newImage(&scene(), "art/nowhere.png", 20, 20, 200, 400);
  // The text starts at content (20, 400), so the probe at pixel (44, 810) is 2 units right and 5
  // down inside it. A text without its font is marked in the same magenta as a missing image.
  newText(&scene(), "x", 20, 400, "NoSuchFont", 20, Color{});
  auto shot = camera(640, 960);
  ShotCamera& cam = *shot;
  // A second frame on top of the one camera() took. The missing picture is met by two objects in
  // two frames and must still give a single message.
  cam.render(engine_.engine());
  EXPECT_EQ(cam.pixel(320, 800), kMagenta);
  EXPECT_EQ(cam.pixel(400, 800), kMagenta);
  EXPECT_EQ(cam.pixel(44, 810), kMagenta);
  int images = 0, fonts = 0;
  for (const auto& l : engine_.console()) {
    // Each comparison adds 1 or 0, so these count exact matching lines.
    images += l == "missing image: art/nowhere.png";
    fonts += l == "missing font: NoSuchFont";
  }
  EXPECT_EQ(images, 1);
  EXPECT_EQ(fonts, 1);
}

TEST_F(RenderTest, TextsDrawInTheirColourInsideTheirBox) {
  // The measurer is shared by the whole program. It has to be set before width() and height() are
  // read, and it uses the same fonts the camera draws with, so that box and glyphs agree.
  setTextMeasurer(std::make_shared<FontTextMeasurer>(fonts_));
  auto t = newText(&scene(), "HHHH", 100, 400, "GROBOLD", 30, Color{255, 255, 0});
  const double w = t->width(), h = t->height();
  auto shot = camera(640, 960);
  ShotCamera& cam = *shot;
  int yellow = 0, outside = 0;
  for (int y = 760; y < 900; ++y) {
    for (int x = 150; x < 500; ++x) {
      const std::uint32_t p = cam.pixel(x, y);
      // The limits count only nearly pure yellow. Soft glyph edges blended with the grey fall in
      // neither count.
      const bool isText = channel(p, 16) > 200 && channel(p, 8) > 200 && channel(p, 0) < 80;
      // The text's top-left corner is content (100, 400), so the box starts at pixel (200, 800)
      // and is twice the measured size.
      const bool inBox = x >= 200 && x < 200 + 2 * w && y >= 800 && y < 800 + 2 * h;
      yellow += isText && inBox;
      outside += isText && !inBox;
    }
  }
  // Reset before the checks, so that later tests do not inherit this measurer.
  setTextMeasurer(nullptr);
  EXPECT_GT(yellow, 500);
  EXPECT_EQ(outside, 0);
}

TEST_F(RenderTest, AFocusedFieldShowsDotsAndACursor) {
  auto field = newTextField(&scene(), 40, 420, 200, 30, /*secure=*/true);
  field->text = "abc";
  ShotCamera cam(art_.root(), fonts_, missing_, 640, 960);
  // Draws a new frame and counts pixels of exactly the cursor's colour within the field's box,
  // pixels 80..480 by 840..900.
  auto cursorPixels = [&] {
    cam.render(engine_.engine());
    int n = 0;
    for (int y = 840; y < 900; ++y) {
      for (int x = 80; x < 480; ++x) n += cam.pixel(x, y) == 0x146EE6;
    }
    return n;
  };
  // The count without focus must be 0, or the later count could come from something other than the
  // cursor.
  EXPECT_EQ(cursorPixels(), 0);
  engine_.tap(100, 435);  // a tap focuses it
  ASSERT_TRUE(field->focused);
  EXPECT_GT(cursorPixels(), 20);
  EXPECT_EQ(cam.pixel(85, 845), kWhite);  // inside the field
}

TEST_F(RenderTest, AnOpenAlertDimsTheStageAndTakesTouches) {
  bool underneath = false;
  // Covers the coloured bands as well. Pixel (10, 10) is content (5, 5), where both bands lie, and
  // without this sheet the dimmed colour would not start from grey.
  auto below = newRect(&scene(), 0, 0, 320, 480, Color{64, 64, 64});
  // Records the touch and returns true in one expression, so any touch that reaches the stage is
  // noticed.
  below->onTouch = [&](const TouchEvent&) { return underneath = true; };
  int pressed = 0;
  engine_.engine().alerts().show("Quit", "Are you sure?", {"Yes", "No"}, [&](const AlertEvent& e) { pressed = e.index; });
  auto shot = camera(640, 960);
  ShotCamera& cam = *shot;
  // 64 * 0.6 is 38.4, which is 0x26 in each channel.
  EXPECT_EQ(cam.pixel(10, 10), 0x262626);  // grey under the 0.4 black dimmer
  EXPECT_EQ(channel(cam.pixel(320, 480), 16), channel(cam.pixel(320, 480), 0));  // the box is light grey
  EXPECT_GT(channel(cam.pixel(320, 480), 16), 200);

  AlertBox box(*fonts_);
  const AlertLayout& l = box.layout(*engine_.engine().alerts().top());
  ASSERT_EQ(l.buttons.size(), 2u);
  // Takes the button's place from the layout, so the test does not depend on the box's
  // measurements.
  const BoxArea no = l.buttons[1];
  routeTouch(engine_.engine(), box, Phase::Began, 5, 5);  // outside the box: swallowed
  routeTouch(engine_.engine(), box, Phase::Ended, 5, 5);
  EXPECT_FALSE(underneath);
  EXPECT_TRUE(engine_.engine().alerts().open());
  routeTouch(engine_.engine(), box, Phase::Began, no.left + 10, no.top + 10);
  routeTouch(engine_.engine(), box, Phase::Ended, no.left + 10, no.top + 10);
  // The callback counts buttons from 1, so "No" at vector position 1 is reported as 2.
  EXPECT_EQ(pressed, 2);
  EXPECT_FALSE(engine_.engine().alerts().open());
  // The same point as before, now with the alert closed, shows that only the alert had kept the
  // touch from the stage.
  routeTouch(engine_.engine(), box, Phase::Began, 5, 5);
  EXPECT_TRUE(underneath);
}

}  // namespace
}  // namespace grib::test
