/*
 * One object can stand in for both the player and the server interface. Tests set the public
 * fields before the code under test runs and read the counters and records afterwards. Login,
 * logout and uploads change only their own counters and lists. IsLogin, IsGuest and GetUid answer
 * from the fields the test set. The people list lasts as long as the object, so a download after
 * an upload returns what was uploaded.
 */
#pragma once
// Test double of the service client: who is logged in, the published version and the version
// service's reply as the test sets them, and a people list kept in memory as the service would
// (an upload replaces each person by GUID). Everything else answers "nothing".
#include <algorithm>
#include <string>
#include <vector>

#include "interfaces/account/IPlayer.h"
#include "interfaces/account/IServer.h"

namespace account::testing {

class FakeServiceClient : public IPlayer, public IServer {
public:
  // IPlayer
  bool Login(const std::string& user, const std::string&, const std::string&, bool, std::string*,
             int*) override {
    logins.push_back(user);
    return true;
  }
  bool Logout() override {
    ++logouts;
    return true;
  }
  int IsLogin() override { return loggedIn; }
  // Guest status rests on the name alone. A fresh fake, with userName "guest" and loggedIn 1,
  // counts as a logged-in guest.
  int IsGuest() override { return userName == "guest"; }
  std::string GetUserName() override { return userName; }
  int GetServiceUid() override { return 0; }
  std::string GetUserText() override { return ""; }
  std::string GetZukSid() override { return ""; }
  long GetUid() override { return uid; }
  int GetFeedbackList(account::FeedbackListInfo&) override { return 0; }
  int SubmitFeedback(const std::string&) override { return 0; }
  bool GetLocalIp(std::string&) override { return false; }
  bool SetUcToken(const std::string&) override { return false; }
  std::string GetUcToken() override { return ""; }
  bool LoginService(const std::string&, const std::string&, int*, std::string*, std::string*) override {
    return false;
  }
  // The held people are appended to whatever out already contains. When serviceUp is false, out is
  // left untouched.
  bool DownloadPeopleList(std::vector<PepInfoComm>& out, int) override {
    if (!serviceUp) return false;
    out.insert(out.end(), people.begin(), people.end());
    return true;
  }
  // Each incoming person replaces the stored one with the same dGuid or is appended. Uploading {A,
  // B2} onto {A0, B} gives {A, B2}. Within one list, a later duplicate GUID overwrites the earlier
  // one. The uploads counter counts only calls made while the service is up.
  bool UploadPeopleList(const std::vector<PepInfoComm>& list) override {
    if (!serviceUp) return false;
    for (const PepInfoComm& person : list) {
      auto same = [&](const PepInfoComm& p) { return p.dGuid == person.dGuid; };
      auto it = std::find_if(people.begin(), people.end(), same);
      if (it == people.end())
        people.push_back(person);
      else
        *it = person;
    }
    ++uploads;
    return true;
  }

  // IServer
  bool GetVerInfo(int clientVersion, int* update, int* showInfo, int* serverVersion,
                  std::string& info) override {
    // The version is recorded before the verInfoAnswers check, so a test can see what was asked
    // even when the call fails; on failure the out-parameters are not written.
    askedVersion = clientVersion;
    if (!verInfoAnswers) return false;
    *update = updateFlag;
    *showInfo = showFlag;
    *serverVersion = this->serverVersion;
    info = infoText;
    return true;
  }
  bool DownloadUserInfo(account::ServiceUserInfo&) override { return false; }
  bool UploadUserInfo(const account::ServiceUserInfo&) override { return false; }
  bool UploadUserInfoEx(const account::ServiceUserInfo&) override { return false; }
  bool DownloadReminds(std::vector<account::RemindInfo>&) override { return false; }
  bool UploadReminds(const std::vector<account::RemindInfo>&) override { return false; }
  bool DownloadRemindDates(std::vector<account::RemindDateInfo>&) override { return false; }
  bool UploadRemindDates(const std::vector<account::RemindDateInfoOpt>&) override { return false; }
  bool TestName(const account::NameTestParam&, std::string&, account::NameTestResult&) override {
    return false;
  }
  bool TestCoupleNames(const account::CoupleNameParam&, account::CoupleNameResult&) override { return false; }
  int GetCurrentDate(DateInfo&) override { return 0; }
  int GetInvitationUrl(std::string&) override { return 0; }
  // This is the published field, kept apart from serverVersion, which only GetVerInfo reports.
  int GetVersion() override { return published; }
  bool DownloadFortune(int, const IAstroData&, IAstroData*, int*, std::string*) override { return false; }
  int GetIpLocation(account::IpLocationInfo&) override { return 0; }

  std::string userName = "guest";
  int loggedIn = 1;
  long uid = 0;
  int published = 0;
  bool verInfoAnswers = true;
  int updateFlag = 0, showFlag = 0, serverVersion = 0;
  std::string infoText;
  // Written by each GetVerInfo call, whether or not it answers.
  int askedVersion = 0;
  std::vector<std::string> logins;
  int logouts = 0;
  bool serviceUp = true;            // false: people-list calls fail
  std::vector<PepInfoComm> people;  // what the service holds
  int uploads = 0;
};

}  // namespace account::testing
