// Where a request ends in a connection's bytes, and what path it names: the
// listener's framing on its own, and beside the router it hands requests to.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/listener/RequestFraming.h"
#include "platform/listener/testing/RawTlsClient.h"
#include "testing/HttpsPeer.h"

using platform::listener::testing::RawTlsClient;
using platform::listener::testing::StatusOf;

TEST(RequestFraming, FindsWhereEachRequestEnds) {
  struct Case {
    const char* name;
    std::string bytes;
    platform::listener::HeadStatus status;
    std::string path;
    uint64_t length;
    bool chunked;
  };
  using S = platform::listener::HeadStatus;
  const Case cases[] = {
      {"no body", "GET /ping?x=1 HTTP/1.1\r\nHost: a\r\n\r\n", S::Complete, "/ping", 0, false},
      {"length, any case", "POST /e HTTP/1.1\r\ncontent-LENGTH:  12 \r\n\r\n", S::Complete, "/e", 12, false},
      {"chunked", "POST /e HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n", S::Complete, "/e", 0, true},
      {"decoded path", "POST /big%2Fecho HTTP/1.1\r\n\r\n", S::Complete, "/big/echo", 0, false},
      {"%u escapes", "POST /down%u006Coad%u0064ata HTTP/1.1\r\n\r\n", S::Complete, "/downloaddata", 0, false},
      {"same length twice", "POST /e HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 3\r\n\r\n", S::Complete,
       "/e", 3, false},
      {"head not finished", "POST /e HTTP/1.1\r\nContent-Length: 3\r\n", S::NeedMore, "", 0, false},
      {"two lengths", "POST /e HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\n", S::Malformed, "",
       0, false},
      {"length not a number", "POST /e HTTP/1.1\r\nContent-Length: 1%30\r\n\r\n", S::Malformed, "", 0, false},
      {"negative length", "POST /e HTTP/1.1\r\nContent-Length: -1\r\n\r\n", S::Malformed, "", 0, false},
      {"both framings",
       "POST /e HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: "
       "chunked\r\n\r\n",
       S::Malformed, "", 0, false},
      {"other coding", "POST /e HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n", S::UnknownEncoding, "",
       0, false},
      {"no target", "GARBAGE\r\n\r\n", S::Malformed, "", 0, false},
      {"head too long", "GET /" + std::string(300, 'a'), S::TooLarge, "", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::listener::RequestHead head;
    ASSERT_EQ(platform::listener::ParseRequestHead(c.bytes, 256, &head), c.status);
    if (c.status != S::Complete) continue;
    EXPECT_EQ(head.path, c.path);
    EXPECT_EQ(head.contentLength, c.length);
    EXPECT_EQ(head.chunked, c.chunked);
    EXPECT_EQ(head.headBytes, c.bytes.size());
  }
}

// Any content coding is refused on the head, however it is spelt; identity
// alone is none.
TEST(RequestFraming, RefusesEveryContentCoding) {
  using S = platform::listener::HeadStatus;
  struct Case {
    const char* lines;
    S status;
  };
  const Case cases[] = {
      {"Content-Encoding: gzip", S::ContentCoded},
      {"content-encoding:deflate", S::ContentCoded},
      {"Content-Encoding: GZIP", S::ContentCoded},
      {"Content-Encoding: x-gzip", S::ContentCoded},
      {"Content-Encoding: \tbr ", S::ContentCoded},
      {"Content-Encoding: %67zip", S::ContentCoded},
      {"Content-Encoding: gzip, identity", S::ContentCoded},
      {"Content-Encoding: identity,,gzip", S::ContentCoded},
      {"Content-Encoding: identity\r\nContent-Encoding: gzip", S::ContentCoded},
      {"Content-Encoding: gzip\r\nContent-Encoding: identity", S::ContentCoded},
      {"Content-Encoding: gzip\n", S::ContentCoded},  // a line the server would skip: refused all the same
      {"Content-Encoding: identity, IDENTITY", S::Complete},
      {"Content-Encoding: ", S::Complete},
      {"X-Content-Encoding: gzip", S::Complete},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    const std::string bytes = std::string("POST /e HTTP/1.1\r\nContent-Length: 2\r\n") + c.lines + "\r\n\r\n";
    platform::listener::RequestHead head;
    EXPECT_EQ(platform::listener::ParseRequestHead(bytes, 256, &head), c.status);
  }
}

TEST(RequestFraming, FollowsChunksAsTheyArrive) {
  using S = platform::listener::ChunkScanner::Status;
  const std::string body = "4\r\nabcd\r\n3;ext=1\r\nefg\r\n0\r\n\r\nGET /next";
  platform::listener::ChunkScanner scanner;
  // Byte by byte: every prefix short of the end needs more.
  for (size_t n = 0; n < 28; ++n)
    ASSERT_EQ(scanner.Scan(std::string_view(body).substr(0, n), 100), S::NeedMore) << n;
  ASSERT_EQ(scanner.Scan(body, 100), S::Complete);
  EXPECT_EQ(scanner.End(), 28u);

  struct Case {
    const char* name;
    std::string body;
    uint64_t limit;
    S status;
  };
  const Case cases[] = {
      {"past the limit", "8\r\n12345678\r\n", 7, S::TooLarge},
      {"declared past the limit", "FFFFFFFF\r\n", 1000, S::TooLarge},
      {"no size", "\r\nab\r\n", 100, S::Malformed},
      {"signed size", "+4\r\nabcd\r\n", 100, S::Malformed},
      {"data not closed", "2\r\nabXY", 100, S::Malformed},
      {"trailer fields", "0\r\nX-A: 1\r\n\r\n", 100, S::Malformed},
      {"endless size line", std::string(2000, '0'), 100, S::Malformed},
  };
  std::string padded;
  for (int i = 0; i < 9; ++i) padded += "1;" + std::string(500, 'x') + "\r\na\r\n";
  EXPECT_EQ(platform::listener::ChunkScanner().Scan(padded, 10), S::TooLarge) << "framing far past the body";

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::listener::ChunkScanner().Scan(c.body, c.limit), c.status);
  }
}

