// libFuzzer target: any reply text, for any method, decodes without a crash and keeps its promises.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/score_reply.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the method; the rest is the reply.
  const auto method = static_cast<grib::ScoreMethod>(data[0] % 4);
  const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto reply = grib::decodeScoreReply(method, body);
  if (!reply) return 0;
  if (!reply->entries.empty() && (method != grib::ScoreMethod::getBestScores || !reply->ok)) __builtin_trap();
  if (!reply->name.empty() && method != grib::ScoreMethod::getPlayerField) __builtin_trap();
  if (body.find_first_not_of(" \t\r\n") == std::string_view::npos) __builtin_trap();  // empty never completes
  return 0;
}
