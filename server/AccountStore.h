#pragma once
// The stand-in server's account data (users, sessions, tickets, authorisation codes, synced user
// data, feedback, invitation and portal tokens) in one SQLite file through the project's database class.
// Passwords are kept as PBKDF2-HMAC-SHA256 over the password proof the packet login carries
// (MD5 of the password's GBK bytes and the salt), with a random salt per user. All calls are
// serialised by one lock: the HTTPS listener runs handlers on several threads.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sqlite/SqliteDb.h"

namespace server {

struct FeedbackRow {
  std::string user, content, submitted;
};

// What became of a registration: kLookAlike when another name reads as this one (the same
// UserNameKey, such as "ａｄｍｉｎ" beside "admin").
enum class NewUser { kCreated, kTaken, kLookAlike };

class AccountStore {
public:
  // path ":memory:" keeps everything in memory (tests). iterations: PBKDF2 rounds for new hashes.
  explicit AccountStore(const std::string& path, int iterations = 100000);

  // Registers the name unless it or a name with its key is taken. The proof is
  // PasswordProof(password).
  NewUser CreateUser(const std::string& name, const std::string& email, const std::string& proof);
  // The user id when the name exists and the proof matches.
  std::optional<int64_t> CheckPassword(const std::string& name, const std::string& proof);
  std::optional<std::string> UserName(int64_t uid);

  // Sessions serve every origin; an idle hour ends one (its stamp moves on a minute at a time).
  std::string NewSession(int64_t uid);
  std::optional<int64_t> SessionUser(const std::string& sid);
  void EndSession(const std::string& sid);

  std::string NewTicket(int64_t uid);
  std::optional<int64_t> TicketUser(const std::string& ticket);

  // Single-use authorisation codes of the web login, valid for ten minutes.
  std::string NewCode(int64_t uid);
  std::optional<int64_t> TakeCode(const std::string& code);

  std::string NewInviteToken(int64_t uid);
  std::optional<int64_t> InviteUser(const std::string& token);

  // Single-use tokens that sign a user in to the web portal from the program, valid five minutes.
  std::string NewLinkToken(int64_t uid);
  std::optional<int64_t> TakeLinkToken(const std::string& token);

  void PutData(int64_t uid, const std::string& option, const std::string& json);
  std::optional<std::string> GetData(int64_t uid, const std::string& option);
  // The bytes GetData would return, 0 when nothing is kept.
  size_t DataBytes(int64_t uid, const std::string& option);

  void AddFeedback(int64_t uid, const std::string& user, const std::string& content);
  std::vector<FeedbackRow> Feedback(int64_t uid, int count);

  // Seconds an idle session lives (tests shorten it).
  void SetSessionIdleSeconds(int64_t seconds) { idleSeconds_ = seconds; }
  // Seconds since the epoch; tests pass their own, before any other call.
  using Clock = std::function<int64_t()>;
  void SetClock(Clock clock) { clock_ = std::move(clock); }

private:
  void AddNameKeys();
  std::optional<int64_t> Lookup(const char* sql, const std::string& key, int64_t maxAgeSeconds);
  // A fresh random key of 2 * bytes hex digits stored for the user.
  std::string Issue(const char* insertSql, size_t bytes, int64_t uid);
  // The key's user when it is young enough; the key is gone afterwards either way.
  std::optional<int64_t> Take(const char* selectSql, const char* deleteSql, const std::string& key,
                              int64_t maxAgeSeconds);
  int64_t Now() const { return clock_(); }
  std::mutex mutex_;
  Clock clock_;
  platform::SqliteDb db_;
  int iterations_;
  std::atomic<int64_t> idleSeconds_{3600};
};

// Random lowercase hex of 2 * bytes characters from the system's generator.
std::string RandomHex(size_t bytes);

}  // namespace server
