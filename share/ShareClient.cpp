/*
 * Sends the share service's requests through one client built from the configuration, and fetches
 * other http(s) addresses through a fresh client capped per call. Every path ends in a ShareReply,
 * which is unanswered when no response came or, in Fetch, when the address or the body's size is
 * refused. Random hex from OpenSSL gives both the install's stored device number and each login
 * nonce.
 */
#include "share/ShareClient.h"

#include <openssl/rand.h>

#include "account/Digest.h"
#include "platform/core/AppPaths.h"
#include "platform/core/FileText.h"

namespace share {

namespace {
// Every body the service takes is JSON, and says so.
constexpr char kJson[] = "application/json";

platform::http::ClientOptions Options(const std::string& caFile) {
  platform::http::ClientOptions options;
  options.caFile = caFile;
  options.timeoutMs = 30000;
  // Replies from the service are capped at 1 MiB (1 << 20 = 1048576 bytes); Fetch sets its own cap
  // instead.
  options.maxResponseBytes = 1u << 20;
  return options;
}

std::string RandomHex(size_t bytes) {
  std::vector<uint8_t> random(bytes);
  // A failed draw of random bytes yields an empty text, which callers take as having no id or
  // nonce.
  if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) return {};
  return zukclient::BytesToHex(random);
}
}  // namespace

ShareClient::ShareClient(const ShareConfig& config)
    : baseUrl_(config.baseUrl),
      http_(std::make_unique<platform::http::Client>(Options(config.caFile))),
      caFile_(config.caFile) {}

ShareReply ShareClient::Send(platform::http::Request request) {
  const auto response = http_->Send(request);
  ShareReply reply;
  if (!response.Answered()) return reply;
  reply.answered = true;
  reply.status = response.status;
  reply.text = response.body;
  return reply;
}

ShareReply ShareClient::PostJson(const std::string& path, const std::string& body) {
  return Send({"POST", baseUrl_ + path, {{"Content-Type", kJson}}, body});
}

ShareReply ShareClient::PostWithSession(const std::string& path, const std::string& body,
                                        const std::string& cookie) {
  return Send({"POST", baseUrl_ + path, {{"Cookie", cookie}, {"Content-Type", kJson}}, body});
}

ShareReply ShareClient::GetWithSession(const std::string& path, const std::string& cookie) {
  return Send({"GET", baseUrl_ + path, {{"Cookie", cookie}}, {}});
}

ShareReply ShareClient::Fetch(const std::string& url, size_t maxBytes) {
  if (!platform::http::IsHttpUrl(url)) return {};
  auto options = Options(caFile_);
  // The client's cap is one byte past maxBytes, and any body that still arrives longer than
  // maxBytes is refused below, so a 512 KiB limit admits exactly 524288 bytes.
  options.maxResponseBytes = maxBytes + 1;
  platform::http::Client client(options);
  const auto response = client.Send({"GET", url, {}, {}});
  if (!response.Answered() || response.body.size() > maxBytes) return {};
  return {true, response.status, response.body};
}

std::string InstallDeviceNumber(const std::string& folder) {
  const std::string path = folder + "/share-device-id";
  // A stored id is reused only when it is exactly 32 characters, the length of 16 bytes in hex;
  // anything else is replaced by a new one.
  if (auto text = platform::ReadFileText(path); text && text->size() == 32) return *text;
  const std::string id = RandomHex(16);
  if (id.empty()) return {};
  // An id that cannot be saved is not returned, so no id is handed out without having been written
  // to the file.
  if (!platform::MakeDirs(folder) || !platform::WriteFileAtomically(path, id)) return {};
  return id;
}

std::string NewLoginNonce() {
  return RandomHex(16);
}

}  // namespace share
