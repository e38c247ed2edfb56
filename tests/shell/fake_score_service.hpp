// A small leaderboard service on loopback, speaking the four methods the game calls.
#pragma once

#include <algorithm>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/loopback_http.hpp"

namespace grib::testing {

// Answers the game's POST requests from memory: the handler logs the request, picks up the current
// mode, and then sends either a canned reply or what answer works out from the stored players.
// Requests are handled on the server's threads while a test sets the mode and reads the log from
// its own, so mutex_ guards the mode, the log and the player maps. A player has to be created
// before its score can be sent or its fields read.
class FakeScoreService {
 public:
  enum class Mode { normal, error, garbage, empty, slow };
  struct Received {
    std::string method;
    std::string target;  // path and query as requested
    std::string contentType;
    std::string body;
  };

  static constexpr const char* kKey = "0123456789abcdef0123456789abcdef01234567";
  static constexpr const char* kGame = "0a1b2c3d4e";

  FakeScoreService() {
    http_.server().Post(R"(/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
      Mode mode;
      {
        // The lock ends with this block. answer takes the same mutex, which is not recursive, so
        // holding it further would deadlock, and a stall would block setMode and received.
        std::lock_guard lock(mutex_);
        received_.push_back({req.matches[1], req.target, req.get_header_value("Content-Type"), req.body});
        mode = mode_;
      }
      if (mode == Mode::slow) http_.stall(3000);
      std::string reply;
      switch (mode) {
        case Mode::error: reply = R"({"error":"Service down for maintenance"})"; break;
        case Mode::garbage: reply = "<html>502 Bad Gateway</html>"; break;
        case Mode::empty: break;
        case Mode::normal:
        case Mode::slow: reply = answer(req.matches[1], formFields(req.body)); break;
      }
      // No status is set, so error, garbage and empty replies go out as 200 too, and the client
      // has to judge by the body.
      res.set_content(reply, "application/json");
    });
  }

  std::string root() const { return http_.root(); }
  void setMode(Mode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
  }
  // Returns a copy, so a test can walk through it while further requests arrive.
  std::vector<Received> received() const {
    std::lock_guard lock(mutex_);
    return received_;
  }
  // The decoded value of a field of the n-th request; "<absent>" when it was not sent.
  std::string field(std::size_t n, const std::string& name) const {
    const auto r = received();
    if (n >= r.size()) return "<no request>";
    for (const auto& [k, v] : formFields(r[n].body))
      if (k == name) return v;
    return "<absent>";
  }

 private:
  using Fields = std::vector<std::pair<std::string, std::string>>;
  // A missing field and an empty one look the same here; the first match wins.
  static std::string get(const Fields& f, const std::string& name) {
    for (const auto& [k, v] : f)
      if (k == name) return v;
    return {};
  }

  // Takes no lock itself: the caller must hold mutex_. The map is ordered by name and the sort is
  // stable, so players with equal scores stay in alphabetical order.
  std::vector<std::pair<std::string, long>> ranking() const {
    std::vector<std::pair<std::string, long>> rows(best_.begin(), best_.end());
    std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.second > b.second; });
    return rows;
  }

  std::string answer(const std::string& method, const Fields& f) {
    using nlohmann::json;
    if (get(f, "api_key") != kKey || get(f, "game_id") != kGame || get(f, "response") != "JSON")
      return R"({"error":"Invalid API key"})";
    std::lock_guard lock(mutex_);
    const std::string name = get(f, "username");
    if (method == "createPlayer") {
      if (name.empty()) return R"({"error":"Username is required"})";
      if (passwords_.count(name)) return R"({"error":"Username already exists"})";
      passwords_[name] = get(f, "password");
      // Puts the new player in the ranking at once and makes the "Player not found" check below
      // pass.
      best_[name] = 0;
      return json{{"success", json::array({"Player created"})}}.dump();
    }
    if (method == "getBestScores") {
      json list = json::array();
      // The leading "0" keeps stoul from throwing on a missing limit: "" becomes 0 and gives an
      // empty list, while "5" becomes "05", still 5.
      const auto limit = static_cast<std::size_t>(std::stoul("0" + get(f, "limit")));
      for (const auto& [player, score] : ranking()) {
        if (list.size() >= limit) break;
        list.push_back({{"Player", {{"username", player}}}, {"Score", {{"score", std::to_string(score)}}}});
      }
      return list.dump();
    }
    // Comes after the two methods that work without an existing player; the ones below index best_
    // by name and would otherwise add an entry.
    if (!best_.count(name)) return R"({"error":"Player not found"})";
    if (method == "getPlayerField") {
      const std::string wanted = get(f, "field");
      if (wanted == "best_score") return json{{"best_score", std::to_string(best_[name])}}.dump();
      const auto rows = ranking();
      // Any field other than best_score gets the rank, counted from 1 and sent as a number,
      // whereas scores are sent as strings.
      for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].first == name) return json{{"rank", i + 1}}.dump();
    }
    if (method == "createScore") {
      // A lower score leaves the best one as it is: 4800 after 6000 keeps 6000. A missing score
      // counts as 0.
      best_[name] = std::max(best_[name], std::stol("0" + get(f, "score")));
      return R"({"success":[true]})";
    }
    return R"({"error":"Unknown method"})";
  }

  mutable std::mutex mutex_;
  Mode mode_ = Mode::normal;
  std::vector<Received> received_;
  std::map<std::string, std::string> passwords_;
  std::map<std::string, long> best_;
  LoopbackHttp http_;  // last: it stops serving before the state above goes
};

}  // namespace grib::testing
