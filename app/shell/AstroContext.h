#pragma once
// The host's one context: what every module reaches the host through. It owns, for the whole run,
// the service client, the module manager, the people list and the city data, the skin image pack,
// the name-test API object and the database manager, and runs the start-up chain (service login,
// profile, user store, modules, skin pack, people list), its undoing at exit and the version check.
// It is also the database manager its callers ask for, and the host the account client asks for
// the program folder and the login values.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/shell/PlugInModuleMgr.h"
#include "core/db/CityDataProvide.h"
#include "core/db/DbAccessMgr.h"
#include "core/db/PeopleList.h"
#include "interfaces/account/IAccountHost.h"
#include "interfaces/shell/IAstroApiFacader.h"
#include "interfaces/shell/IAstroContext.h"
#include "skinctl/Packread.h"

class DivClient;

class CAstroContext final : public IAstroContext, public IDbAccessMgr, public account::IAccountHost {
public:
  using ApiFactory = std::function<std::unique_ptr<IAstroApiFacader>(IDbAccessMgr* databases)>;
  using UpdaterStarter = std::function<void(const std::string& program)>;

  // Texts the start-up chain reports.
  static constexpr const char* kErrProfile = "读取用户配置信息失败";
  static constexpr const char* kErrUserDb = "创建人员数据库失败";
  static constexpr const char* kErrModules = "加载业务失败";
  static constexpr const char* kErrSkin = "获取皮肤路径失败";
  static constexpr const char* kErrPeople = "获取人员列表失败";

  // appPath: the program folder; userRoot: the folder of the users' own folders; resultKey: the
  // key of the shipped result databases.
  CAstroContext(std::string appPath, std::string userRoot, std::string resultKey);
  ~CAstroContext() override;
  CAstroContext(const CAstroContext&) = delete;
  CAstroContext& operator=(const CAstroContext&) = delete;

  // The process's context, made on the first call from the installed layout.
  static CAstroContext* GetInstance();
  static void ReleaseInstance();

  // What GetAstroApi makes on its first call (the program hands in the name-test API object).
  void SetApiFactory(ApiFactory factory) { apiFactory_ = std::move(factory); }
  // How the updater is started (the updater process of this instance by default).
  void SetUpdaterStarter(UpdaterStarter starter) { startUpdater_ = std::move(starter); }
  PlugInModuleMgr& ModuleMgr() { return modules_; }
  CDbAccessMgr& Databases() { return databases_; }

  // --- IAstroContext
  bool LoadSkinPack() override;
  bool Relogin(const std::string& user, const std::string& password, const std::string& captcha,
               bool alternate, std::string* error, int* status) override;
  bool LoginService(const std::string& user, const std::string& code, int* userId, std::string* token,
                    std::string* error) override;
  bool Init(const std::string& user, const std::string& password, std::string& error) override;
  bool UnInit() override;
  int CheckUpdate(bool manual) override;
  void* GetAppInstance() override;
  QWidget* GetMainWnd() override { return mainWnd_; }
  void SetMainWnd(QWidget* window) override { mainWnd_ = window; }
  std::string GetAppPath() const override { return appPath_; }
  std::intptr_t ReportEvent(int id) override;
  std::intptr_t NotifyMainWnd(int code) override;
  bool GetFlashObject(IFlashObject** out, bool shared) override;
  bool GetPlayer(IPlayer** out) override;
  bool GetServer(IServer** out) override;
  bool GetDbAccessMgr(IDbAccessMgr** out) override;
  bool GetPeopleList(IPeopleList** out) override;
  bool GetImagePack(CPackread** out) override;
  bool GetPlugInModuleMgr(IPlugInModuleMgr** out) override;
  bool Reserved() override { return true; }
  bool GetUserProfileMgr(IUserProfileMgr** out) override;
  bool GetDataProvide(IDataProvide** out) override;
  bool GetAstroApi(IAstroApiFacader** out) override;
  void SetIdle(bool idle) override { idle_ = idle; }
  bool IsIdle() override { return idle_; }
  bool SetKeyValue(int value, const std::string& key) override;
  bool GetKeyValue(int& out, const std::string& key) override;
  void SetOptionFlag(bool flag) override { optionFlag_ = flag; }
  bool GetOptionFlag() override { return optionFlag_; }
  bool GetIntValue(int& out) override;
  void SetIntValue(int value) override { number_ = value; }
  void SetCurPerson(const PeopleInfo& person) override;
  void GetCurPerson(PeopleInfo& out) override;
  void SetCurDate(const DateInfo& date) override { curDate_ = date; }
  void GetCurDate(DateInfo& out) override { out = curDate_; }
  void SetSelPerson(const PeopleInfo& person) override { selPerson_ = person; }
  void GetSelPerson(PeopleInfo& out) override { out = selPerson_; }
  void SetStateValue(int value) override { stateValue_ = value; }
  int* GetStateValue(int* out) override;
  bool GetLoginInfo(std::string& user, std::string& password, std::string& ticket,
                    std::string& extra) override;
  void SetLoginInfo(const std::string& user, const std::string& password, const std::string& ticket,
                    const std::string& extra, bool autoLogin) override;
  void SetLoginTicket(const std::string& ticket) override { login_.ticket = ticket; }
  void GetLoginTicket(std::string& out) override { out = login_.ticket; }
  void SetExtraFlag(bool flag) override { extraFlag_ = flag; }
  bool GetExtraFlag() override { return extraFlag_; }
  void WriteLoginLog(const std::string& account) override;
  void SetAutoLogin(bool autoLogin) override { login_.autoLogin = autoLogin; }

  // --- IDbAccessMgr: the database manager this context holds
  bool GetDbAccess(int type, IDbAccess** out) override;

  // --- account::IAccountHost
  bool GetLoginInfo(account::LoginInfo& out) const override;

private:
  void EnsureClient();
  void StartUpdater();

  std::string appPath_;
  CDbAccessMgr databases_;
  CPackread imagePack_;
  QPointer<QWidget> mainWnd_;
  CCityDataProvide cities_;
  CPeopleList people_;
  PlugInModuleMgr modules_;
  int number_ = 0;
  IUserProfileMgr* profile_ = nullptr;
  std::unique_ptr<DivClient> client_;
  std::string userName_;
  std::unique_ptr<IAstroApiFacader> api_;
  ApiFactory apiFactory_;
  UpdaterStarter startUpdater_;
  bool idle_ = true;
  bool optionFlag_ = true;
  std::map<std::string, int> keyValues_;
  int stateValue_ = 0;
  PeopleInfo curPerson_;
  PeopleInfo selPerson_;
  account::LoginInfo login_;  // the password is never kept
  bool ticketLogin_ = false;  // a re-login in progress uses the ticket
  bool extraFlag_ = false;
  DateInfo curDate_;
};

// The process's context (null before start-up made it and after shutdown deleted it), and the
// accessors over it that the program's own parts use; each answers null when the operation fails.
IAstroContext* GetAstroContext();
QWidget* GetMainWndHandle();
std::intptr_t NotifyHostCommand(int id);
IPlayer* GetAccountPlayer();
IServer* GetAccountServer();
IDbAccess* GetCtxDbAccess(int type);
CPackread* GetImagePack();
IPlugInModuleMgr* GetModuleMgr();
IUserProfileMgr* GetProfileMgr();
IDataProvide* GetDataProvide();
IFlashObject* GetSharedFlashObject();
