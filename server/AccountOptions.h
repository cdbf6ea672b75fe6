#pragma once
// Settings of the stand-in account platform and service API. The identifiers and shared secrets
// must equal the clients' settings (config.ini, section "Account"); the defaults are the same.
#include <cstddef>
#include <string>

#include "server/PacketSessions.h"

namespace server {

struct AccountOptions {
  std::string appId = "b8a40c62d7";
  std::string clientId = "7310668";
  std::string locationKey = "4c9e1a7b02d85f36a1b7e940c3d25f81";
  std::string packetSecret = "Qv7#Lp2x";
  std::string signingKey = "Zq4Rt8Wm2Kx7Pn3Vb6Hs9Jd5Gf1Ly0C";
  int serverVersion = 30001;  // what the version query answers
  int minVersion = 0;         // clients below it must update
  int failuresBeforeCaptcha = 3;
  bool captchaAlways = false;  // test switch: every packet initialisation asks for a captcha
  // The packet logins under way held at once (tests fill a smaller table).
  size_t packetSessions = PacketSessions::kMaxSessions;
  int packetClockSkewSeconds = 300;
  // The program folder whose data/NameResult.db the name tests read; empty: the server's own.
  std::string nameProgramDir;
};

}  // namespace server
