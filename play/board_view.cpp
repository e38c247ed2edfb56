// The pieces on screen: making a piece, filling the board, and the plain board the rules look at.
#include "play/play_scene.hpp"

namespace grib {

std::string gemName(int column, int row) { return "gem_" + std::to_string(column) + "_" + std::to_string(row); }

namespace {
// Only the red box depends on the theme, and its pointer is good only while that theme string
// stays unchanged. A type that is not red, green or blue gets the yellow box.
const char* boxImage(const std::string& type, const ThemeProfile& theme) {
  if (type == kRed) return theme.redBoxImage.c_str();
  if (type == kGreen) return "images/green_box.png";
  if (type == kBlue) return "images/blue_box.png";
  return "images/yellow_box.png";
}

const std::vector<std::string>& faceFrames() {
  // The first frame comes again at the end, so a pass closes on the picture it opened with.
  static const std::vector<std::string> frames{"images/face_01.png", "images/face_02.png", "images/face_03.png",
                                               "images/face_04.png", "images/face_01.png"};
  return frames;
}

std::vector<std::string> tapFrames(const std::string& type) {
  std::vector<std::string> frames;
  for (int k = 1; k <= 5; ++k) {
    const std::string n = "0" + std::to_string(k);
    // Yellow frames leave the type out of the file name: tap/yellow/frame_03.png, but
    // tap/red/frame_red_03.png.
    if (type == kYellow) frames.push_back("tap/yellow/frame_" + n + ".png");
    else frames.push_back("tap/" + type + "/frame_" + type + "_" + n + ".png");
  }
  return frames;
}
}  // namespace

// Makes the piece at the entry line and slides it down to its row; storing it in board_ is left to
// the caller.
std::shared_ptr<Gem> PlayScene::newGem(int column, int row) {
  auto gem = std::make_shared<Gem>();
  gem->x = cellX(column);
  gem->y = kEntryY;
  gem->i = column;
  gem->j = row;
  gem->isMarkedToDestroy = false;
  gem->destination_y = cellY(row);
  gem->name = gemName(column, row);

  // A draw of 10 becomes digit 0, while 1 to 9 stay as they are.
  const int digit = engine_.random().range(1, 10) % 10;
  const std::int64_t t = engine_.wallClock().seconds();
  // Pieces made within the same second share a regime, which picks the colours, the animated face
  // and the order of the two printed lines; t = 100 gives 1.
  const int regime = static_cast<int>(t % 3);
  const std::string time = "time:" + std::to_string(t);
  if (regime == 1) {
    engine_.print("1");
    engine_.print(time);
  } else if (regime == 2) {
    engine_.print(time);
    engine_.print("2");
  } else {
    engine_.print("3");
    engine_.print(time);
  }

  gem->gemType = theme_.colorTable.colorOf(regime, digit);
  newImage(gem.get(), boxImage(gem->gemType, theme_), 37, 45, 0, 0);
  newImage(gem.get(), "images/face_01.png", 37, 45, 0, 0);
  if (gem->gemType == theme_.colorTable.animatedFace(regime)) {
    auto face = newAnimation(gem.get(), faceFrames(), 37, 45, 0, 0);
    face->speed = 0.1;
    face->play({});
  }
  piecesLayer_->insert(gem);
  engine_.tweens().to(gem, {.time = 100, .to = {.y = gem->destination_y}, .owner = guard()});
  // The piece owns this handler, so capturing a shared pointer would form a cycle and keep the
  // piece alive.
  std::weak_ptr<Gem> weak = gem;
  gem->onTouch = [this, weak, alive = guard()](const TouchEvent& e) {
    auto g = weak.lock();
    if (g && alive.alive()) onGemTouch(*g, e);
    // The touch counts as taken even when the guard has expired and onGemTouch is skipped.
    return true;
  };
  return gem;
}

void PlayScene::fillBoard() {
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) board_[cell(c, r)] = newGem(c, r);
  }
  for (const auto& line : columnDump(plainBoard(), "\n", "  ")) engine_.print(line);
}

Board PlayScene::plainBoard() const {
  Board b;
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) {
      // An empty cell keeps the default: no type and no mark.
      if (const auto& g = board_[cell(c, r)]) b.at(c, r) = BoardCell{g->gemType, g->isMarkedToDestroy};
    }
  }
  return b;
}

void PlayScene::renameGem(Gem& gem) { gem.name = gemName(gem.i, gem.j); }

void PlayScene::playTapAnimation(const Gem& gem) {
  if (gem.gemType != kRed && gem.gemType != kGreen && gem.gemType != kBlue && gem.gemType != kYellow) return;
  // Placed in the game layer, not in the piece, so it can play on after the piece is removed.
  auto anim = newAnimation(groupGameLayer.get(), tapFrames(gem.gemType), 37, 45, gem.x, gem.y);
  anim->name = "tapAnimation";
  anim->speed = 0.3;
  anim->play({.startFrame = 1, .endFrame = 5, .loop = 1, .remove = true});
}

}  // namespace grib
