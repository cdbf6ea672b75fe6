#include "statsdk/src/Work.h"

#include <dlfcn.h>

#include <algorithm>
#include <cinttypes>
#include <cstring>

#include "platform/core/AppPaths.h"
#include "platform/core/Guid.h"
#include "statsdk/src/Clock.h"
#include "statsdk/src/DeviceFacts.h"
#include "statsdk/src/SdkLog.h"

namespace VHDataSDK {

namespace {

constexpr size_t kUserTextLimit = 255;

std::string CutIp(const char* ip) {
  std::string text = ip ? ip : "";
  if (text.size() > 128) text.resize(127);
  return text;
}

// Bodies and rows never go into the logs whole: only their size does.
std::string Summary(const std::string& body) {
  return "(" + std::to_string(body.size()) + " bytes)";
}

std::string Cut(const std::string& text, size_t limit) {
  return text.size() > limit ? text.substr(0, limit) : text;
}

std::string JoinIds(const std::vector<CachedRow>& rows) {
  std::string ids;
  for (const auto& row : rows) {
    if (!ids.empty()) ids += ',';
    ids += std::to_string(row.first);
  }
  return ids;
}

void LibraryAnchor() {}

}  // namespace

SdkEnvironment SdkEnvironment::Default() {
  SdkEnvironment env;
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&LibraryAnchor), &info) && info.dli_fname) {
    std::string file = info.dli_fname;
    auto slash = file.rfind('/');
    if (slash != std::string::npos) env.libraryDir = file.substr(0, slash);
  }
  if (env.libraryDir.empty()) env.libraryDir = platform::ProgramDir();
  env.userDir = platform::UserDataDir() + "/VhDataSdk";
  env.tickMs = GetTickMs;
  return env;
}

CWork::CWork(const char* appKey, int environment, SdkEnvironment env)
    : appKey_(appKey ? appKey : ""), environment_(environment), env_(std::move(env)) {
  if (!env_.tickMs) env_.tickMs = GetTickMs;
  SetLogFolder(env_.userDir + "/Log");
  LogDebug("CWork::CWork:%s", appKey_.c_str());
}

CFullDataWork::CFullDataWork(const char* appKey, int environment, SdkEnvironment env)
    : CWork(appKey, environment, std::move(env)) {
  fullCatch_ = true;
}

CNewSdkWork::CNewSdkWork(const char* appKey, int environment, SdkEnvironment env)
    : CFullDataWork(appKey, environment, std::move(env)) {
  fullCatch_ = false;
  newSdk_ = true;
  userFlag_ = false;
}

void CWork::Init() {
  LogData("libVhDataSdk.dll Version:%s\r\n", "2.0.7.0");
  static const char* kEnvLines[] = {"ENV_TYPE_PRODUCE\r\n", "ENV_TYPE_INTEGRATION\r\n",
                                    "ENV_TYPE_PRE_PRODUCE\r\n"};
  if (environment_ < 0 || environment_ > 2) {
    LogData("%s", "ENV_TYPE_ERROR\r\n");
    environment_ = 0;
  } else {
    LogData("%s", kEnvLines[environment_]);
  }

  platform::MakeDirs(env_.userDir);
  const std::string uploadPath = env_.libraryDir + "/CloudServer.ini";
  profile_ = std::make_unique<UserProfile>(env_.userDir + "/libVhDataSdk.ini");

  // The host writes the screen size into the SDK's settings; there is no screen to ask here.
  screenWidth_ = profile_->GetInt("ScreenWidth");
  screenHeight_ = profile_->GetInt("ScreenHeight");
  osMajor_ = profile_->GetInt("MajorVersion");
  osMinor_ = profile_->GetInt("MinorVersion");
  int major = 0, minor = 0;
  SystemVersion(&major, &minor);
  if ((major || minor) && (major != osMajor_ || minor != osMinor_)) {
    deviceChanged_ = true;
    osMajor_ = major;
    osMinor_ = minor;
  }

  LogDebug("Path:%s", uploadPath.c_str());
  settings_ = LoadUploadSettings(uploadPath, fullCatch_, environment_, appKey_, env_.libraryDir);
  debug_ = settings_.debug;
  doNothing_ = settings_.doNothing;
  compress_ = settings_.compress;
  batchClient_.SetUrl(settings_.url, settings_.caFile);
  immediateClient_.SetUrl(settings_.url, settings_.caFile);
  LogDebug("Ip:%s", settings_.url.c_str());

  worker_ = std::make_unique<CTcpWorkThread>(this);

  CKabrelDB probe;
  if (!probe.Init(env_.userDir, appKey_, fullCatch_, newSdk_)) {
    disabled_ = true;
    LogDebug("Open DB Fail Error Type %s", "0");
  } else {
    lastId_ = std::max<int64_t>(probe.GetMaxId(), 0);
    probe.LoadSession(&sessionId_);
    probe.Close();
  }

  deviceId_ = KeyedDeviceId(ChosenAdapterAddress(ReadAdapters()), DeviceKey(*profile_));

  if (!newSdk_ && deviceChanged_) CheckDeviceInfo(true);
  if (!worker_->Start()) LogError("%s", "worker thread not started");
}

