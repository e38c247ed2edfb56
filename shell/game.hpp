// One run of the game: the engine, the network, the settings and the shared scene services.
#pragma once

#include "platform/engine.hpp"
#include "platform/net.hpp"
#include "shell/settings.hpp"
#include "shell/shared_services.hpp"

namespace grib {

class Reachability;

struct Game {
  Game(Engine& engine, Net& net, Settings settings) : engine(engine), net(net), settings(std::move(settings)), services(engine) {}
  Engine& engine;
  Net& net;
  Settings settings;
  SharedServices services;
  // The top list's connection test; the app gives the real one, tests a fake.
  Reachability* reachability = nullptr;
};

}  // namespace grib
