#pragma once
// The main program's account client: one user's login state on the account platform and the
// service API (ticket, platform and service session ids, user id), the error of the last call, the
// request family through which the service client reaches the services, and the packet login.
// Narrow texts are UTF-8; the wide forms (std::wstring) convert and forward, each with its own
// list of paths allowed while logged out.
#include <cstdint>
#include <string>
#include <vector>

#include "account/AccountConfig.h"

namespace zukclient {

class CZukClient {
public:
  enum enmHttpMethod { HTTP_POST = 1, HTTP_GET = 2 };

  explicit CZukClient(account::AccountConfig config);
  virtual ~CZukClient() = default;

  // --- accessors
  long GetUid() const { return m_lUid; }
  std::string GetUidStrA() const { return m_strUid; }
  std::wstring GetUidStrW() const { return Utf8ToWide(m_strUid); }
  std::string GetZukSidA() const { return m_strZukSid; }
  std::wstring GetZukSidW() const { return Utf8ToWide(m_strZukSid); }
  std::string GetSidA() const { return m_strSid; }
  std::wstring GetSidW() const { return Utf8ToWide(m_strSid); }
  int GetErrno() const { return m_nErrno; }
  std::string GetErrMsgA() const { return m_strErrMsg; }
  std::wstring GetErrMsgW() const { return Utf8ToWide(m_strErrMsg); }
  // Scheme, host and port of the server the last request went to ("" before the first).
  const std::string& GetLastServer() const { return m_strLastServer; }
  bool IsLoggedIn() const { return m_bLogin; }
  const std::string& GetTicket() const { return m_strTicket; }
  // The captcha picture of the last initialisation that asked for one (kept in memory only).
  const std::string& GetCaptchaImage() const { return m_captchaImage; }
  const account::AccountConfig& Config() const { return config_; }

  bool SetUid(long uid);
  bool SetSid(const std::string& sid);
  bool SetSid(const std::wstring& sid) { return SetSid(WideToUtf8(sid)); }

  // The string member `key` of the JSON object in `json`; false when absent or not a string.
  static bool GetJsonKeyValue(const std::string& json, const std::string& key, std::string& value);
  static bool GetJsonKeyValue(const std::wstring& json, const std::wstring& key, std::wstring& value);

  // --- the request family: reply out, method, path, JSON body, secure flag (every request that
  // carries a secret goes over verified https whatever the flag says), time-out in ms.
  bool DoHttpMethod(std::string& out, enmHttpMethod method, const std::string& path, const std::string& body,
                    bool secure, int timeoutMs);
  bool DoHttpMethod(std::wstring& out, enmHttpMethod method, const std::wstring& path,
                    const std::wstring& body, bool secure, int timeoutMs);
  bool DoHttpMethod_NoLogin(std::string& out, enmHttpMethod method, const std::string& path,
                            const std::string& body, bool secure, int timeoutMs);
  bool DoHttpMethod_AdDownLoad(std::string& out, enmHttpMethod method, const std::string& path,
                               const std::string& body, bool secure, int timeoutMs);
  bool DoHttpUcLoginMethod(std::string& out, enmHttpMethod method, const std::string& path,
                           const std::string& body, bool secure, int timeoutMs);
  bool DoHttpUcLoginMethod(std::wstring& out, enmHttpMethod method, const std::wstring& path,
                           const std::wstring& body, bool secure, int timeoutMs);
  bool DoHttpZukLoginMethod(std::wstring& out, enmHttpMethod method, const std::wstring& path,
                            const std::wstring& body, bool secure, int timeoutMs);
  bool DoHttpVersionMethod(std::string& out, enmHttpMethod method, const std::string& path,
                           const std::string& body, bool secure, int timeoutMs);

  // --- logins
  // Exchanges a login ticket for the session ids ("/login/cookie" on the platform).
  bool LoginByTicket(const std::string& blowfish, const std::string& ticket, const std::string& extinfo);
  bool LoginByTicket(const std::wstring& blowfish, const std::wstring& ticket, const std::wstring& extinfo);
  bool Logout();
  // Packet initialisation; status 0 = done without captcha, 1 = captcha needed (false).
  bool LogInit(int& status);
  // Packet login. An empty captcha code starts a fresh initialisation; a non-empty one continues
  // the exchange whose captcha the user has just read.
  bool Login(const std::string& user, const std::string& password, const std::string& captcha, bool alternate,
             const std::string& unused, int& status);
  bool Login(const std::wstring& user, const std::wstring& password, const std::wstring& captcha,
             bool alternate, const std::wstring& unused, int& status);

  // Restores a login state (the service login undoes a half-done login with it).
  struct Identity {
    std::string sid, zukSid, uidText, ticket;
    long uid = 0;
    bool loggedIn = false;
  };
  Identity SaveIdentity() const;
  void RestoreIdentity(const Identity& identity);
  void MarkLoggedIn() { m_bLogin = true; }

  // The login ticket of the last successful login; the service client hands it to the host.
  std::string m_strTicket;

protected:
  bool SetErrno(int error);
  bool SetErrMsg(const std::string& message);

private:
  enum class Endpoint { Service, ServiceNoLogin, AdDownload, UcLogin, ZukLogin, Version };
  bool Request(Endpoint endpoint, const std::vector<std::string>& loggedOutPaths, std::string& out,
               enmHttpMethod method, const std::string& path, const std::string& body, int timeoutMs);
  // Keeps the scheme, host and port of `url` as the last server asked.
  void NoteServer(const std::string& url);
  bool RequestWide(Endpoint endpoint, const std::vector<std::string>& loggedOutPaths, std::wstring& out,
                   enmHttpMethod method, const std::wstring& path, const std::wstring& body, int timeoutMs);
  bool ExchangePacket(const std::string& packet, std::string& reply, const char* unknownMessage);
  // After a failed packet login: the next one starts with a fresh initialisation; the key and token
  // stay only for the captcha retry. The login state is left as it was: a failure never logs out.
  void EndPacketSession(bool keepKeyAndToken);
  static std::wstring Utf8ToWide(const std::string& text);
  static std::string WideToUtf8(const std::wstring& text);

  account::AccountConfig config_;
  std::string m_strZukSid;
  std::string m_strSid;
  long m_lUid = 0;
  std::string m_strUid;
  int m_nErrno = 0;
  std::string m_strErrMsg;
  std::string m_strLastServer;
  std::string m_strServiceUrl;
  bool m_bLogin = false;
  bool m_bLogInit = false;
  uint16_t m_wClientCode = 367;
  std::string m_strLoginToken;
  std::string m_strDesKey;
  std::string m_captchaImage;
};

}  // namespace zukclient
