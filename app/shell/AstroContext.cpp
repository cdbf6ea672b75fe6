/*
 * The process-wide host context. Its constructor wires the database manager into the city data and
 * the people list, registers itself as the global context, and gives the people list a callback
 * that reads the service client's login state. Init runs the start-up chain in a fixed order and
 * stops at the first failing step with that step's text; UnInit undoes the chain. The Get* methods
 * hand out pointers to members it owns. The free functions at the end reach the same object
 * through the global pointer and answer null when there is none or the call fails.
 */
#include "app/shell/AstroContext.h"

#include <cstdio>
#include <ctime>
#include <fstream>

#include "account/DivClient.h"
#include "app/shell/UpdaterProcess.h"
#include "app/shell/UserProfileMgr.h"
#include "app/shell/VersionCheck.h"
#include "core/calendar/Gregorian.h"
#include "core/calendar/LunarCalendar.h"
#include "core/db/ResultDbKey.h"
#include "platform/core/AppPaths.h"
#include "platform/core/DynLib.h"
#include "platform/gui/Message.h"
#include "skinctl/ExMessageBox.h"

namespace {

// g_context is the context most recently constructed and is cleared only by that context's
// destructor. g_owned holds the one made by GetInstance, so a context built elsewhere is reachable
// through g_context but is not owned here.
CAstroContext* g_context = nullptr;
std::unique_ptr<CAstroContext> g_owned;

// Message numbers that ReportEvent and NotifyMainWnd send to the main window, placed above the
// platform's user-message base.
constexpr platform::UINT kMsgReportEvent = platform::WM_USER + 2000;
constexpr platform::UINT kMsgNotifyMainWnd = platform::WM_USER + 4000;

}  // namespace

// The initialiser list reads appPath_ after it was moved in, and hands the address of databases_
// to cities_ and people_. This works only because the header declares appPath_ first and
// databases_ before cities_, people_ and modules_, so keep that declaration order.
CAstroContext::CAstroContext(std::string appPath, std::string userRoot, std::string resultKey)
    : appPath_(std::move(appPath)),
      databases_(appPath_, std::move(userRoot), std::move(resultKey)),
      cities_(&databases_),
      people_(&databases_, &cities_),
      modules_(appPath_) {
  // Set before any login, so the free accessors reach this object as soon as it exists.
  g_context = this;
  modules_.SetContext(this);
  // The people list's synchronisation reaches the service through this context's client.
  people_.SetSyncStateProvider([this] {
    // The callback reads client_ on each call, so it follows a client that EnsureClient creates
    // later or that UnInit drops; with no client every flag is false and player is null.
    PeopleSyncState state;
    state.hasPlayer = client_ != nullptr;
    state.isLogin = client_ && client_->IsLogin();
    state.isGuest = client_ && client_->IsGuest();
    state.hasServer = client_ != nullptr;
    state.player = client_.get();
    return state;
  });
  // The default starter; SetUpdaterStarter can replace it, for example in tests.
  startUpdater_ = [](const std::string& program) { UpdaterProcess::Instance().Start(program); };
}

// Forgets what is left without undoing it: modules still loaded stay loaded (their windows may be
// on their way out), and the service client and the API object go without being shut down.
CAstroContext::~CAstroContext() {
  // Clears the global only while it still names this object, so destroying an older context does
  // not hide a newer one.
  if (g_context == this) g_context = nullptr;
  client_.reset();
  api_.reset();
  profile_ = nullptr;
}

// Built lazily from the program folder, the user data folder plus "/users" and the result key;
// later calls return the same object until ReleaseInstance.
CAstroContext* CAstroContext::GetInstance() {
  if (!g_owned)
    g_owned = std::make_unique<CAstroContext>(platform::ProgramDir(), platform::UserDataDir() + "/users",
                                              ResultDbKey());
  return g_owned.get();
}

void CAstroContext::ReleaseInstance() {
  // Destroying the owned context runs its destructor, which clears g_context, so the free
  // accessors then answer null.
  g_owned.reset();
}

void CAstroContext::EnsureClient() {
  // Every login path calls this, so Relogin, LoginService and Init share the one client object,
  // which is kept until UnInit.
  if (!client_) client_ = std::make_unique<DivClient>(*this);
}

