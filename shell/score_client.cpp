/*
 * Turns each score request into a form post and passes the decoded reply to the caller's callback.
 * The public methods only choose the method and its fields; send() adds the values common to all
 * requests, posts the form and sorts out the result.
 */
#include "shell/score_client.hpp"

#include <utility>

#include "shell/form_body.hpp"

namespace grib {

ScoreClient::ScoreClient(Net& net, ScoreClientConfig config) : net_(net), config_(std::move(config)) {}

ScoreClient::ScoreClient(Net& net, const Settings& settings)
    : ScoreClient(net, ScoreClientConfig{settings.apiRoot, settings.apiKey, settings.gameId}) {}

void ScoreClient::createPlayer(const std::string& username, const std::string& password, Guard guard,
                               Done done) {
  send(ScoreMethod::createPlayer, {{"username", username}, {"password", password}}, std::move(guard),
       std::move(done));
}

void ScoreClient::getBestScores(const std::string& orderBy, const std::string& order,
                                const std::string& limit, Guard guard, Done done) {
  send(ScoreMethod::getBestScores, {{"order_by", orderBy}, {"order", order}, {"limit", limit}},
       std::move(guard), std::move(done));
}

void ScoreClient::getPlayerField(const std::string& username, const std::string& field, Guard guard,
                                 Done done) {
  send(ScoreMethod::getPlayerField, {{"username", username}, {"field", field}}, std::move(guard),
       std::move(done));
}

void ScoreClient::createScore(const std::string& username, top::Number score, Guard guard, Done done) {
  send(ScoreMethod::createScore, {{"username", username}, {"score", std::to_string(score)}},
       std::move(guard), std::move(done));
}

void ScoreClient::send(ScoreMethod method,
                       std::initializer_list<std::pair<const char*, std::string>> fields, Guard guard,
                       Done done) {
  PostRequest request;
  // One missing setting is enough to leave both url and body empty.
  const bool configured = !config_.apiRoot.empty() && !config_.apiKey.empty() && !config_.gameId.empty();
  if (configured) {
    request.url = config_.apiRoot + std::string(methodName(method));
    FormBody body;
    body.add("api_key", config_.apiKey).add("game_id", config_.gameId).add("response", "JSON");
    // Read before send() returns, because the list's temporaries end with the caller's statement
    // and the reply handler could not use them. add() drops an empty value, so an empty limit
    // leaves that field out.
    for (const auto& [name, value] : fields) body.add(name, value);
    request.body = body.text();
  }
  // An empty url fails inside the net without traffic, so even that failure arrives in advance.
  net_.post(std::move(request), lifetime_.guard(),
            [method, guard = std::move(guard), done = std::move(done)](const HttpReply& reply) {
              // Two lifetimes are involved: the net gets the client's own guard, and the caller's
              // is tested here before its callback can run.
              if (!guard.alive() || !done) return;
              if (!reply.delivered) {
                done(networkError());
                return;
              }
              // When decoding yields nothing, `done` is not called, so a caller cannot count on an
              // answer to every request.
              if (auto decoded = decodeScoreReply(method, reply.body)) done(*decoded);
            });
}

}  // namespace grib