CWork::~CWork() {
  StopWorker();
}

void CWork::StopWorker() {
  disabled_ = true;
  if (worker_ && worker_->IsStarted()) {
    worker_->Stop();
    // Abort the posts in flight again and again until the worker has flushed and ended.
    do {
      batchClient_.AbortAll();
      immediateClient_.AbortAll();
    } while (!worker_->WaitFinished(100));
  }
  worker_.reset();
}

CWork* MakeWork(WorkKind kind, const char* appKey, int environment, const SdkEnvironment& env) {
  if (!appKey) return nullptr;
  CWork* work = nullptr;
  try {
    switch (kind) {
      case WorkKind::Plain:
        work = new CWork(appKey, environment, env);
        break;
      case WorkKind::FullData:
        work = new CFullDataWork(appKey, environment, env);
        break;
      case WorkKind::NewSdk:
        work = new CNewSdkWork(appKey, environment, env);
        break;
    }
    work->Init();
  } catch (const std::exception&) {
    if (work) work->Release();
    return nullptr;
  }
  return work;
}

// ---- reference count ----

void CWork::AddRef() {
  std::lock_guard lock(refMutex_);
  ++refCount_;
}

void CWork::Release() {
  bool destroy;
  {
    std::lock_guard lock(refMutex_);
    destroy = --refCount_ <= 0;
  }
  if (!destroy) return;
  // The worker calls this object through its interface until it ends; stop it while the object
  // is still whole, not from the destructor, where the derived parts are already gone.
  StopWorker();
  delete this;
}

// ---- recording ----

UserInfo CWork::AnonymousUser(const char* appVersion) const {
  UserInfo user;
  user.appKey = appKey_;
  user.appVersion = CutText(appVersion, kUserTextLimit);
  user.deviceId = deviceId_;
  return user;
}

bool CWork::QueueRecord(RecordPtr record) {
  if (queue_.size() >= env_.queueLimit) {
    // The caller hears false where it can; the log says so once per full spell, and the worker
    // writes how many were refused when there is room again.
    if (dropped_++ == 0) LogError("Record queue full (%zu records), refusing records", queue_.size());
    return false;
  }
  queue_.push_back(std::move(record));
  return true;
}

RecordPtr CWork::SessionRecord(int kind, const UtcTime& time) const {
  auto record = std::make_unique<Record>();
  record->kind = kind;
  record->time = time;
  record->user = user_;
  record->sessionId = sessionId_;
  return record;
}

bool CWork::SetAccountInfo(const char* accountId, int64_t userId, const char* appVersion,
                           const char* ipAddress) {
  if (Blocked() || !accountId || !appVersion) return false;
  std::lock_guard lock(settingsMutex_);
  std::string ip = ipAddress ? CutIp(ipAddress) : user_.ip;
  user_ = AnonymousUser(appVersion);
  user_.accountName = CutText(accountId, kUserTextLimit);
  user_.userId = userId;
  user_.ip = ip;
  return !settings_.url.empty();
}

