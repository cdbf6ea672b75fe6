#include "server/TovinServer.h"

#include <httplib.h>

namespace server {

TovinServer::TovinServer(const std::string& certFile, const std::string& keyFile,
                         platform::listener::ConnectionLimits limits)
    : listener_(certFile, keyFile, limits) {
  // A handler that throws must never turn into a 500 with a stack text: answer 400.
  listener_.Http().set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 400;
        res.set_content("{\"error\":\"bad request\"}", "application/json");
      });
}

TovinServer::~TovinServer() {
  // The services' handlers must not run once the services are gone.
  listener_.Stop();
}

void TovinServer::AddService(std::unique_ptr<Service> service) {
  service->Register(listener_.Http());
  for (const auto& limit : service->BodyLimits()) listener_.SetBodyLimit(limit.pathPrefix, limit.bytes);
  services_.push_back(std::move(service));
}

}  // namespace server
