// Sending a finished round's score to the leaderboard under the stored player name.
#include "play/play_scene.hpp"

namespace grib {

void PlayScene::submitScore() {
  engine_.print("yes");
  std::string name = top::getText("uname.txt");
  // A name written with a line end is still the same name.
  while (!name.empty() && (name.back() == '\n' || name.back() == '\r' || name.back() == ' ')) name.pop_back();
  if (name.empty() || name == "0") return;
  scoreClient_.createScore(name, gameScore, guard(), [this](const ScoreReply& reply) { engine_.print(reply.text); });
}

}  // namespace grib
