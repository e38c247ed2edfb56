// Reading the service's replies: error and success objects, each method's own shape, and what is unreadable.
#include <gtest/gtest.h>

#include "shell/score_reply.hpp"

namespace grib {
namespace {

using M = ScoreMethod;

// Feeds raw reply bodies to decodeScoreReply and checks what comes out for each method. An
// unreadable body gives no value at all, which is different from a reply that was read and reports
// an error with ok false. In the table, a row that does not complete ends at that check, so its
// ok, text and field name are never compared. The top list and the malformed extremes have tests
// of their own.
struct Row {
  const char* name;
  M method;
  const char* body;
  bool completes;
  bool ok;
  const char* text;
  const char* fieldName;
};

// The rows pin down the rules: an error beats a success beside it, values that are not text become
// their JSON text (7 gives "7"), and a list or object under success yields its first member in
// document order, so "z" comes before "a". A score reply without success is accepted with its
// whole body as text, while the same lack makes a player reply unreadable.
const Row kRows[] = {
    {"error wins for every method", M::getBestScores, R"({"error":"Bad key","success":[1]})", true, false, "Bad key", ""},
    {"error that is not text", M::createPlayer, R"({"error":{"code":7}})", true, false, R"({"code":7})", ""},
    {"created player", M::createPlayer, R"({"success":["Player created", 5]})", true, true, "Player created", ""},
    {"success value that is an object's first member", M::createPlayer, R"({"success":{"z":"first","a":"second"}})", true, true, "first", ""},
    {"success that is a bare value", M::createPlayer, R"({"success":true})", true, true, "true", ""},
    {"player reply without success", M::createPlayer, R"({"id":3})", false, false, "", ""},
    {"rank", M::getPlayerField, R"({"rank":7})", true, true, "7", "rank"},
    {"best score as text", M::getPlayerField, R"({"best_score":"800"})", true, true, "800", "best_score"},
    {"field reply with two members", M::getPlayerField, R"({"rank":7,"x":1})", false, false, "", ""},
    {"field reply that is a list", M::getPlayerField, R"([7])", false, false, "", ""},
    {"score reply", M::createScore, R"({"success":[true]})", true, true, "true", ""},
    {"score reply of another shape", M::createScore, R"({"saved":1})", true, true, R"({"saved":1})", ""},
    {"top list that is an object", M::getBestScores, R"({"players":[]})", false, false, "", ""},
    {"empty", M::createScore, "", false, false, "", ""},
    {"blanks", M::getPlayerField, " \n ", false, false, "", ""},
    {"html", M::createPlayer, "<html>502</html>", false, false, "", ""},
    {"cut short", M::getBestScores, R"([{"Player":{"username":"ann"})", false, false, "", ""},
    {"two documents", M::createScore, R"({"success":[1]} {})", false, false, "", ""},
};

TEST(ScoreReply, DecodesEachShape) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const auto r = decodeScoreReply(row.method, row.body);
    // Must agree before the reply is opened; the next line then leaves the unreadable rows.
    ASSERT_EQ(r.has_value(), row.completes);
    if (!r) continue;
    EXPECT_EQ(r->ok, row.ok);
    EXPECT_EQ(r->text, row.text);
    EXPECT_EQ(r->name, row.fieldName);
  }
}

TEST(ScoreReply, TopListKeepsServiceOrderAndToleratesOddEntries) {
  const auto r = decodeScoreReply(M::getBestScores, R"([
      {"Player":{"username":"ann","id":1},"Score":{"score":"1200"}},
      {"Score":{"score":800},"Player":{"username":"Zoë & Bo"}},
      42,
      {"Player":"bob","Score":{"score":600.5}}])");
  ASSERT_TRUE(r && r->ok);
  // The bare 42 still takes a place as an empty entry, so later entries keep their position in the
  // list.
  ASSERT_EQ(r->entries.size(), 4u);
  EXPECT_EQ(r->entries[0].username, "ann");
  EXPECT_EQ(r->entries[0].score, "1200");
  EXPECT_EQ(r->entries[1].username, "Zoë & Bo");
  EXPECT_EQ(r->entries[1].score, "800");
  EXPECT_EQ(r->entries[2].username, "");
  // "Player" is a plain string here, so no name can be read from it, yet the score beside it is
  // kept.
  EXPECT_EQ(r->entries[3].username, "");
  EXPECT_EQ(r->entries[3].score, "600.5");

  // The list may also come under success, one level deeper: the first member of success is then
  // the list of entries.
  const auto wrapped = decodeScoreReply(M::getBestScores, R"({"success":[[{"Player":{"username":"cy"},"Score":{"score":"5"}}]]})");
  ASSERT_TRUE(wrapped && wrapped->ok);
  ASSERT_EQ(wrapped->entries.size(), 1u);
  EXPECT_EQ(wrapped->entries[0].username, "cy");
}

TEST(ScoreReply, DeepOrInvalidDocumentsAreUnreadable) {
  // The brackets are balanced, so it is the depth of 100000 that makes this unreadable.
  EXPECT_FALSE(decodeScoreReply(M::createScore, std::string(100000, '[') + std::string(100000, ']')));
  // The bytes ff and fe never occur in valid UTF-8, so the text fails although its structure is
  // sound.
  EXPECT_FALSE(decodeScoreReply(M::createScore, "{\"success\":[\"\xff\xfe\"]}"));
}

}  // namespace
}  // namespace grib
