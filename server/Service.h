#pragma once
// One service of the stand-in server (statistics collector, account platform, service API). Each
// service lives in its own file and adds its routes to the shared HTTPS server.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace server {

// The largest request body taken on paths that start with the prefix.
struct BodyLimit {
  std::string pathPrefix;
  size_t bytes;
};

// The one type a route's body is read as ("application/json"); the server refuses a body labelled
// otherwise before reading it (415, with the type it wants).
struct BodyType {
  std::string path;
  std::string mediaType;
};

// What a route expects to answer to a request, in bytes, read from the request as the route reads it;
// asked before the route runs, so that a large answer waits for its room (HttpsListener::ExpectAnswer).
struct ExpectedAnswer {
  std::string method;
  std::string path;
  std::function<size_t(const httplib::Request&)> bytes;
};

class Service {
public:
  virtual ~Service() = default;
  virtual void Register(httplib::Server& http) = 0;
  // Paths whose bodies may be larger or must be smaller than the server's default.
  virtual std::vector<BodyLimit> BodyLimits() const { return {}; }
  // Routes whose bodies are read by their declared type.
  virtual std::vector<BodyType> BodyTypes() const { return {}; }
  // The routes that may answer more than a small answer (64 KB), with what they expect to answer.
  virtual std::vector<ExpectedAnswer> ExpectedAnswers() const { return {}; }
};

}  // namespace server