bool CAstroContext::LoadSkinPack() {
  // Re-reads the profile manager and loads the pack named by the profile's skin path, resolved
  // against the program folder; it answers false only when there is no profile or no skin path.
  profile_ = CUserProfileMgr::GetInstance();
  if (!profile_) return false;
  std::string skin;
  if (!profile_->GetString(kProfileSkinPath, skin)) return false;
  const std::string file = platform::ResolveAgainst(appPath_, skin);
  imagePack_.CreateMemoryFile(file.c_str(), file.c_str());
  return true;
}

bool CAstroContext::Relogin(const std::string& user, const std::string& password, const std::string& captcha,
                            bool alternate, std::string* error, int* status) {
  EnsureClient();
  // The password is never kept: a periodic re-login (empty password) proves the session with the
  // ticket of the last login instead.
  ticketLogin_ = password.empty() && !login_.ticket.empty();
  // ticketLogin_ is raised only for the length of this call, so the client sees it through
  // GetLoginInfo(LoginInfo&) while logging in, and it is false again afterwards whatever Login
  // returns.
  const bool ok = client_->Login(user, password, captcha, alternate, error, status);
  ticketLogin_ = false;
  return ok;
}

bool CAstroContext::LoginService(const std::string& user, const std::string& code, int* userId,
                                 std::string* token, std::string* error) {
  EnsureClient();
  return client_->LoginService(user, code, userId, token, error);
}

bool CAstroContext::Init(const std::string& user, const std::string& password, std::string& error) {
  EnsureClient();
  int status = 0;
  // A failed service login leaves in error whatever text the client wrote; later failures
  // overwrite error with one of the kErr texts. Steps already done are not undone on failure.
  if (!client_->Login(user, password, "", false, &error, &status)) return false;
  profile_ = CUserProfileMgr::GetInstance();
  if (!profile_) {
    error = kErrProfile;
    return false;
  }
  // Recorded before the user store is set up, so it holds the name even when a later step fails.
  userName_ = user;
  if (!databases_.SetUserName(user) || !databases_.EnsureUserDb()) {
    error = kErrUserDb;
    return false;
  }
  if (!modules_.LoadModules()) {
    error = kErrModules;
    return false;
  }
  std::string skin;
  if (!profile_->GetString(kProfileSkinPath, skin)) {
    error = kErrSkin;
    return false;
  }
  const std::string file = platform::ResolveAgainst(appPath_, skin);
  imagePack_.CreateMemoryFile(file.c_str(), file.c_str());
  // The target version is set before Init, and Init must return exactly 1 to count as success.
  people_.SetTargetVersion(kClientVersion);
  if (people_.Init() != 1) {
    error = kErrPeople;
    return false;
  }
  // Only a fully successful start records the user, and the password is cleared here as well.
  login_.user = user;
  login_.password.clear();
  return true;
}

bool CAstroContext::UnInit() {
  // Saving the people and logging out do not depend on the modules: a module that fails to
  // unload is reported, but what the user entered is still kept and the session still closed.
  const bool unloaded = modules_.UnloadModules();
  people_.SaveAll();
  // Only a logged-in, non-guest session is logged out; a guest session is simply dropped with the
  // client.
  if (client_ && client_->IsLogin() && !client_->IsGuest()) client_->Logout();
  client_.reset();
  if (api_) {
    api_->UnInit();
    api_.reset();
  }
  // profile_ is cleared, so GetUserProfileMgr hands out null until LoadSkinPack or Init runs
  // again.
  CUserProfileMgr::ReleaseInstance();
  profile_ = nullptr;
  databases_.Release();
  return unloaded;
}

void CAstroContext::StartUpdater() {
  // The updater program is appPath_ + "/update/Ostrel".
  if (startUpdater_) startUpdater_(appPath_ + "/update/Ostrel");
}

int CAstroContext::CheckUpdate(bool manual) {
  VersionCheck check;
  // The same client object serves as both player and server, and both are null when no login has
  // created a client yet.
  check.player = client_.get();
  check.server = client_.get();
  check.profile = profile_;
  check.startUpdater = [this] { StartUpdater(); };
  check.showInfo = [](const std::string& info) { ExMessageBox(6, info.c_str(), "提示", 0); };
  return check.Run(manual);
}

void* CAstroContext::GetAppInstance() {
  return platform::ProgramHandle();
}

