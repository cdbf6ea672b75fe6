#pragma once
// The service client's data face: version information, data sync, server name tests, the current
// date, the invitation link, fortunes, the version number and the IP location.
#include <string>
#include <vector>

#include "interfaces/account/ServiceRecords.h"
#include "interfaces/records/DateInfo.h"
#include "interfaces/records/IAstroData.h"

class IServer {
public:
  virtual ~IServer() = default;
  virtual bool GetVerInfo(int clientVersion, int* update, int* showInfo, int* serverVersion,
                          std::string& info) = 0;
  virtual bool DownloadUserInfo(account::ServiceUserInfo& out) = 0;
  virtual bool UploadUserInfo(const account::ServiceUserInfo& info) = 0;
  virtual bool UploadUserInfoEx(const account::ServiceUserInfo& info) = 0;
  virtual bool DownloadReminds(std::vector<account::RemindInfo>& out) = 0;
  virtual bool UploadReminds(const std::vector<account::RemindInfo>& reminds) = 0;
  virtual bool DownloadRemindDates(std::vector<account::RemindDateInfo>& out) = 0;
  virtual bool UploadRemindDates(const std::vector<account::RemindDateInfoOpt>& reminds) = 0;
  virtual bool TestName(const account::NameTestParam& param, std::string& code,
                        account::NameTestResult& out) = 0;
  virtual bool TestCoupleNames(const account::CoupleNameParam& param, account::CoupleNameResult& out) = 0;
  virtual int GetCurrentDate(DateInfo& out) = 0;
  virtual int GetInvitationUrl(std::string& out) = 0;
  virtual int GetVersion() = 0;
  // kind: 1 day, 3 week, 4 month, 5 year. status (optional): 0 ok, 1 bad kind or record type,
  // 2 download failed, 3 no data.
  virtual bool DownloadFortune(int kind, const IAstroData& request, IAstroData* result, int* status,
                               std::string* error) = 0;
  virtual int GetIpLocation(account::IpLocationInfo& out) = 0;
  // A single-use token that signs the logged-in user in to the web portal; 0 when there is none.
  // Added last, with a body, so that servers written before it keep their layout and still build.
  virtual int GetLinkToken(std::string& out) {
    out.clear();
    return 0;
  }
};
