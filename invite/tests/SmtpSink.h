#pragma once
// Test support: the loopback SMTP server of smtp_sink.py (aiosmtpd), started for one test with a
// certificate made for the run and stopped when the object goes. It takes one account, refuses
// one address and keeps each message it receives as a file.
#include <sys/types.h>

#include <optional>
#include <string>

#include "invite/core/Smtp.h"
#include "testing/TempDir.h"

namespace invite::testing {

inline constexpr char kSinkUser[] = "sender";
inline constexpr char kSinkPassword[] = "s3cret-pass";
inline constexpr char kSinkRefused[] = "nobody@example.com";

struct ReceivedMail {
  std::string content;   // the message as it arrived, after DATA
  std::string envelope;  // {"from": ..., "to": [...]}
};

class SmtpSink {
public:
  explicit SmtpSink(SmtpSecurity security = SmtpSecurity::kStartTls);
  ~SmtpSink();
  SmtpSink(const SmtpSink&) = delete;
  SmtpSink& operator=(const SmtpSink&) = delete;

  bool Started() const { return port_ > 0; }
  // Where a client connects, trusting the run's certificate.
  SmtpServer Server() const;
  // The n-th message received (from 1); nothing when it has not arrived.
  std::optional<ReceivedMail> Mail(int n) const;

private:
  qtv::testing::TempDir dir_;
  std::string caFile_;
  SmtpSecurity security_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace invite::testing