void CWork::Login() {
  NewSession(kKindLogin);
}
void CWork::Logout() {
  QueueLoginRecord(kKindLogout);
}

bool CWork::EventValue(const char* tag, IVHDataMAP* properties, int32_t value) {
  return QueueEvent(tag, nullptr, properties, value, kFormValue);
}

bool CWork::EventParam(const char* tag, IVHDataMAP* properties) {
  return QueueEvent(tag, nullptr, properties, 0, kFormParam);
}

bool CWork::EventLabel(const char* tag, const char* label) {
  if (!newSdk_ && tag && std::strcmp(tag, "ChannelId") == 0) {
    std::string channel;
    if (!ParseChannelId(label, &channel)) return false;
    {
      std::lock_guard lock(settingsMutex_);
      channel_ = channel;
    }
    CheckDeviceInfo(true);
    return true;
  }
  if (!label) return false;
  return QueueEvent(tag, label, nullptr, 0, kFormLabel);
}

bool CWork::Event(const char* tag) {
  return QueueEvent(tag, nullptr, nullptr, 0, kFormPlain);
}

bool CWork::ReportException(const char* type, int32_t level, const char* message) {
  if (Blocked()) return false;
  auto record = std::make_unique<Record>();
  record->kind = kKindException;
  record->exType = CutText(type, 255);
  record->exLevel = level;
  record->time = UtcNow();
  record->exMessage = CutText(message, 2048);
  std::lock_guard lock(settingsMutex_);
  record->user = user_;
  return QueueRecord(std::move(record));
}

void CWork::SetDebug(int32_t on) {
  debug_ = (on & 0xff) != 0;
}

bool CWork::QueueEvent(const char* tag, const char* label, IVHDataMAP* properties, int32_t value, int form) {
  if (Blocked() || !tag) return false;
  auto record = std::make_unique<Record>();
  record->kind = kKindEvent;
  record->form = form;
  record->time = UtcNow();
  record->tag = CutText(tag, 255);
  record->label = CutText(label, 255);
  record->value = value;
  if (properties == SendAtOnce()) {
    {
      std::lock_guard lock(settingsMutex_);
      record->user = user_;
    }
    return SendEventNow(*record);
  }
  if (properties) {
    char buffer[2048] = {};
    properties->ToJson(buffer, sizeof buffer);
    std::string text(buffer, strnlen(buffer, sizeof buffer));
    if (!text.empty()) record->extProperties = ",\"ext_properties\":{" + text + "}";
  }
  std::lock_guard lock(settingsMutex_);
  record->user = user_;
  return QueueRecord(std::move(record));
}

void CWork::NewSession(int kind) {
  if (Blocked()) return;
  const std::string guid = platform::GuidToText(platform::NewGuid());
  std::string text;
  {
    std::lock_guard lock(settingsMutex_);
    if (guid.size() == 36) {
      sessionId_ = guid;
      hourRef_ = Tick();
      std::lock_guard cache(db_.Mutex());
      if (db_.IsOpen()) db_.SaveSession(sessionId_);
    } else if (debug_) {
      LogError("%s", "CreateGuid Fail");
    }
    hourRef_ = Tick();
    RecordPtr record = SessionRecord(kind, UtcNow());
    if (kind == kKindLogin) {
      QueueRecord(std::move(record));
      return;
    }
    text = RecordText(*record, user_.ip);
  }
  SendNow(text);
}

void CWork::QueueLoginRecord(int kind) {
  std::string text;
  {
    std::lock_guard lock(settingsMutex_);
    if (Blocked()) return;
    hourRef_ = 0;
    RecordPtr record = SessionRecord(kind, UtcNow());
    if (kind == kKindLogout) {
      QueueRecord(std::move(record));
      return;
    }
    text = RecordText(*record, user_.ip);
  }
  SendNow(text);
}