std::intptr_t CAstroContext::ReportEvent(int id) {
  return platform::SendMessage(mainWnd_, kMsgReportEvent, 0x10002000, id);
}

std::intptr_t CAstroContext::NotifyMainWnd(int code) {
  return platform::SendMessage(mainWnd_, kMsgNotifyMainWnd, 0x10004000, code);
}

bool CAstroContext::GetFlashObject(IFlashObject** out, bool shared) {
  return modules_.GetFlashObject(out, shared);
}

bool CAstroContext::GetPlayer(IPlayer** out) {
  // Without a client this answers false and leaves *out untouched; the one client object also
  // answers GetServer.
  if (!client_) return false;
  *out = client_.get();
  return true;
}

bool CAstroContext::GetServer(IServer** out) {
  if (!client_) return false;
  *out = client_.get();
  return true;
}

// The context is itself the database manager; its GetDbAccess forwards each request to databases_.
bool CAstroContext::GetDbAccessMgr(IDbAccessMgr** out) {
  *out = this;
  return true;
}

bool CAstroContext::GetPeopleList(IPeopleList** out) {
  *out = &people_;
  return true;
}

bool CAstroContext::GetImagePack(CPackread** out) {
  *out = &imagePack_;
  return true;
}

bool CAstroContext::GetPlugInModuleMgr(IPlugInModuleMgr** out) {
  *out = &modules_;
  return true;
}

bool CAstroContext::GetUserProfileMgr(IUserProfileMgr** out) {
  *out = profile_;
  return true;
}

bool CAstroContext::GetDataProvide(IDataProvide** out) {
  *out = &cities_;
  return true;
}

bool CAstroContext::GetAstroApi(IAstroApiFacader** out) {
  // The API object is made once by the factory handed to SetApiFactory, which receives this
  // context as its database manager. Without a factory the call answers false.
  if (!api_) {
    if (!apiFactory_) return false;
    api_ = apiFactory_(this);
    if (!api_) return false;
    // A failed first initialisation is reported once; the object is kept for later calls.
    if (!api_->Init()) return false;
  }
  *out = api_.get();
  return true;
}

bool CAstroContext::SetKeyValue(int value, const std::string& key) {
  // emplace never overwrites an existing key, so the first value stays: after SetKeyValue(1,"a")
  // and then SetKeyValue(2,"a"), GetKeyValue reads 1.
  keyValues_.emplace(key, value);
  return true;
}

bool CAstroContext::GetKeyValue(int& out, const std::string& key) {
  auto it = keyValues_.find(key);
  // For a missing key, out is set to 0 and the call answers false.
  out = it == keyValues_.end() ? 0 : it->second;
  return it != keyValues_.end();
}

bool CAstroContext::GetIntValue(int& out) {
  // Zero means unset, so after SetIntValue(0) GetIntValue answers false and leaves out unchanged.
  if (number_ == 0) return false;
  out = number_;
  return true;
}

void CAstroContext::SetCurPerson(const PeopleInfo& person) {
  curPerson_ = person;
  // The lunar fields are derived from the solar date and time only when a lunar number is negative
  // or the hour name is empty; otherwise the caller's lunar values are kept as given.
  if (curPerson_.iLlYear < 0 || curPerson_.iLlMonth < 0 || curPerson_.iLlDay < 0 ||
      curPerson_.sLlHour.empty()) {
    const DateInfo lunar = calendar::SolarToLunar(
        DateInfo(curPerson_.iYear, curPerson_.iMonth, curPerson_.iDay, curPerson_.iHour, curPerson_.iMinute));
    curPerson_.iLlYear = lunar.year;
    curPerson_.iLlMonth = lunar.month;
    curPerson_.iLlDay = lunar.day;
    curPerson_.sLlHour = calendar::GetHourBranchName(curPerson_.iHour);
  }
}

void CAstroContext::GetCurPerson(PeopleInfo& out) {
  out = curPerson_;
  // Each call converts the solar date (without the hour) again. When any lunar field or the leap
  // flag differs, the corrected copy is written back to the people list under its guid; curPerson_
  // itself keeps its stored values.
  const DateInfo lunar = calendar::SolarToLunar(DateInfo(out.iYear, out.iMonth, out.iDay));
  bool changed = false;
  auto refresh = [&changed](auto& field, auto value) {
    if (field != value) {
      field = value;
      changed = true;
    }
  };
  refresh(out.iLlYear, lunar.year);
  refresh(out.iLlMonth, lunar.month);
  refresh(out.iLlDay, lunar.day);
  refresh(out.bLeap, lunar.isRunYue);
  if (changed) people_.ModifyPeopleByGuid(out.dGuid, out);
}

