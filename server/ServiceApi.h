#pragma once
// The stand-in service API: service login with the authorisation code ("/loginsmuc") and the
// calls that carry the session id (user initialisation, logout, version information, data sync,
// name tests, feedback, invitation tokens), the version query and the IP location query.
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/db/DbAccessMgr.h"
#include "core/nameapi/AstroApiMgr.h"
#include "server/AccountOptions.h"
#include "server/AccountStore.h"
#include "server/RateLimit.h"
#include "server/Service.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace server {

class ServiceApi : public Service {
public:
  // What one upload may hold and what one account may keep of each kind of data: a family's list
  // is a few hundred people.
  static constexpr size_t kMaxUploadRecords = 5000;
  static constexpr size_t kMaxStoredBytes = 4u << 20;
  // Uploads per account: a burst, then one every two seconds.
  static constexpr double kUploadBurst = 30;
  static constexpr double kUploadsPerSecond = 0.5;

  ServiceApi(std::shared_ptr<AccountStore> store, AccountOptions options);
  ~ServiceApi() override;
  void Register(httplib::Server& http) override;
  std::vector<BodyLimit> BodyLimits() const override;
  std::vector<ExpectedAnswer> ExpectedAnswers() const override;

private:
  void HandleLoginSmuc(const httplib::Request& req, httplib::Response& res);
  // The account whose session the request carries ("sid"), if that session is alive.
  std::optional<int64_t> SessionOf(const httplib::Request& req) const;
  // Calls that need a session: the user id, or an error answer already sent.
  void WithSession(const httplib::Request& req, httplib::Response& res,
                   void (ServiceApi::*handler)(int64_t, const httplib::Request&, httplib::Response&));
  void HandleUserInit(int64_t uid, const httplib::Request& req, httplib::Response& res);
  void HandleLogout(int64_t uid, const httplib::Request& req, httplib::Response& res);
  void HandleVerInfo(int64_t uid, const httplib::Request& req, httplib::Response& res);
  void HandleUpload(int64_t uid, const httplib::Request& req, httplib::Response& res);
  void HandleDownload(int64_t uid, const httplib::Request& req, httplib::Response& res);
  // What HandleDownload will answer to the request: the data the account keeps of the kind asked,
  // by its size; a fortune, an error or no data as nothing.
  size_t ExpectedDownload(const httplib::Request& req) const;
  void HandleNameTestDs(int64_t uid, const httplib::Request& req, httplib::Response& res);
  void HandleNameTestPd(int64_t uid, const httplib::Request& req, httplib::Response& res);
  void HandleFeedback(int64_t uid, const httplib::Request& req, httplib::Response& res);
  void HandleInviteToken(int64_t uid, const httplib::Request& req, httplib::Response& res);
  void HandleVersion(const httplib::Request& req, httplib::Response& res);
  void HandleLocation(const httplib::Request& req, httplib::Response& res);
  // True when `chkcode` is the check code over `middle` for the server's date, the day before or
  // the day after.
  bool CheckCodeValid(const std::string& middle, const std::string& chkcode) const;

  std::shared_ptr<AccountStore> store_;
  AccountOptions options_;
  // The program's own name test answers the two name tests; requests arrive on several threads.
  std::mutex namesMutex_;
  CDbAccessMgr nameDatabases_;
  CAstroApiMgr names_{&nameDatabases_};
  RateLimit uploads_{kUploadBurst, kUploadsPerSecond};
};

}  // namespace server