void CWork::CheckDeviceInfo(bool force) {
  auto record = std::make_unique<Record>();
  record->kind = kKindDevice;
  record->time = UtcNow();
  record->deviceId = deviceId_;
  record->screenWidth = screenWidth_;
  record->screenHeight = screenHeight_;
  record->osMajor = osMajor_;
  record->osMinor = osMinor_;
  const std::string channelKey = SafeKey(appKey_);
  {
    std::lock_guard lock(settingsMutex_);
    if (force) {
      if (Cut(profile_->GetString(channelKey), 254) == channel_) return;
      profile_->Set({{channelKey, channel_}});
    }
    record->channel = channel_;
  }
  if (force) {
    profile_->Set({{"MajorVersion", std::to_string(osMajor_)},
                   {"MinorVersion", std::to_string(osMinor_)},
                   {"ScreenWidth", std::to_string(screenWidth_)},
                   {"ScreenHeight", std::to_string(screenHeight_)}});
  }
  std::string text;
  {
    std::lock_guard lock(settingsMutex_);
    if (force) {
      QueueRecord(std::move(record));
      return;
    }
    text = RecordText(*record, user_.ip);
  }
  SendNow(text);
}

// ---- sending at once ----

bool CWork::SendNow(const std::string& text) {
  if (text.empty()) return false;
  const std::string body = WrapBatch(text);
  int status = 0;
  std::string error;
  if (immediateClient_.Post(body, compress_, &status, &error)) {
    if (debug_) LogDebug("SendSuccess:%s", Summary(body).c_str());
    return true;
  }
  if (status == 400 || status == 500) {
    LogError("Error:%s Msg:%s", error.c_str(), Summary(body).c_str());
  } else if (debug_) {
    LogError("Send Fail Error:%s Msg:%s", error.c_str(), Summary(body).c_str());
  }
  return false;
}

bool CWork::SendEventNow(const Record& record) {
  return SendNow(PlainEventText(record));
}

// ---- the new-SDK object ----

void CNewSdkWork::ClearUser() {
  {
    std::lock_guard lock(settingsMutex_);
    user_.accountName.clear();
    user_.userId = 0;
  }
  QueueLoginRecord(kKindLogout);
}

bool CNewSdkWork::AnnounceApp(const char* appVersion, const char* channel) {
  if (Blocked() || !appVersion || !channel) return false;
  std::lock_guard lock(settingsMutex_);
  user_ = AnonymousUser(appVersion);
  channel_ = channel;
  return !settings_.url.empty();
}

bool CNewSdkWork::SetAppInfo(const char* appVersion, const char* channel) {
  if (!AnnounceApp(appVersion, channel)) return false;
  NewSession(kKindLogin);
  CheckDeviceInfo(true);
  return true;
}

bool CNewSdkWork::StartApp(const char* appVersion, const char* channel) {
  if (!AnnounceApp(appVersion, channel)) return false;
  NewSession(kKindStart);
  CheckDeviceInfo(false);
  return true;
}

bool CNewSdkWork::ExitApp(const char* appVersion) {
  if (Blocked() || !appVersion) return false;
  {
    std::lock_guard lock(settingsMutex_);
    user_ = AnonymousUser(appVersion);
    if (settings_.url.empty()) return false;
  }
  QueueLoginRecord(kKindExit);
  return true;
}

void CNewSdkWork::SetUser(int64_t userId, const char* accountName) {
  {
    std::lock_guard lock(settingsMutex_);
    user_.userId = userId;
    userFlag_ = true;
    if (accountName) user_.accountName = CutText(accountName, kUserTextLimit);
  }
  NewSession(kKindLogin);
}

void CNewSdkWork::UserLogout() {
  {
    std::lock_guard lock(settingsMutex_);
    userFlag_ = false;
  }
  QueueLoginRecord(kKindLogout);
}

void CFullDataWork::FullCatch(const FullCatchInfo* info) {
  if (Blocked() || !info) return;
  auto record = std::make_unique<Record>();
  record->kind = kKindFullCatch;
  record->first = info->first ? info->first : "";
  record->second = info->second ? info->second : "";
  record->third = info->third ? info->third : "";
  record->wallMs = GetWallTimeMs();
  record->position = FullCatchPosition(info->x, info->y, info->detail);
  std::lock_guard lock(settingsMutex_);
  record->user = user_;
  QueueRecord(std::move(record));
}

