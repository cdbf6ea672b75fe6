#include "server/TovinServer.h"

#include <httplib.h>

#include <cctype>

#include "platform/json/JsonText.h"
#include "platform/strings/StringHelpers.h"
#include "server/ProviderNetwork.h"

namespace server {

namespace {

// "Application/JSON; charset=utf-8" -> "application/json": a media type holds no blanks.
std::string MediaTypeOf(const std::string& contentType) {
  std::string type = contentType.substr(0, contentType.find(';'));
  std::erase_if(type, [](unsigned char c) { return std::isspace(c); });
  return platform::AsciiLower(type);
}

// The memory for request bodies is shared by network as the rest the server shares out, so a client
// with a whole /48 or /24 to send from takes one network's share of it, not one per address.
platform::listener::ConnectionLimits SharedByProviderNetwork(platform::listener::ConnectionLimits limits) {
  limits.networkIpv4Bits = kProviderNetworkBitsIpv4;
  limits.networkIpv6Bits = kProviderNetworkBitsIpv6;
  return limits;
}

}  // namespace

TovinServer::TovinServer(const std::string& certFile, const std::string& keyFile,
                         platform::listener::ConnectionLimits limits)
    : TovinServer(limits) {
  listener_.LoadCertificate(certFile, keyFile);
}

TovinServer::TovinServer(platform::listener::ConnectionLimits limits)
    : listener_(SharedByProviderNetwork(limits)) {
  // A handler that throws must never turn into a 500 with a stack text: answer 400.
  listener_.Http().set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 400;
        res.set_content("{\"error\":\"bad request\"}", "application/json");
      });
  // A route reads its body as the one type it declares. The check comes before cpp-httplib reads the
  // body, which would otherwise take a mislabelled body for a web form (and refuse one past 8 KB).
  listener_.Http().set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    const auto wanted = bodyTypes_.find(req.path);
    if (wanted == bodyTypes_.end() || req.method == "GET" || req.method == "HEAD" ||
        MediaTypeOf(req.get_header_value("Content-Type")) == wanted->second)
      return httplib::Server::HandlerResponse::Unhandled;
    Json::Value error;
    error["error"] = "unsupported content type: the body must be " + wanted->second;
    res.status = 415;
    res.set_header("Accept", wanted->second);
    res.set_content(platform::json::Write(error), "application/json; charset=utf-8");
    return httplib::Server::HandlerResponse::Handled;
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
  for (const auto& type : service->BodyTypes()) bodyTypes_[type.path] = type.mediaType;
  for (const auto& expected : service->ExpectedAnswers())
    listener_.ExpectAnswer(expected.method, expected.path, expected.bytes);
  services_.push_back(std::move(service));
}

}  // namespace server
