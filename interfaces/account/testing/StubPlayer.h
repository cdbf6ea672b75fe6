#pragma once
// A test double of the host's account: a user who logged in (or the guest, or nobody), with no
// service behind it. Tests and benchmarks of the modules that ask who is logged in use it.
#include "interfaces/account/IPlayer.h"

namespace account::testing {

class StubPlayer : public IPlayer {
public:
  int login = 1;  // logged in
  int guest = 0;  // as a user of one's own, not the guest

  bool Login(const std::string&, const std::string&, const std::string&, bool, std::string*, int*) override {
    return false;
  }
  bool Logout() override { return false; }
  int IsLogin() override { return login; }
  int IsGuest() override { return guest; }
  std::string GetUserName() override { return guest ? "guest" : "family"; }
  int GetServiceUid() override { return 0; }
  std::string GetUserText() override { return {}; }
  std::string GetZukSid() override { return {}; }
  long GetUid() override { return 0; }
  int GetFeedbackList(account::FeedbackListInfo&) override { return 0; }
  int SubmitFeedback(const std::string&) override { return 0; }
  bool GetLocalIp(std::string&) override { return false; }
  bool SetUcToken(const std::string&) override { return false; }
  std::string GetUcToken() override { return {}; }
  bool LoginService(const std::string&, const std::string&, int*, std::string*, std::string*) override {
    return false;
  }
  bool DownloadPeopleList(std::vector<PepInfoComm>&, int) override { return false; }
  bool UploadPeopleList(const std::vector<PepInfoComm>&) override { return false; }
};

}  // namespace account::testing