// ---- the upload thread ----

void CWork::OnStart(unsigned long) {
  {
    std::lock_guard cache(db_.Mutex());
    if (!db_.Init(env_.userDir, appKey_, fullCatch_, newSdk_)) {
      disabled_ = true;
      LogDebug("Open DB Fail Error Type %s", "1");
    }
  }
  lastPassMs_ = lastFlushMs_ = Tick();
}

void CWork::OnRun(unsigned long) {
  if (Blocked()) return;
  if (Tick() - lastPassMs_ > settings_.intervalMs) {
    CheckSessionHour();
    BuildBatch();
    if (!batch_.empty()) {
      PostBatch();
    } else if (!cacheDrained_ && loaded_.empty()) {
      std::vector<CachedRow> rows;
      bool ok;
      {
        std::lock_guard cache(db_.Mutex());
        ok = db_.SelectMessages(&rows, settings_.listMaxCount);
      }
      if (ok && rows.empty()) cacheDrained_ = true;
      for (auto& row : rows) loaded_.push_back(std::move(row));
    }
    FlushQueue(false);
    lastPassMs_ = Tick();
    return;
  }
  // Between upload passes the queue still reaches the cache promptly: an acknowledged record is
  // worth nothing while it lives only in memory.
  if (FlushDue()) FlushQueue(false);
}

bool CWork::FlushDue() {
  if (doNothing_) return false;
  if (flushAgain_) return true;
  if (Tick() - lastFlushMs_ < kFlushDelayMs) return false;
  if (!pending_.empty()) return true;
  std::lock_guard lock(settingsMutex_);
  return !queue_.empty();
}

void CWork::OnStop(unsigned long) {
  FlushQueue(true);
  std::lock_guard cache(db_.Mutex());
  db_.Close();
}

void CWork::CheckSessionHour() {
  std::lock_guard lock(settingsMutex_);
  if (hourRef_ == 0) return;
  const int64_t now = Tick();
  if (hourRef_ > now) {
    hourRef_ = now;
    return;
  }
  if (now - hourRef_ < kHourMs) return;
  hourRef_ += kHourMs;
  if (!userFlag_ || Blocked()) return;
  const UtcTime time = UtcNow();
  for (int kind : {kKindLogout, kKindLogin}) QueueRecord(SessionRecord(kind, time));
}

void CWork::BuildBatch() {
  if (!batch_.empty()) return;  // a kept batch goes again as it is
  const size_t maxRows = isolate_ > 0 ? 1 : SIZE_MAX;
  size_t length = 0;
  while (!loaded_.empty() && batch_.size() < maxRows) {
    const size_t rowLength = BatchPiece(loaded_.front().second, fullCatch_).size() - (fullCatch_ ? 2 : 0);
    if (length + rowLength + 1 >= kBatchLimit) {
      // A row too long to share a batch travels alone, so it never holds up the rows behind it.
      if (batch_.empty()) {
        batch_.push_back(std::move(loaded_.front()));
        loaded_.pop_front();
      }
      break;
    }
    length += rowLength + 1;
    batch_.push_back(std::move(loaded_.front()));
    loaded_.pop_front();
  }
}

