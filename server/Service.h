#pragma once
// One service of the stand-in server (statistics collector, account platform, service API). Each
// service lives in its own file and adds its routes to the shared HTTPS server.
#include <cstddef>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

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

class Service {
public:
  virtual ~Service() = default;
  virtual void Register(httplib::Server& http) = 0;
  // Paths whose bodies may be larger or must be smaller than the server's default.
  virtual std::vector<BodyLimit> BodyLimits() const { return {}; }
  // Routes whose bodies are read by their declared type.
  virtual std::vector<BodyType> BodyTypes() const { return {}; }
};

}  // namespace server
