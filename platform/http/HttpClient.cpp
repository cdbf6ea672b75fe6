/*
 * Runs each request through its own curl easy handle inside a private multi handle, so the calling
 * thread waits in curl_multi_poll and can still be woken. Send rejects bad URLs, http under
 * httpsOnly and untyped bodies before any handle exists. It then registers a stack LiveEntry in
 * the client's LiveSet for the length of the transfer. AbortAll flags every registered entry under
 * the set's mutex and wakes its poll. curl's global setup runs once per process, when the first
 * client is constructed.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <set>

#include "platform/strings/StringHelpers.h"

namespace platform::http {

namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
  std::string* body;
  size_t cap;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  size_t n = size * count;
  // The failed transfer leaves status 0, so Send clears whatever partial body was stored.
  if (sink->body->size() + n > sink->cap) return 0;  // too large: curl fails the transfer
  sink->body->append(data, n);
  return n;
}

bool HasContentType(const Request& request) {
  for (const auto& header : request.headers)
    if (platform::EqualsNoCase(header.first, "content-type")) return true;
  return false;
}

bool HasHostAfter(const std::string& url, size_t schemeLen) {
  return url.size() > schemeLen && url[schemeLen] != '/' && url[schemeLen] != '?';
}

}  // namespace

bool IsHttpsUrl(const std::string& url) {
  return platform::StartsWithNoCase(url, "https://") && HasHostAfter(url, 8);
}
bool IsHttpUrl(const std::string& url) {
  return IsHttpsUrl(url) || (platform::StartsWithNoCase(url, "http://") && HasHostAfter(url, 7));
}

// One request in flight: its multi handle (so it can be woken) and its abort flag.
struct LiveEntry {
  CURLM* multi = nullptr;
  std::atomic<bool> aborted{false};
};

struct LiveSet {
  std::mutex mutex;
  std::set<LiveEntry*> entries;
};

Client::Client(ClientOptions options) : options_(std::move(options)), live_(std::make_shared<LiveSet>()) {
  GlobalInit();
}

Client::~Client() {
  AbortAll();
}

void Client::AbortAll() {
  std::lock_guard lock(live_->mutex);
  for (LiveEntry* entry : live_->entries) {
    entry->aborted = true;
    curl_multi_wakeup(entry->multi);
  }
}

Response Client::Send(const Request& request) {
  Response response;
  if (!IsHttpUrl(request.url)) {
    response.error = "bad url";
    return response;
  }
  if (options_.httpsOnly && !IsHttpsUrl(request.url)) {
    response.error = "https required";
    return response;
  }
  const bool typed = HasContentType(request);
  if (!request.body.empty() && !typed) {
    response.error = "body without content type";
    return response;
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers = nullptr;
  if (!easy || !multi) {
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
    response.error = "out of memory";
    return response;
  }

  // The sink points into response.body, so the write callback fills the returned body directly,
  // limited by maxResponseBytes.
  Sink sink{&response.body, options_.maxResponseBytes};
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, options_.httpsOnly ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options_.caFile.c_str());
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, options_.userAgent.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
  // Redirects are not followed; a 3xx reply comes back as the answer with its status.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);

  if (request.method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // curl does not copy POSTFIELDS, so request.body must stay unchanged until the transfer ends,
    // as it does for the length of this call.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  } else if (request.method != "GET") {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (!request.body.empty()) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
  }
  // curl adds "Expect: 100-continue" to larger posts; our servers answer at once without it.
  headers = curl_slist_append(headers, "Expect:");
  // Nor does a POST without a body go out labelled a form.
  if (!typed) headers = curl_slist_append(headers, "Content-Type:");
  for (const auto& [name, value] : request.headers) {
    // Content-Length is curl's job (it knows the real body size); a caller's value is dropped.
    if (platform::StartsWithNoCase(name, "content-length")) continue;
    headers = curl_slist_append(headers, (name + ": " + value).c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_multi_add_handle(multi, easy);

  // The entry lives on this stack frame and is erased under the mutex before Send returns, so
  // AbortAll never reaches a dead pointer.
  LiveEntry entry;
  entry.multi = multi;
  {
    std::lock_guard lock(live_->mutex);
    live_->entries.insert(&entry);
  }

  int running = 1;
  CURLcode result = CURLE_OK;
  bool done = false;
  while (!done) {
    // The flag is read at the top of each pass; curl_multi_wakeup ends the poll below early, so an
    // abort is seen without waiting out the 200 ms.
    if (entry.aborted) break;
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg == CURLMSG_DONE) {
        result = msg->data.result;
        done = true;
      }
    }
    // If curl stops running without a DONE message, result stays CURLE_OK and the status check
    // below decides.
    if (done || running == 0) break;
    curl_multi_poll(multi, nullptr, 0, 200, nullptr);
  }

  {
    std::lock_guard lock(live_->mutex);
    live_->entries.erase(&entry);
  }

  // A transfer that finished before the flag was seen keeps its real result.
  if (entry.aborted && !done) {
    response.error = "aborted";
  } else if (result != CURLE_OK) {
    response.error = curl_easy_strerror(result);
  } else {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = status;
    if (status == 0) response.error = "no answer";
  }
  // Only answered responses keep a body, so a failed or aborted transfer never returns partial
  // data.
  if (!response.Answered()) response.body.clear();

  curl_multi_remove_handle(multi, easy);
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
  curl_multi_cleanup(multi);
  return response;
}

}  // namespace platform::http
