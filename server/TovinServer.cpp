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
  // No page of ours is to be shown inside another site's frame, where a user could be tricked into
  // typing a password or clicking for someone else.
  listener_.Http().set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.get_header_value("Content-Type").rfind("text/html", 0) != 0) return;
    res.set_header("X-Frame-Options", "DENY");
    res.set_header("Content-Security-Policy", "frame-ancestors 'none'");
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
