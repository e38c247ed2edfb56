// The leaderboard client against a real service on loopback: bodies, replies, failures and owners.
#include <gtest/gtest.h>

#include <memory>

#include "fake_score_service.hpp"
#include "platform/curl_net.hpp"
#include "shell/score_client.hpp"

namespace grib {
namespace {

using testing::FakeScoreService;
using Mode = FakeScoreService::Mode;

// Runs the leaderboard client over real HTTP on loopback and checks both ends: the exact bodies
// the service received and the replies handed to the callers. Each test starts a call with a
// recording completion, then settles, which waits for the transfer and delivers its reply; before
// that the reply list stays empty. Failures, missing settings and vanished owners follow the same
// path, so a completion that must not happen shows as an empty list after settling. The constant
// below is the part every request body starts with.
const std::string kCommon = std::string("api_key=") + FakeScoreService::kKey + "&game_id=" +
                            FakeScoreService::kGame + "&response=JSON&";

// The member order matters: the client is built from the service's root and the net, so both are
// declared before it and destroyed after it.
class ScoreClientTest : public ::testing::Test {
 protected:
  ScoreClient::Done record() {
    return [this](const ScoreReply& r) { replies.push_back(r); };
  }
  // Delivery is a separate step from the transfer, so waiting alone would leave the replies
  // unread.
  void settle() {
    net.waitIdle();
    net.deliverReady();
  }
  // Takes the single expected reply and empties the list for the next call. It uses EXPECT because
  // ASSERT cannot be used in a function that returns a value, and gives back an empty reply when
  // none came.
  ScoreReply only() {
    EXPECT_EQ(replies.size(), 1u);
    ScoreReply r = replies.empty() ? ScoreReply{} : replies[0];
    replies.clear();
    return r;
  }

  FakeScoreService service;
  // The 500 ms total limit is what ends the slow-service case.
  CurlNet net{CurlNetOptions{.connectTimeoutMs = 2000, .totalTimeoutMs = 500, .maxReplyBytes = 1 << 20, .caFile = {}}};
  ScoreClient client{net, ScoreClientConfig{service.root(), FakeScoreService::kKey, FakeScoreService::kGame}};
  std::vector<ScoreReply> replies;
};

TEST_F(ScoreClientTest, SendsEachMethodWithItsExactBody) {
  // One at a time: the server sees concurrent requests in no fixed order.
  client.createPlayer("ann", "pw", Guard(), record());
  settle();
  client.getBestScores("score", "desc", "25", Guard(), record());
  settle();
  client.getPlayerField("ann", "rank", Guard(), record());
  settle();
  client.createScore("ann", 5400, Guard(), record());
  settle();
  // A score of 0 is a value and is sent, unlike the empty user name further down, which is left
  // out.
  client.createScore("ann", 0, Guard(), record());
  settle();
  const auto got = service.received();
  // Stops here on a wrong count, as the loop below indexes the five expected rows by the received
  // ones.
  ASSERT_EQ(got.size(), 5u);
  const std::pair<const char*, std::string> expected[] = {
      {"/createPlayer", kCommon + "username=ann&password=pw&"},
      {"/getBestScores", kCommon + "order_by=score&order=desc&limit=25&"},
      {"/getPlayerField", kCommon + "username=ann&field=rank&"},
      {"/createScore", kCommon + "username=ann&score=5400&"},
      {"/createScore", kCommon + "username=ann&score=0&"},
  };
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(got[i].target, expected[i].first);
    // The whole body is compared, so field order and the '&' after the last field are part of what
    // is checked.
    EXPECT_EQ(got[i].body, expected[i].second);
    EXPECT_EQ(got[i].contentType, "application/x-www-form-urlencoded");
  }
  // An empty user name is a field without a value: not sent.
  client.createPlayer("", "pw", Guard(), record());
  settle();
  EXPECT_EQ(service.received().back().body, kCommon + "password=pw&");
}

TEST_F(ScoreClientTest, AnOddUserNameArrivesIntactAndRoundTrips) {
  // Holds characters with a meaning of their own in a form body (&, =, %, + and the space) as well
  // as non-ASCII letters; unescaped, the name would be split or changed.
  const std::string odd = "Zoë & Åsa = 100% sure+";
  client.createPlayer(odd, "secret", Guard(), record());
  settle();
  client.createPlayer("bob", "b", Guard(), record());
  settle();
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_TRUE(replies[0].ok);
  EXPECT_EQ(replies[0].text, "Player created");
  EXPECT_EQ(service.field(0, "username"), odd);
  replies.clear();

  // The lower score goes first, so the list order below has to come from the scores and not from
  // arrival.
  client.createScore("bob", 800, Guard(), record());
  settle();
  client.createScore(odd, 1200, Guard(), record());
  settle();
  EXPECT_EQ(replies.size(), 2u);
  replies.clear();

  client.getBestScores("score", "desc", "25", Guard(), record());
  settle();
  ScoreReply top = only();
  ASSERT_TRUE(top.ok);
  ASSERT_EQ(top.entries.size(), 2u);
  EXPECT_EQ(top.entries[0].username, odd);
  EXPECT_EQ(top.entries[0].score, "1200");
  EXPECT_EQ(top.entries[1].username, "bob");

  client.getPlayerField(odd, "rank", Guard(), record());
  settle();
  ScoreReply rank = only();
  EXPECT_TRUE(rank.ok);
  // 1200 beats bob's 800, so the rank is 1; the reply carries the number as text and the field's
  // name beside it.
  EXPECT_EQ(rank.text, "1");
  EXPECT_EQ(rank.name, "rank");
  client.getPlayerField(odd, "best_score", Guard(), record());
  settle();
  EXPECT_EQ(only().text, "1200");

  client.createPlayer(odd, "again", Guard(), record());
  settle();
  ScoreReply taken = only();
  EXPECT_FALSE(taken.ok);
  EXPECT_EQ(taken.text, "Username already exists");
}

TEST_F(ScoreClientTest, FailuresGiveNetworkErrorTheErrorTextOrNothingAndAreNotRetried) {
  struct Row {
    const char* name;
    Mode mode;
    // False where the reply is unreadable: the completion is then never called, and the caller
    // gets no error text either.
    bool completes;
    const char* text;
  };
  const Row rows[] = {
      {"reply with error", Mode::error, true, "Service down for maintenance"},
      {"garbage", Mode::garbage, false, ""},
      {"empty body", Mode::empty, false, ""},
      {"slower than the time-out", Mode::slow, true, "Network error!"},
  };
  // Runs across all rows because the service keeps every request it has received; a retry would
  // push its count ahead of this one.
  std::size_t sent = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    service.setMode(row.mode);
    client.getPlayerField("ann", "rank", Guard(), record());
    settle();
    EXPECT_EQ(service.received().size(), ++sent) << "one request, no retry";
    ASSERT_EQ(replies.size(), row.completes ? 1u : 0u);
    if (!row.completes) continue;
    EXPECT_FALSE(replies[0].ok);
    EXPECT_EQ(replies[0].text, row.text);
    replies.clear();
  }
}

