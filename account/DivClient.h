#pragma once
// The host's one service client: it owns the account client and turns the host's account and
// service needs into JSON requests to the service API. Faces: IPlayer (first) and IServer.
#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountConfig.h"
#include "account/Digest.h"
#include "account/ZukClient.h"
#include "interfaces/account/IAccountHost.h"
#include "interfaces/account/IPlayer.h"
#include "interfaces/account/IServer.h"

class DivClient : public IPlayer, public IServer {
public:
  explicit DivClient(account::IAccountHost& host);
  ~DivClient() override;
  DivClient(const DivClient&) = delete;
  DivClient& operator=(const DivClient&) = delete;

  // --- IPlayer
  bool Login(const std::string& user, const std::string& password, const std::string& captcha, bool alternate,
             std::string* error, int* status) override;
  bool Logout() override;
  int IsLogin() override { return m_loggedIn; }
  int IsGuest() override { return m_userName == "guest" ? 1 : 0; }
  std::string GetUserName() override { return m_userName; }
  int GetServiceUid() override { return m_serviceUid; }
  std::string GetUserText() override { return m_tableName; }
  std::string GetZukSid() override;
  long GetUid() override;
  int GetFeedbackList(account::FeedbackListInfo& out) override;
  int SubmitFeedback(const std::string& text) override;
  bool GetLocalIp(std::string& out) override;
  bool SetUcToken(const std::string& token) override;
  std::string GetUcToken() override { return m_ucToken; }
  bool LoginService(const std::string& user, const std::string& code, int* userId, std::string* token,
                    std::string* error) override;
  bool DownloadPeopleList(std::vector<PepInfoComm>& out, int version) override;
  bool UploadPeopleList(const std::vector<PepInfoComm>& people) override;
  std::string GetCaptchaImage() override { return m_client ? m_client->GetCaptchaImage() : std::string(); }

  // --- IServer
  bool GetVerInfo(int clientVersion, int* update, int* showInfo, int* serverVersion,
                  std::string& info) override;
  bool DownloadUserInfo(account::ServiceUserInfo& out) override;
  bool UploadUserInfo(const account::ServiceUserInfo& info) override;
  bool UploadUserInfoEx(const account::ServiceUserInfo& info) override;
  bool DownloadReminds(std::vector<account::RemindInfo>& out) override;
  bool UploadReminds(const std::vector<account::RemindInfo>& reminds) override;
  bool DownloadRemindDates(std::vector<account::RemindDateInfo>& out) override;
  bool UploadRemindDates(const std::vector<account::RemindDateInfoOpt>& reminds) override;
  bool TestName(const account::NameTestParam& param, std::string& code,
                account::NameTestResult& out) override;
  bool TestCoupleNames(const account::CoupleNameParam& param, account::CoupleNameResult& out) override;
  int GetCurrentDate(DateInfo& out) override;
  int GetInvitationUrl(std::string& out) override;
  int GetVersion() override;
  bool DownloadFortune(int kind, const IAstroData& request, IAstroData* result, int* status,
                       std::string* error) override;
  int GetIpLocation(account::IpLocationInfo& out) override;
  int GetLinkToken(std::string& out) override;

  // --- operations that are not on a face
  bool UploadData(int operation, const Json::Value& param, const Json::Value& data, std::string* error);
  bool DownloadData(int operation, const Json::Value& param, Json::Value& reply, std::string* error);
  bool PostNameTestDs(const Json::Value& request, Json::Value& reply, std::string& code, std::string* error);
  bool PostNameTestPd(const Json::Value& request, Json::Value& reply, std::string* error);
  // The account client, or null before the first login that needs it.
  zukclient::CZukClient* AccountClient() { return m_client.get(); }

private:
  // How long one service request may take.
  static constexpr int kTimeoutMs = 30000;

  // Builds the account client from config.ini when there is none; false when the file lacks it.
  bool EnsureClient();
  // One service call through the account client; false (errno and message on the client) on failure.
  bool Call(const std::string& path, const Json::Value& body, std::string& reply);
  // After a failed call: status 204 counts as success with "数据为空"; any other failure gives
  // "<lead>%d %s\n". The result is the call's outcome under that rule.
  bool NoDataOrFail(const char* lead, std::string* error) const;
  // "<lead>%d %s\n" from the account client's error.
  std::string ClientError(const char* lead) const;
  // The check code of the service login over the local date at signing time.
  std::string CheckCode(const std::string& middle) const;

  account::IAccountHost& m_host;
  std::string m_tableName;
  std::string m_serviceDate;
  DateInfo m_currentDate;
  int m_loggedIn = 0;
  int m_serviceUid = 0;
  std::string m_userName;
  std::string m_ucToken;
  std::unique_ptr<zukclient::CZukClient> m_client;
  CBase64 m_base64;
};
