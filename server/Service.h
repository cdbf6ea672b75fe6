#pragma once
// One service of the stand-in server (statistics collector, and later the account and service
// APIs). Each service lives in its own file and adds its routes to the shared HTTPS server.
namespace httplib {
class Server;
}

namespace server {

class Service {
public:
  virtual ~Service() = default;
  virtual void Register(httplib::Server& http) = 0;
};

}  // namespace server