void CWork::PostBatch() {
  std::string rows;
  for (const auto& row : batch_) {
    if (!rows.empty()) rows += ',';
    rows += BatchPiece(row.second, fullCatch_);
  }
  const std::string body = WrapBatch(rows);
  const std::string ids = JoinIds(batch_);
  int status = 0;
  std::string error;
  batchClient_.Post(body, compress_, &status, &error);

  std::vector<int64_t> idList;
  for (const auto& row : batch_) idList.push_back(row.first);

  if (status == 200) {
    if (debug_) {
      LogDebug("%s", "SendSuccess");
      LogDebug("ids:%s %s", Cut(ids, 2048).c_str(), Summary(body).c_str());
    }
  } else if (status == 400 || status == 500) {
    LogError("Error %s, Code:%d", error.c_str(), status);
    LogError("ids:%s %s", Cut(ids, 2048).c_str(), Summary(body).c_str());
    if (status == 400 && batch_.size() > 1) {
      // One unreadable row must not take the good ones with it: post the rows one by one, so only
      // the row the collector refuses on its own is dropped.
      isolate_ = batch_.size();
      for (auto it = batch_.rbegin(); it != batch_.rend(); ++it) loaded_.push_front(std::move(*it));
      batch_.clear();
      return;
    }
  } else {
    if (debug_) {
      LogError("%s", "Fail");
      LogError("Error %s, Code:%d", error.c_str(), status);
      LogError("ids:%s %s", Cut(ids, 2048).c_str(), Summary(body).c_str());
    }
    return;  // kept: the same batch goes again at the next pass
  }
  if (isolate_ > 0) --isolate_;
  batch_.clear();
  DeleteRows(idList, ids);
}

void CWork::DeleteRows(const std::vector<int64_t>& ids, const std::string& idText) {
  std::lock_guard cache(db_.Mutex());
  if (!db_.DeleteMessages(ids) && debug_)
    LogError("delete %s record fail, Error:%s", Cut(idText, 2048).c_str(),
             Cut(db_.GetErrMsg(), 1024).c_str());
}

void CWork::FlushQueue(bool all) {
  if (doNothing_) return;
  lastFlushMs_ = Tick();
  {
    std::lock_guard lock(settingsMutex_);
    // Rows whose transaction failed go again first, with as many new ones as make up a transaction.
    while (!queue_.empty() && (all || pending_.size() < static_cast<size_t>(kFlushPerPass))) {
      RecordPtr record = std::move(queue_.front());
      queue_.pop_front();
      std::string text = RecordText(*record, user_.ip);
      if (text.empty()) {
        if (debug_) LogDebug("Error Type %d", record->kind);
        continue;
      }
      if (text.size() > CKabrelDB::kMaxText) {
        // The cache would cut it into broken JSON; it could never be read.
        LogError("Record too long, dropped: kind %d, %zu bytes", record->kind, text.size());
        continue;
      }
      const int64_t id = ++lastId_;
      if (debug_) LogData("id:%" PRId64 "  %s", id, Summary(text).c_str());
      pending_.emplace_back(id, std::move(text));
    }
    flushAgain_ = !queue_.empty();
    if (dropped_ > 0 && queue_.size() < env_.queueLimit) {
      LogError("Record queue full: %" PRIu64 " records refused", dropped_);
      dropped_ = 0;
    }
  }
  if (pending_.empty()) return;
  std::lock_guard cache(db_.Mutex());
  if (!db_.CreateMessageTable()) {
    // Kept for the next flush: the cache may be writable again by then.
    LogError("%s", "create table false;");
    flushAgain_ = false;
    return;
  }
  // All rows of a transaction are stored, or none and all of them wait for the next flush.
  bool stored = db_.Begin();
  for (const auto& [id, text] : pending_) {
    if (stored && !db_.InsertMessage(id, text)) {
      LogError("Insert count %" PRId64 " %s fail: %s", id, Summary(text).c_str(),
               Cut(db_.GetErrMsg(), 1024).c_str());
      stored = false;
    }
  }
  if (stored && db_.Commit()) {
    pending_.clear();
    cacheDrained_ = false;
    return;
  }
  db_.Rollback();
  flushAgain_ = false;
  LogError("Insert Record Fail: %zu records kept for the next flush", pending_.size());
}

// ---- diagnostics ----

std::string CWork::SessionId() {
  std::lock_guard lock(settingsMutex_);
  return sessionId_;
}

int64_t CWork::HourReference() {
  std::lock_guard lock(settingsMutex_);
  return hourRef_;
}

void CWork::SetHourReference(int64_t ms) {
  std::lock_guard lock(settingsMutex_);
  hourRef_ = ms;
}

size_t CWork::QueuedRecords() {
  std::lock_guard lock(settingsMutex_);
  return queue_.size();
}

}  // namespace VHDataSDK
