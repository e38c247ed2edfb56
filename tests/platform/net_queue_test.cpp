// Completions of posts run only when the engine asks for them, in reply order, and only for live owners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/recording_net.hpp"

namespace grib {
namespace {

PostRequest to(const std::string& url) { return PostRequest{url, "a=1&"}; }

TEST(NetQueue, CompletionsWaitForDeliverReadyAndComeInReplyOrder) {
  RecordingNet net;
  std::vector<std::string> got;
  for (const char* name : {"first", "second", "third"})
    net.post(to(std::string("http://h/") + name), Guard(),
             [&got, name](const HttpReply& r) { got.push_back(std::string(name) + ":" + r.body); });
  ASSERT_EQ(net.sent().size(), 3u);
  EXPECT_EQ(net.inFlight(), 3u);

  // The number is the request's place in sending order. Answering the third before the first shows
  // that completions follow the replies.
  net.reply(2, "c");
  net.reply(0, "a");
  EXPECT_TRUE(got.empty()) << "nothing may run outside deliverReady";
  // Two of the three are answered, and they leave the count at once, before their completions run.
  EXPECT_EQ(net.inFlight(), 1u);

  net.deliverReady();
  EXPECT_EQ(got, (std::vector<std::string>{"third:c", "first:a"}));

  net.reply(0, "again");  // a request is answered once
  // A failed request still completes, with an empty body, hence "second:" below. The second
  // deliverReady finds nothing left to run.
  net.fail(1);
  net.deliverReady();
  net.deliverReady();
  EXPECT_EQ(got, (std::vector<std::string>{"third:c", "first:a", "second:"}));
  EXPECT_EQ(net.inFlight(), 0u);
}

TEST(NetQueue, ReplyForADeadOwnerIsDropped) {
  RecordingNet net;
  int ran = 0;
  {
    // The owner dies at the end of this block, before its reply arrives, so the guard must stop
    // the completion.
    Lifetime owner;
    net.post(to("http://h/x"), owner.guard(), [&ran](const HttpReply&) { ++ran; });
  }
  Lifetime living;
  net.post(to("http://h/y"), living.guard(), [&ran](const HttpReply&) { ran += 10; });
  net.reply(0, "late");
  net.reply(1, "fine");
  net.deliverReady();
  // The two completions add different amounts: 11 would mean that both ran, and 1 that the wrong
  // one did.
  EXPECT_EQ(ran, 10);
}

TEST(NetQueue, ACompletionMayPostAgainAndThatReplyWaitsForTheNextStep) {
  RecordingNet net;
  std::vector<std::string> got;
  net.post(to("http://h/a"), Guard(), [&](const HttpReply& r) {
    got.push_back(r.body);
    net.post(to("http://h/b"), Guard(), [&](const HttpReply& r2) { got.push_back(r2.body); });
    // The nested post is the second one sent, so its number is 1. It is answered while
    // deliverReady is still running, and must wait for the next call; otherwise completions that
    // keep posting could hold a single step forever.
    net.reply(1, "b");
  });
  net.reply(0, "a");
  net.deliverReady();
  EXPECT_EQ(got, (std::vector<std::string>{"a"}));
  net.deliverReady();
  EXPECT_EQ(got, (std::vector<std::string>{"a", "b"}));
}

TEST(NetQueue, EmptyUrlFailsWithoutTrafficButStillInsideDeliverReady) {
  RecordingNet net;
  std::vector<HttpReply> got;
  net.post(PostRequest{"", "secret=1&"}, Guard(), [&](const HttpReply& r) { got.push_back(r); });
  // Nothing is sent, yet the failure is not reported from within post() either: the caller sees it
  // at the same point as any other completion.
  EXPECT_TRUE(net.sent().empty());
  EXPECT_TRUE(got.empty());
  net.deliverReady();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_FALSE(got[0].delivered);
}

}  // namespace
}  // namespace grib
