// A board scene reduced to what the menu and the power-up page see of it: at load it loads the menu's
// module (classic, cool and egypt do), when built it takes the picks (`position` 2 or 3 becomes 0),
// when entered it takes the keys from the menu and removes the other scenes. It records what it took.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/game.hpp"
#include "shell/power_up_catalogue.hpp"

namespace grib::test {

struct StandInRecord {
  std::vector<std::string> builds;                   // scene names, one per creation
  std::map<std::string, std::map<std::string, int>> taken;  // scene -> power-up -> position it had
};

class StandInBoard : public SceneModule {
 public:
  StandInBoard(Game& game, std::string name, bool loadsMenu, StandInRecord& record)
      : game_(game), name_(std::move(name)), record_(record) {
    if (loadsMenu) game_.engine.scenes().loadModule("menu-scene");
  }
  void created(Group& view) override {
    record_.builds.push_back(name_);
    for (const auto& row : kPowerUps) {
      PowerUpButton& b = game_.services.*row.button;
      if (b.position == 2 || b.position == 3) {
        record_.taken[name_][std::string(row.name)] = b.position;
        b.position = 0;
      }
    }
    screenfade_ = game_.services.makeScreenfade(520);
    newRect(&view, 0, 0, 320, 480, Color{20, 20, 20})->name = name_ + "Board";
  }
  void destroyed() override { screenfade_->removeSelf(); }
  void entered() override {
    game_.services.menukeybool = 0;
    game_.engine.scenes().removeAll();
  }

 private:
  Game& game_;
  std::string name_;
  StandInRecord& record_;
  std::shared_ptr<Rect> screenfade_;
};

// Puts stand-ins under all five board names.
inline void registerStandInBoards(Game& game, StandInRecord& record) {
  const std::vector<std::pair<std::string, bool>> boards{
      {"game-scene", true}, {"cool-scene", true}, {"egypt-scene", true}, {"moonlight-scene", false}, {"halloween", false}};
  for (const auto& [name, loadsMenu] : boards) {
    game.engine.scenes().registerScene(name, [&game, &record, name = name, loadsMenu = loadsMenu] {
      return std::make_unique<StandInBoard>(game, name, loadsMenu, record);
    });
  }
}

}  // namespace grib::test
