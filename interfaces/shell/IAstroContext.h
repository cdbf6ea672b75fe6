#pragma once
// The host context: the one object through which every module reaches the host. Modules get it in
// their Init; the host's own parts reach it through GetAstroContext(). The order of the operations
// is the modules' binary interface: never reorder, insert or remove one (a test pins every slot).
// Texts are UTF-8. Out-parameters are written only when the answer says so.
#include <cstdint>
#include <string>

#include "interfaces/records/DateInfo.h"
#include "interfaces/records/PeopleInfo.h"

class CPackread;
class IAstroApiFacader;
class IDataProvide;
class IDbAccessMgr;
class IFlashObject;
class IPeopleList;
class IPlayer;
class IPlugInModuleMgr;
class IServer;
class IUserProfileMgr;
class QWidget;

class IAstroContext {
public:
  virtual ~IAstroContext() = default;

  // Opens the profile's skin pack into the image pack; false without a profile.
  virtual bool LoadSkinPack() = 0;
  // Logs in again through the service client (made when missing). An empty password logs in with
  // the remembered ticket.
  virtual bool Relogin(const std::string& user, const std::string& password, const std::string& captcha,
                       bool alternate, std::string* error, int* status) = 0;
  // The service login with the web login page's authorisation code.
  virtual bool LoginService(const std::string& user, const std::string& code, int* userId, std::string* token,
                            std::string* error) = 0;
  // The start-up chain (service login, profile, user store, modules, skin pack, people list); the
  // first failing step ends it with its message in `error`.
  virtual bool Init(const std::string& user, const std::string& password, std::string& error) = 0;
  virtual bool UnInit() = 0;
  // The version check: 0 no answer, 1 the updater was started or offered, 2 guest, 3 up to date.
  virtual int CheckUpdate(bool manual) = 0;
  // The program's own module handle.
  virtual void* GetAppInstance() = 0;
  virtual QWidget* GetMainWnd() = 0;
  virtual void SetMainWnd(QWidget* window) = 0;
  // The program folder without a trailing '/'.
  virtual std::string GetAppPath() const = 0;
  // Sends WM_USER + 2000 (wParam 0x10002000, lParam id) to the main window: a usage event.
  virtual std::intptr_t ReportEvent(int id) = 0;
  // Sends WM_USER + 4000 (wParam 0x10004000, lParam code) to the main window.
  virtual std::intptr_t NotifyMainWnd(int code) = 0;
  virtual bool GetFlashObject(IFlashObject** out, bool shared) = 0;
  // False while the service client does not exist.
  virtual bool GetPlayer(IPlayer** out) = 0;
  virtual bool GetServer(IServer** out) = 0;
  virtual bool GetDbAccessMgr(IDbAccessMgr** out) = 0;
  virtual bool GetPeopleList(IPeopleList** out) = 0;
  // The skin image pack; images are loaded from it by their path in the pack.
  virtual bool GetImagePack(CPackread** out) = 0;
  virtual bool GetPlugInModuleMgr(IPlugInModuleMgr** out) = 0;
  virtual bool Reserved() = 0;
  // True; the profile may be null before the start-up chain kept one.
  virtual bool GetUserProfileMgr(IUserProfileMgr** out) = 0;
  virtual bool GetDataProvide(IDataProvide** out) = 0;
  // The name-test API object, made and initialised on the first call. A failed first
  // initialisation answers false once; the object is kept and later calls answer it.
  virtual bool GetAstroApi(IAstroApiFacader** out) = 0;
  // Cleared by modules around a modal wait for a worker thread.
  virtual void SetIdle(bool idle) = 0;
  virtual bool IsIdle() = 0;
  // Adds the pair when the key is new; a key already present keeps its earlier value.
  virtual bool SetKeyValue(int value, const std::string& key) = 0;
  virtual bool GetKeyValue(int& out, const std::string& key) = 0;
  virtual void SetOptionFlag(bool flag) = 0;
  virtual bool GetOptionFlag() = 0;
  // False while the stored number is 0.
  virtual bool GetIntValue(int& out) = 0;
  virtual void SetIntValue(int value) = 0;
  // Stores the person, completing a missing lunar birth date and hour from the solar one.
  virtual void SetCurPerson(const PeopleInfo& person) = 0;
  // A copy of the current person with its lunar date refreshed; a changed copy is saved.
  virtual void GetCurPerson(PeopleInfo& out) = 0;
  virtual void SetCurDate(const DateInfo& date) = 0;
  virtual void GetCurDate(DateInfo& out) = 0;
  virtual void SetSelPerson(const PeopleInfo& person) = 0;
  virtual void GetSelPerson(PeopleInfo& out) = 0;
  virtual void SetStateValue(int value) = 0;
  // Writes the state value; answers `out`.
  virtual int* GetStateValue(int* out) = 0;
  // The remembered login values; the answer is the auto-login flag. The password is never kept:
  // it reads back empty, and a re-login uses the ticket.
  virtual bool GetLoginInfo(std::string& user, std::string& password, std::string& ticket,
                            std::string& extra) = 0;
  virtual void SetLoginInfo(const std::string& user, const std::string& password, const std::string& ticket,
                            const std::string& extra, bool autoLogin) = 0;
  virtual void SetLoginTicket(const std::string& ticket) = 0;
  virtual void GetLoginTicket(std::string& out) = 0;
  virtual void SetExtraFlag(bool flag) = 0;
  virtual bool GetExtraFlag() = 0;
  // Appends a line to the login log.
  virtual void WriteLoginLog(const std::string& account) = 0;
  virtual void SetAutoLogin(bool autoLogin) = 0;
};
