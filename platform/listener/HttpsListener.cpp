#include "platform/listener/HttpsListener.h"

#include <httplib.h>
#include <openssl/err.h>
#include <sys/socket.h>

#include <chrono>

namespace platform::listener {

namespace {

// The backlog cpp-httplib listens with (5) drops connections under a burst of clients.
constexpr int kListenBacklog = 1024;

// Accepted sockets go straight to the hub, on the accepting thread.
class HandOver : public httplib::TaskQueue {
public:
  void enqueue(std::function<void()> fn) override { fn(); }
  void shutdown() override {}
};

SSL_CTX* MakeContext() {
  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  if (!context) return nullptr;
  SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
  SSL_CTX_set_options(context, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
  SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER |
                                SSL_MODE_RELEASE_BUFFERS);
  return context;
}

}  // namespace

// cpp-httplib's server with its connection handling replaced by the hub's.
class HttpsListener::Router : public httplib::Server {
public:
  explicit Router(ConnectionHub& hub) : hub_(hub) {
    new_task_queue = [] { return new HandOver; };
    // cpp-httplib's default (SO_REUSEPORT) lets a second server bind the same port and take a
    // share of the connections; SO_REUSEADDR only allows a quick restart.
    set_socket_options([](socket_t sock) {
      int yes = 1;
      setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
  }

  bool ServeOne(httplib::Stream& stream, bool lastRequest) {
    bool clientClosed = false;
    const bool answered = process_request(stream, lastRequest, clientClosed, nullptr);
    return answered && !clientClosed;
  }

  void WidenBacklog() { ::listen(svr_sock_, kListenBacklog); }

private:
  bool process_and_close_socket(socket_t sock) override {
    hub_.Adopt(sock);
    return true;
  }

  ConnectionHub& hub_;
};

// The routes' estimates of their answers, read from a request by a router of their own: cpp-httplib
// parses the request (its path, query, body) for an estimate as for the route, so both read the same.
class HttpsListener::Estimates : public httplib::Server {
public:
  Estimates() {
    const auto estimate = [this](const httplib::Request& req, httplib::Response&) {
      const auto it = estimates_.find({req.method, req.path});
      if (it != estimates_.end()) tEstimate = it->second(req);
    };
    Get(".*", estimate);
    Post(".*", estimate);
    Put(".*", estimate);
    Patch(".*", estimate);
    Delete(".*", estimate);
    Options(".*", estimate);
  }

  void Add(const std::string& method, const std::string& path, AnswerEstimate estimate) {
    estimates_[{method, path}] = std::move(estimate);
  }

  // What the request read from `stream` expects to answer; 0 when it names no estimate or cannot be
  // read.
  size_t Estimate(httplib::Stream& stream) {
    tEstimate = 0;
    bool closed = false;
    process_request(stream, true, closed, nullptr);
    return tEstimate;
  }

private:
  // The estimate of the request being read on this thread: the route's handler hands it over here.
  static thread_local size_t tEstimate;
  std::map<std::pair<std::string, std::string>, AnswerEstimate> estimates_;
};

thread_local size_t HttpsListener::Estimates::tEstimate = 0;

HttpsListener::HttpsListener(ConnectionLimits limits)
    : context_(MakeContext()), estimates_(std::make_unique<Estimates>()) {
  hub_ = std::make_unique<ConnectionHub>(
      context_, limits, [this](httplib::Stream& stream, bool last) { return http_->ServeOne(stream, last); },
      [this](httplib::Stream& stream) { return estimates_->Estimate(stream); });
  http_ = std::make_unique<Router>(*hub_);
}

HttpsListener::HttpsListener(const std::string& certFile, const std::string& keyFile, ConnectionLimits limits)
    : HttpsListener(limits) {
  LoadCertificate(certFile, keyFile);
}

HttpsListener::~HttpsListener() {
  Stop();
  hub_.reset();
  http_.reset();
  if (context_) SSL_CTX_free(context_);
}

bool HttpsListener::LoadCertificate(const std::string& certFile, const std::string& keyFile) {
  certified_ = context_ && SSL_CTX_use_certificate_chain_file(context_, certFile.c_str()) == 1 &&
               SSL_CTX_use_PrivateKey_file(context_, keyFile.c_str(), SSL_FILETYPE_PEM) == 1 &&
               SSL_CTX_check_private_key(context_) == 1;
  // What failed stays out of the thread's error queue, where it would be taken for a later call's.
  if (!certified_) ERR_clear_error();
  return certified_;
}

bool HttpsListener::IsValid() const {
  return certified_;
}

httplib::Server& HttpsListener::Http() {
  return *http_;
}

void HttpsListener::SetBodyLimit(const std::string& prefix, size_t bytes) {
  hub_->SetBodyLimit(prefix, bytes);
}

void HttpsListener::ExpectAnswer(const std::string& method, const std::string& path,
                                 AnswerEstimate estimate) {
  estimates_->Add(method, path, std::move(estimate));
  hub_->EstimateAnswers(method, path);
}

bool HttpsListener::Bind(const std::string& host, int port) {
  if (!context_) return false;
  if (port == 0) {
    port_ = http_->bind_to_any_port(host.c_str());
    if (port_ <= 0) return false;
  } else {
    if (!http_->bind_to_port(host.c_str(), port)) return false;
    port_ = port;
  }
  http_->WidenBacklog();
  return true;
}

bool HttpsListener::Start() {
  if (port_ <= 0 || !certified_ || thread_.joinable()) return false;
  hub_->Start();
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  // stop() only takes effect once the accept loop runs, so wait for it.
  while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

bool HttpsListener::Run(const std::string& host, int port) {
  if (!certified_ || !Bind(host, port)) return false;
  hub_->Start();
  return http_->listen_after_bind();
}

void HttpsListener::Stop() {
  http_->stop();
  if (thread_.joinable()) thread_.join();
  hub_->Stop();
}

}  // namespace platform::listener