int* CAstroContext::GetStateValue(int* out) {
  // A null out is allowed: nothing is written and null is returned.
  if (out) *out = stateValue_;
  return out;
}

bool CAstroContext::GetLoginInfo(std::string& user, std::string& password, std::string& ticket,
                                 std::string& extra) {
  user = login_.user;
  // The password is never handed out; the return value is the auto-login choice.
  password.clear();
  ticket = login_.ticket;
  extra = login_.extra;
  return login_.autoLogin;
}

void CAstroContext::SetLoginInfo(const std::string& user, const std::string&, const std::string& ticket,
                                 const std::string& extra, bool autoLogin) {
  // The password argument is ignored, in keeping with login_ never holding one.
  login_.user = user;
  login_.password.clear();
  login_.ticket = ticket;
  login_.extra = extra;
  login_.autoLogin = autoLogin;
}

bool CAstroContext::GetLoginInfo(account::LoginInfo& out) const {
  out = login_;
  // Tells the account client to log in without a password either when auto-login is on or while a
  // ticket re-login is in progress.
  return login_.autoLogin || ticketLogin_;
}

void CAstroContext::WriteLoginLog(const std::string& account) {
  // Lines are appended to LoginLogErr.txt in the user data folder; when the file cannot be opened
  // nothing is written. The stamp fields are unpadded, so minute 7 prints as 7, not 07.
  std::ofstream log(platform::UserDataDir() + "/LoginLogErr.txt", std::ios::app | std::ios::binary);
  if (!log) return;
  time_t now = time(nullptr);
  struct tm t {};
  localtime_r(&now, &t);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%d-%d-%d %d:%d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                t.tm_min);
  log << stamp << "  登陆账号:" << login_.user << "  " << account << "\n";
}

bool CAstroContext::GetDbAccess(int type, IDbAccess** out) {
  return databases_.GetDbAccess(type, out);
}

// ---- accessors over the process's context ----------------------------------------------------

IAstroContext* GetAstroContext() {
  return g_context;
}

QWidget* GetMainWndHandle() {
  return g_context ? g_context->GetMainWnd() : nullptr;
}

std::intptr_t NotifyHostCommand(int id) {
  return g_context ? g_context->ReportEvent(id) : 0;
}

// Calls the given getter on the global context through a pointer to member, so the override runs.
// The result is null when there is no context or the getter answers false.
template <class T, class Op>
static T* Ask(Op op) {
  T* out = nullptr;
  if (!g_context || !(g_context->*op)(&out)) return nullptr;
  return out;
}

IPlayer* GetAccountPlayer() {
  return Ask<IPlayer>(&IAstroContext::GetPlayer);
}
IServer* GetAccountServer() {
  return Ask<IServer>(&IAstroContext::GetServer);
}
CPackread* GetImagePack() {
  return Ask<CPackread>(&IAstroContext::GetImagePack);
}
IPlugInModuleMgr* GetModuleMgr() {
  return Ask<IPlugInModuleMgr>(&IAstroContext::GetPlugInModuleMgr);
}
IUserProfileMgr* GetProfileMgr() {
  return Ask<IUserProfileMgr>(&IAstroContext::GetUserProfileMgr);
}
IDataProvide* GetDataProvide() {
  return Ask<IDataProvide>(&IAstroContext::GetDataProvide);
}

IDbAccess* GetCtxDbAccess(int type) {
  // Two steps: first the manager, then the database of the given type from it; a failure at either
  // step gives null.
  IDbAccessMgr* manager = Ask<IDbAccessMgr>(&IAstroContext::GetDbAccessMgr);
  IDbAccess* db = nullptr;
  return manager && manager->GetDbAccess(type, &db) ? db : nullptr;
}

IFlashObject* GetSharedFlashObject() {
  IFlashObject* object = nullptr;
  // Asks for the shared object (shared = true).
  return g_context && g_context->GetFlashObject(&object, true) ? object : nullptr;
}
