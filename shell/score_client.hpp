// The leaderboard client: four service methods sent as form posts, their replies read on the engine's thread.
#pragma once

#include <functional>
#include <string>

#include "platform/lifetime.hpp"
#include "platform/net.hpp"
#include "shell/score_reply.hpp"
#include "shell/settings.hpp"
#include "shell/top.hpp"

namespace grib {

struct ScoreClientConfig {
  std::string apiRoot;  // the method name is appended as it is
  std::string apiKey;
  std::string gameId;
};

// Each scene module that talks to the service makes its own. A completion runs inside the net's
// deliverReady() only while both this client and the caller's guard are alive. A transport failure
// gives (false, "Network error!"); a reply that cannot be read gives no completion; nothing is
// retried. Without a root, key and game id nothing is sent and every request fails as a network
// error. The client prints and stores nothing, so the password goes nowhere but the request body.
class ScoreClient {
 public:
  using Done = std::function<void(const ScoreReply&)>;

  ScoreClient(Net& net, ScoreClientConfig config);
  ScoreClient(Net& net, const Settings& settings);

  void createPlayer(const std::string& username, const std::string& password, Guard guard, Done done);
  void getBestScores(const std::string& orderBy, const std::string& order, const std::string& limit,
                     Guard guard, Done done);
  void getPlayerField(const std::string& username, const std::string& field, Guard guard, Done done);
  void createScore(const std::string& username, top::Number score, Guard guard, Done done);

 private:
  void send(ScoreMethod method, std::initializer_list<std::pair<const char*, std::string>> fields,
            Guard guard, Done done);

  Net& net_;
  ScoreClientConfig config_;
  Lifetime lifetime_;
};

}  // namespace grib
