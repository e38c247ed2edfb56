// One run of the game: the engine, the network, the settings and the shared scene services.
#pragma once

#include <memory>

#include "platform/engine.hpp"
#include "platform/net.hpp"
#include "shell/settings.hpp"
#include "shell/shared_services.hpp"

namespace grib {

class Reachability;
struct ShellState;

struct Game {
  Game(Engine& engine, Net& net, Settings settings) : engine(engine), net(net), settings(std::move(settings)), services(engine) {}
  Engine& engine;
  Net& net;
  Settings settings;
  SharedServices services;
  // The top list's connection test; the app gives the real one, tests a fake.
  Reachability* reachability = nullptr;
  // The menu's pop-up flags, the power-up page and the ad service; made by registerShellScenes.
  std::shared_ptr<ShellState> shell;
};

}  // namespace grib
