// A registration's password goes into the request body and nowhere else: not the url, a console line or a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fake_score_service.hpp"
#include "platform/curl_net.hpp"
#include "shell/score_client.hpp"
#include "shell/top.hpp"

namespace grib {
namespace {

namespace fs = std::filesystem;
using testing::FakeScoreService;

// Sends four registrations through the real ScoreClient and CurlNet to loopback listeners:
// accepted, refused, unanswered and failed. It then searches the console lines and the documents
// folder for the password, and checks that the requests the service received carry it as a form
// field. The documents folder is shared state of top, so it is set before the first registration
// and reset before the folder is deleted.
const std::string kPassword = "Tr0ub4dor&3=correct horse";

// What the registration form does with the reply: print both values, store the name on success.
void registerOnce(ScoreClient& client, Net& net, Console& console, const std::string& name) {
  client.createPlayer(name, kPassword, Guard(), [&console, name](const ScoreReply& r) {
    console.print(r.ok ? "true" : "false");
    console.print(r.text);
    if (r.ok) {
      top::updateFile("uname.txt", name);
      top::updateFile("registration.txt", 1);
    }
  });
  // Wait for the transfer first, then hand its reply over, so both lines are printed before the
  // next registration starts.
  net.waitIdle();
  net.deliverReady();
}

TEST(Password, NeverLeavesTheRequestBody) {
  // The process id keeps test programs running side by side out of each other's folder.
  const fs::path docs = fs::temp_directory_path() / ("grib-password-" + std::to_string(::getpid()));
  fs::remove_all(docs);
  fs::create_directories(docs);
  top::setDocumentsFolder(docs);

  FakeScoreService service;
  testing::HangUpListener hangUp;
  CurlNet net(CurlNetOptions{.connectTimeoutMs = 2000, .totalTimeoutMs = 500, .maxReplyBytes = 1 << 20, .caFile = {}});
  ScoreClient client(net, ScoreClientConfig{service.root(), FakeScoreService::kKey, FakeScoreService::kGame});
  ScoreClient deadEnd(net, ScoreClientConfig{hangUp.root(), FakeScoreService::kKey, FakeScoreService::kGame});
  RecordingConsole console;

  registerOnce(client, net, console, "ann");      // accepted
  registerOnce(client, net, console, "ann");      // refused: taken
  registerOnce(deadEnd, net, console, "bob");     // no reply at all
  service.setMode(FakeScoreService::Mode::error);
  registerOnce(client, net, console, "cy");       // service error
  // Four registrations print two lines each, also when no reply came.
  ASSERT_EQ(console.lines().size(), 8u);
  EXPECT_EQ(console.lines()[0], "true");
  EXPECT_EQ(top::getText("uname.txt"), "ann");

  // Searching for the leading letters and digits finds the password even where its later
  // punctuation was escaped.
  for (const auto& line : console.lines()) EXPECT_EQ(line.find("Tr0ub4dor"), std::string::npos) << line;
  for (const auto& entry : fs::recursive_directory_iterator(docs)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str().find("Tr0ub4dor"), std::string::npos) << entry.path();
  }
  const auto received = service.received();
  // Three, not four: bob's request went to the listener that hangs up.
  ASSERT_EQ(received.size(), 3u);
  for (std::size_t i = 0; i < received.size(); ++i) {
    EXPECT_EQ(received[i].target, "/createPlayer");
    EXPECT_EQ(service.field(i, "password"), kPassword);
  }

  top::setDocumentsFolder({});
  fs::remove_all(docs);
}

}  // namespace
}  // namespace grib
