#pragma once
// The ZukClient shared library: an account client of its own for programs that log a user in to
// the account platform (password or ticket) and then call the account service with JSON bodies.
// Narrow texts are UTF-8 (the system code page); the wide forms convert and forward.
// Every request goes over verified https; the platform and version origins and the CA file are
// settings (the per-user settings store, keys "ZukClient/PlatformBase", "ZukClient/VersionBase",
// "ZukClient/CaFile"), defaulting to the stand-in server on this machine.
#include <string>

#define ZUKCLIENT_API __attribute__((visibility("default")))

namespace zukclient {

struct ZUKCLIENT_API ClientSettings {
  std::string platformBase;  // account-platform origin
  std::string versionBase;   // version service origin
  std::string caFile;        // trust anchor of the servers' certificates

  // From the per-user settings store, with the defaults for what it lacks.
  static ClientSettings FromUserSettings();
};

class ZUKCLIENT_API CZukClient {
public:
  enum enmHttpMethod { HTTP_POST = 1, HTTP_GET = 2 };

  explicit CZukClient(const std::wstring& base);
  explicit CZukClient(const std::string& base);
  CZukClient(const std::string& base, ClientSettings settings);
  CZukClient(const CZukClient&) = default;
  CZukClient& operator=(const CZukClient&) = default;
  ~CZukClient() = default;

  // Password login: "/login" on the platform, then "/loginByZukSid" on the service.
  bool Login(const std::string& user, const std::string& password, const std::string& blowfish);
  bool Login(const std::wstring& user, const std::wstring& password, const std::wstring& blowfish);
  bool LoginByTicket(const std::string& blowfish, const std::string& ticket, const std::string& extinfo);
  bool LoginByTicket(const std::wstring& blowfish, const std::wstring& ticket, const std::wstring& extinfo);
  bool Logout();

  bool DoHttpMethod(std::wstring& out, enmHttpMethod method, const std::wstring& path,
                    const std::wstring& body, bool secure, int timeoutMs);
  bool DoHttpMethod(std::string& out, enmHttpMethod method, const std::string& path, const std::string& body,
                    bool secure, int timeoutMs);
  bool DoHttpZukLoginMethod(std::wstring& out, enmHttpMethod method, const std::wstring& path,
                            const std::wstring& body, bool secure, int timeoutMs);
  bool DoHttpZukLoginMethod(std::string& out, enmHttpMethod method, const std::string& path,
                            const std::string& body, bool secure, int timeoutMs);
  bool DoHttpVersionMethod(std::wstring& out, enmHttpMethod method, const std::wstring& path,
                           const std::wstring& body, bool secure, int timeoutMs);
  bool DoHttpVersionMethod(std::string& out, enmHttpMethod method, const std::string& path,
                           const std::string& body, bool secure, int timeoutMs);

  static bool GetJsonKeyValue(const std::string& json, const std::string& key, std::string& value);
  static bool GetJsonKeyValue(const std::wstring& json, const std::wstring& key, std::wstring& value);

  std::wstring GetSidW() const;
  std::string GetSidA() const { return sid_; }
  std::wstring GetZukSidW() const;
  std::string GetZukSidA() const { return zukSid_; }
  std::wstring GetUidStrW() const;
  std::string GetUidStrA() const { return uidText_; }
  int GetUid() const { return uid_; }
  int GetErrno() const { return errno_; }
  std::wstring GetErrMsgW() const;
  std::string GetErrMsgA() const { return errMsg_; }
  bool IsLoggedIn() const { return loggedIn_; }
  const std::string& GetTicket() const { return ticket_; }

protected:
  void Init(const std::string& base);
  bool SetSid(const std::string& sid);
  bool SetUid(int uid);
  bool SetErrno(int error);
  bool SetErrMsg(const std::string& message);

private:
  enum class Endpoint { Service, Platform, Version };
  bool Request(Endpoint endpoint, const char* const* loggedOutPaths, std::string& out, enmHttpMethod method,
               const std::string& path, const std::string& body, int timeoutMs);
  bool ReadLoginReply(const std::string& reply, const char* zukSidKey);

  std::string ticket_;
  std::string zukSid_;
  std::string sid_;
  int uid_ = 0;
  std::string uidText_;
  int errno_ = 0;
  std::string errMsg_;
  std::string base_;
  bool loggedIn_ = false;
  ClientSettings settings_;
};

}  // namespace zukclient
