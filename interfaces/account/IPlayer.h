#pragma once
// The service client's account face: who is logged in, login and logout, identity, feedback, and
// (for the host context) the service login and the people-list sync.
#include <string>
#include <vector>

#include "interfaces/account/ServiceRecords.h"
#include "interfaces/records/PeopleInfo.h"

class IPlayer {
public:
  virtual ~IPlayer() = default;
  // Account login. status: 1 = a captcha must be read (GetCaptchaImage), other values
  // as the account client sets them. The caller initialises status.
  virtual bool Login(const std::string& user, const std::string& password, const std::string& captcha,
                     bool alternate, std::string* error, int* status) = 0;
  virtual bool Logout() = 0;
  virtual int IsLogin() = 0;
  virtual int IsGuest() = 0;
  virtual std::string GetUserName() = 0;
  virtual int GetServiceUid() = 0;
  virtual std::string GetUserText() = 0;
  virtual std::string GetZukSid() = 0;
  virtual long GetUid() = 0;
  virtual int GetFeedbackList(account::FeedbackListInfo& out) = 0;
  virtual int SubmitFeedback(const std::string& text) = 0;
  virtual bool GetLocalIp(std::string& out) = 0;
  virtual bool SetUcToken(const std::string& token) = 0;
  virtual std::string GetUcToken() = 0;
  // Service login with the authorisation code of the web login page.
  virtual bool LoginService(const std::string& user, const std::string& code, int* userId, std::string* token,
                            std::string* error) = 0;
  virtual bool DownloadPeopleList(std::vector<PepInfoComm>& out, int version) = 0;
  virtual bool UploadPeopleList(const std::vector<PepInfoComm>& people) = 0;
  // The captcha picture a failed login with status 1 is waiting on (image file bytes, kept in
  // memory only); empty when there is none. Added last, with a body, so that players written
  // before it keep their layout and still build.
  virtual std::string GetCaptchaImage() { return {}; }
};
