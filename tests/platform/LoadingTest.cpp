/*
 * Checks loading through the driver's real transport: files from the content folder, web requests
 * against a local server, and links handed to the desktop. The fixture places the content folder
 * before it starts the driver, then turns each callback-based request into a plain call by running
 * frames until the answer comes.
 */
#include <gmock/gmock.h>

#include "platform/io/CurlTransport.h"
#include "platform/io/Desktop.h"
#include "platform/io/Files.h"
#include "support/Driver.h"
#include "support/LoopbackServer.h"

namespace velmora {
namespace {

struct LoadingTest : testing::Test, Driver {
  LoadingTest() {
    // The content folder lies inside the data folder, so a file placed directly in the latter is
    // just one step outside.
    options.profile.contentDir = options.profile.dataDir / "content";
    start();
  }

  // Holds each request to two rules: the handler is not called before the request returns, and the
  // transport is idle once the answer is in. There is no limit on the frames it waits.
  Response await(const std::function<void(const ResponseHandler&)>& ask) {
    std::optional<Response> answer;
    ask({UNOWNED, [&](const Response& response) { answer = response; }});
    EXPECT_FALSE(answer) << "answered inside the call";
    while (!answer) frames(1);
    EXPECT_FALSE(service<HttpTransport>().busy());
    return *answer;
  }
  Response get(const std::string& url) {
    return await([&](const auto& handler) { fetch(url, handler); });
  }
  Response send(const HttpRequest& request) {
    return await([&](const auto& handler) { service<HttpTransport>().send(request, handler); });
  }
};

TEST(EncodingTest, MatchesThePublishedVectors) {
  EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(base64("fooba"), "Zm9vYmE=");
}

TEST_F(LoadingTest, FilesComeOnlyFromTheContentFolder) {
  replaceFile(options.profile.contentDir / "config/a.txt", "inside");
  replaceFile(options.profile.dataDir / "b.txt", "outside");
  EXPECT_EQ(get("config/a.txt").body, "inside");
  const std::string outside = options.profile.dataDir / "b.txt";
  // The absolute path, the file address and the path through ".." all lead to b.txt, which exists,
  // so a missing file cannot explain the failure. The last one names a folder.
  for (const std::string& url :
       {outside, "file://" + outside, std::string("config/../../b.txt"), std::string("config")}) {
    EXPECT_FALSE(get(url).ok()) << url;
    // The rule must hold for the transport itself too, not just for fetch.
    EXPECT_FALSE(send({.url = url}).ok()) << url;
  }
}

TEST_F(LoadingTest, PostsFormsAndFailsOnErrorsAndOversizedReplies) {
  const LoopbackServer server([](const LoopbackServer::Received& request) -> LoopbackServer::Answer {
    // One byte over the limit is enough to fail.
    if (request.path == "/huge") return {.body = std::string(CurlTransport::MAX_REPLY_BYTES + 1, 'x')};
    // Echoes the method and the body, so a test can read from the reply what was sent.
    return {.status = request.path == "/missing" ? 404 : 200, .body = request.method + " " + request.body};
  });
  EXPECT_EQ(get(server.url() + "/a").body, "GET ");
  // A form turns the request into a POST without naming the method. The space becomes %20, the one
  // Chinese character its three UTF-8 bytes, and an empty value still keeps its "t=".
  EXPECT_EQ(send({.url = server.url() + "/a", .form = Form{{"s", "a b&c=家+"}, {"t", ""}}}).body,
            "POST s=a%20b%26c%3D%E5%AE%B6%2B&t=");
  for (const std::string& url :
       {server.url() + "/huge", server.url() + "/missing", std::string("http://127.0.0.1:1/")}) {
    EXPECT_EQ(get(url).outcome, Response::Outcome::IO_ERROR) << url;
  }
}

TEST_F(LoadingTest, OnlyWebLinksAreOpened) {
  auto& desktop = service<Desktop>();
  // Of the four, just the https address gets through, with its semicolon unchanged.
  for (const auto* url : {"file:///etc/passwd", "--help", "", "https://example.org/a;b"}) desktop.openLink(url);
  EXPECT_THAT(desktop.openedLinks(), testing::ElementsAre("https://example.org/a;b"));
}

}  // namespace
}  // namespace velmora