// The listener and the router read one path from a request line, or the
// listener refuses the line: the limits, the answers expected and the routes go
// by the same path however it is spelt. The router answers each path it routes
// on with that path; /limited/ takes bodies of 16 bytes at most.
TEST(RequestFraming, TheListenerAndTheRouterReadOnePath) {
  qtv::testing::HttpsPeer peer;
  const auto echo = [](const httplib::Request& req, httplib::Response& res) {
    res.set_content("[" + req.path + "]", "text/plain");
  };
  peer.Http().Get(".*", echo);
  peer.Http().Post(".*", echo);
  peer.SetBodyLimit("/limited/", 16);
  ASSERT_TRUE(peer.Start());
  auto ask = [&](const std::string& request) {
    RawTlsClient client;
    if (!client.Connect("127.0.0.1", peer.Port()) || !client.Handshake() || !client.Send(request))
      return std::string();
    return client.ReadAnswer(10000);
  };

  const struct {
    std::string line;
    const char* path;  // null: refused
  } cases[] = {
      {"GET /downloaddata HTTP/1.1", "/downloaddata"},
      {"GET /%u0064ownloaddata HTTP/1.1", "/downloaddata"},
      {"GET /down%u006Coad%u0064ata?sid=1 HTTP/1.1", "/downloaddata"},
      {"GET /%64own%6coaddata HTTP/1.1", "/downloaddata"},
      {"GET /down%uD800loaddata HTTP/1.1", "/downloaddata"},  // a lone surrogate decodes to nothing
      {"GET /%u0025u0064 HTTP/1.1", "/%u0064"},               // decoded once
      {"GET /a%3Fb HTTP/1.1", "/a?b"},
      {"GET /a?? HTTP/1.1", "/a"},
      {" GET /a  HTTP/1.1", "/a"},
      {"GET  /downloaddata HTTP/1.1", nullptr},   // the router skips the empty part
      {"GET ?/downloaddata HTTP/1.1", nullptr},   // ... and the empty path before '?'
      {"GET /downloaddata\t HTTP/1.1", nullptr},  // ... and trims tabs
      {"GET \t/downloaddata HTTP/1.1", nullptr},
      {"GET\t /downloaddata HTTP/1.1", nullptr},
      {"GET /downloaddata#x HTTP/1.1", nullptr},  // ... and cuts at '#'
      {"GET #/downloaddata HTTP/1.1", nullptr},
      {"GET /down\x01loaddata HTTP/1.1", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string request = c.line + "\r\nHost: a\r\n\r\n";
    platform::listener::RequestHead head;
    const auto status = platform::listener::ParseRequestHead(request, 1024, &head);
    const std::string answer = ask(request);
    if (!c.path) {
      EXPECT_EQ(status, platform::listener::HeadStatus::Malformed);
      EXPECT_EQ(StatusOf(answer), 400);
      continue;
    }
    ASSERT_EQ(status, platform::listener::HeadStatus::Complete);
    EXPECT_EQ(head.path, c.path);
    EXPECT_EQ(StatusOf(answer), 200);
    EXPECT_NE(answer.find(std::string("[") + c.path + "]"), std::string::npos) << answer;
  }

  // A limit holds for every spelling of its path.
  for (const char* path : {"/limited/x", "/%u006cimited/x", "/limit%u0065d/x", "/%6cimited/x"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(StatusOf(ask(std::string("POST ") + path + " HTTP/1.1\r\nContent-Length: 17\r\n\r\n" +
                           std::string(17, 'b'))),
              413);
  }
}

// The same bytes get the same verdict however the reads split them: chunk-size
// lines of the longest length taken and one byte longer, each body in one read,
// split in two at every byte, and a byte at a time. A line of the longest
// length used to be refused when a read ended between its CR and LF.
TEST(RequestFraming, AChunkedBodyIsJudgedTheSameHoweverItIsSplit) {
  using S = platform::listener::ChunkScanner::Status;
  const std::string longest = "1;" + std::string(1022, 'x');  // 1,024 bytes
  const struct {
    const char* name;
    std::string body;
    S status;
  } cases[] = {
      {"a size line of the longest length", longest + "\r\na\r\n0\r\n\r\n", S::Complete},
      {"a byte longer", longest + "x\r\na\r\n0\r\n\r\n", S::Malformed},
      {"a byte longer, a CR", longest + "\rx\r\na\r\n0\r\n\r\n", S::Malformed},
      {"the longest with its CR doubled", longest + "\r\r\na\r\n0\r\n\r\n", S::Malformed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto inReads = [&](const std::vector<size_t>& ends) {
      platform::listener::ChunkScanner scanner;
      for (size_t end : ends)
        if (const S status = scanner.Scan(std::string_view(c.body).substr(0, end), 100);
            status != S::NeedMore)
          return status;
      return S::NeedMore;
    };
    EXPECT_EQ(inReads({c.body.size()}), c.status);
    for (size_t split = 0; split <= c.body.size(); ++split)
      ASSERT_EQ(inReads({split, c.body.size()}), c.status) << "split at " << split;
    std::vector<size_t> bytes;
    for (size_t end = 1; end <= c.body.size(); ++end) bytes.push_back(end);
    EXPECT_EQ(inReads(bytes), c.status) << "a byte at a time";
  }
}
