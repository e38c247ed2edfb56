// Reading the leaderboard service's JSON replies; a pure function of the method and the reply text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grib {

enum class ScoreMethod { createPlayer, getBestScores, getPlayerField, createScore };

// The name appended to the service's root: "createPlayer", "getBestScores", ...
std::string_view methodName(ScoreMethod method);

struct TopEntry {
  std::string username;  // the entry's Player.username
  std::string score;     // the entry's Score.score as the service wrote it ("800", "800.5")
};

// What a completion receives. On failure `text` is the error; on success it depends on the method:
//   createPlayer, createScore: `text` is the reply's value (the first element of `success`; for
//                              createScore a reply without `success` is the value as a whole);
//   getPlayerField:            `text` is the value and `name` the name of the reply's one member;
//   getBestScores:             `entries`, best first, in the service's order.
struct ScoreReply {
  bool ok = false;
  std::string text;
  std::string name;
  std::vector<TopEntry> entries;
};

// The reply of a request that did not reach the service or got no answer.
ScoreReply networkError();

// nullopt for an empty reply, one that is not JSON, or one the method cannot read: such a reply
// reaches no completion. An object with `error` is a failure for every method. Never throws.
std::optional<ScoreReply> decodeScoreReply(ScoreMethod method, std::string_view body);

}  // namespace grib