TEST_F(ScoreClientTest, ClosedConnectionAndNoServerAreNetworkErrors) {
  testing::HangUpListener hangUp;
  std::string nobody;
  {
    // Lives only to obtain an address: once the block ends nobody listens there, which gives the
    // no-server case.
    testing::HangUpListener gone;
    nobody = gone.root();
  }
  for (const std::string& root : {hangUp.root(), nobody}) {
    SCOPED_TRACE(root);
    ScoreClient c(net, ScoreClientConfig{root, FakeScoreService::kKey, FakeScoreService::kGame});
    c.createScore("ann", 200, Guard(), record());
    settle();
    ScoreReply r = only();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.text, "Network error!");
  }
  // The hang-up listener saw one connection, so a dropped connection is not tried again.
  EXPECT_EQ(hangUp.accepted(), 1);
}

TEST_F(ScoreClientTest, WithoutRootKeyOrGameIdNothingIsSent) {
  Settings settings;
  settings.apiRoot = service.root();
  settings.apiKey = FakeScoreService::kKey;
  settings.gameId = FakeScoreService::kGame;
  // Blanks one setting per round through a pointer to member, leaving the other two valid, so each
  // is shown to be required by itself.
  for (std::string Settings::*missing : {&Settings::apiRoot, &Settings::apiKey, &Settings::gameId}) {
    Settings s = settings;
    (s.*missing).clear();
    ScoreClient c(net, s);
    c.createPlayer("ann", "pw", Guard(), record());
    // Even a failure known at once is not reported from inside the call; it arrives with the next
    // delivery, like any other reply.
    EXPECT_TRUE(replies.empty());
    settle();
    ScoreReply r = only();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.text, "Network error!");
  }
  EXPECT_TRUE(service.received().empty());
}

TEST_F(ScoreClientTest, NoCompletionOnceTheCallerOrTheClientIsGone) {
  {
    // Dies at the closing brace, before anything is delivered, so its guard no longer lets the
    // completion through.
    Lifetime popUp;
    client.getBestScores("score", "desc", "25", popUp.guard(), record());
  }
  auto shortLived = std::make_unique<ScoreClient>(
      net, ScoreClientConfig{service.root(), FakeScoreService::kKey, FakeScoreService::kGame});
  // The empty guard names no owner, so here it is the client's own end that must drop the
  // completion.
  shortLived->createScore("ann", 200, Guard(), record());
  shortLived.reset();
  settle();
  // Both requests still went out: losing the owner drops the reply, not the request.
  EXPECT_EQ(service.received().size(), 2u);
  EXPECT_TRUE(replies.empty());
}

}  // namespace
}  // namespace grib
