/*
 * Turns one JSON reply into a ScoreReply in two stages: parse builds the document within a depth
 * limit, then decode picks the outcome from the reply's members and the method. The helpers below
 * decode read loosely, giving empty text or null for absent parts, so only parse and decode refuse
 * a reply. No state is kept between calls.
 */
#include "shell/score_reply.hpp"

#include <nlohmann/json.hpp>

namespace grib {

namespace {

// Keeps the service's member order, so "the first member" means what the service sent first.
using Json = nlohmann::ordered_json;

// Deeper documents are refused before they are built: nothing here needs more than a few levels.
constexpr int kMaxDepth = 32;

std::optional<Json> parse(std::string_view body) {
  bool tooDeep = false;
  // Once the limit is passed the callback refuses every later event, so nothing more is kept. The
  // flag is needed because a document dropped by the callback comes back as null, which
  // createScore would otherwise accept as a value.
  Json::parser_callback_t limit = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  Json doc = Json::parse(body.begin(), body.end(), limit, /*allow_exceptions=*/false);
  if (tooDeep || doc.is_discarded()) return std::nullopt;
  return doc;
}

// A string loses its quotes, while anything else becomes compact JSON: "ab" gives ab, 800 gives
// 800, null gives null.
std::string textOf(const Json& v) {
  if (v.is_string()) return v.get<std::string>();
  return v.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json firstOf(const Json& v) {
  if (v.is_array()) return v.empty() ? Json() : v.front();
  if (v.is_object()) return v.empty() ? Json() : v.begin().value();
  return v;
}

// A missing or mistyped level gives empty text, so entriesOf still adds the entry and the later
// ones keep their places.
std::string memberText(const Json& owner, const char* object, const char* field) {
  if (!owner.is_object()) return {};
  const auto o = owner.find(object);
  if (o == owner.end() || !o->is_object()) return {};
  const auto f = o->find(field);
  return f == o->end() ? std::string() : textOf(*f);
}

std::vector<TopEntry> entriesOf(const Json& list) {
  std::vector<TopEntry> entries;
  if (!list.is_array()) return entries;
  entries.reserve(list.size());
  for (const Json& e : list)
    entries.push_back(TopEntry{memberText(e, "Player", "username"), memberText(e, "Score", "score")});
  return entries;
}

// For getBestScores, {"success":[[a,b]]} arrives here as [a,b] and gives two entries.
std::optional<ScoreReply> success(ScoreMethod method, const Json& value) {
  ScoreReply r;
  r.ok = true;
  if (method == ScoreMethod::getBestScores) {
    r.entries = entriesOf(value);
  } else {
    r.text = textOf(value);
    if (method == ScoreMethod::getPlayerField) r.name = "success";
  }
  return r;
}

std::optional<ScoreReply> decode(ScoreMethod method, const Json& doc) {
  if (doc.is_object()) {
    // `error` is tested first, so it wins over a `success` in the same object, even when its value
    // is null.
    if (const auto e = doc.find("error"); e != doc.end()) return ScoreReply{false, textOf(*e), {}, {}};
    if (const auto s = doc.find("success"); s != doc.end()) return success(method, firstOf(*s));
  }
  switch (method) {
    case ScoreMethod::getBestScores:
      if (doc.is_array()) return ScoreReply{true, {}, {}, entriesOf(doc)};
      return std::nullopt;
    case ScoreMethod::getPlayerField:
      // With several members nothing tells which one is the value. {"score":"800"} gives text 800
      // and name score.
      if (doc.is_object() && doc.size() == 1)
        return ScoreReply{true, textOf(doc.begin().value()), doc.begin().key(), {}};
      return std::nullopt;
    case ScoreMethod::createScore:
      return ScoreReply{true, textOf(doc), {}, {}};
    case ScoreMethod::createPlayer:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::string_view methodName(ScoreMethod method) {
  switch (method) {
    case ScoreMethod::createPlayer: return "createPlayer";
    case ScoreMethod::getBestScores: return "getBestScores";
    case ScoreMethod::getPlayerField: return "getPlayerField";
    case ScoreMethod::createScore: return "createScore";
  }
  return {};
}

ScoreReply networkError() { return ScoreReply{false, "Network error!", {}, {}}; }

std::optional<ScoreReply> decodeScoreReply(ScoreMethod method, std::string_view body) {
  try {
    const auto doc = parse(body);
    if (!doc) return std::nullopt;
    return decode(method, *doc);
  } catch (...) {
    // A reply the client cannot read reaches no completion, whatever went wrong reading it.
    return std::nullopt;
  }
}

}  // namespace grib
