#include "core/db/DbAccessMgr.h"

#include <filesystem>
#include <system_error>

#include "core/db/ResultDbKey.h"
#include "core/db/SqliteDbAccess.h"
#include "platform/core/AppPaths.h"

namespace {

const char* ResultFile(int type) {
  switch (type) {
    case kDbMainResult:
      return "MainResult.db";
    case kDbZiweiResult:
      return "ZwResult.db";
    case kDbBaziResult:
      return "BzResult.db";
    case kDbNameResult:
      return "NameResult.db";
    case kDbMatchResult:
      return "MatchResult.db";
    case kDbCustomResult:
      return "CustomResult.db";
    case kDbMentalResult:
      return "MentalResult.db";
    case kDbSimpleResult:
      return "SimpleResult.db";
    case kDbProResult:
      return "ProResult.db";
    case kDbXzDsResult:
      return "XzDsResult.db";
    default:
      return nullptr;
  }
}

// Result databases are read again and again (the naming engine walks the whole name database per
// request); a page cache that can hold one spares decrypting the same pages for every statement.
// Memory is taken only as pages are read, so small databases stay small.
const char* const kResultCacheSetting = "PRAGMA cache_size = -32768";  // KiB
const char* const kKeepReadLock = "PRAGMA locking_mode = EXCLUSIVE";

const char* const kStoreFile = "mybook.db";
const char* const kStoreTemplate = "mb.db";

}  // namespace

CDbAccessMgr::CDbAccessMgr(std::string appPath, std::string userRoot, std::string resultKey)
    : appPath_(std::move(appPath)), userRoot_(std::move(userRoot)), resultKey_(std::move(resultKey)) {}

CDbAccessMgr::CDbAccessMgr()
    : CDbAccessMgr(platform::ProgramDir(), platform::UserDataDir() + "/users", ResultDbKey()) {}

CDbAccessMgr::~CDbAccessMgr() {
  Release();
}

bool CDbAccessMgr::IsSafeUserName(const std::string& name) {
  if (name.empty() || name.size() > 255 || name == "." || name.find("..") != std::string::npos) return false;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
  }
  return name.front() != '.' && name.front() != '~';
}

bool CDbAccessMgr::SetUserName(const std::string& name) {
  if (!IsSafeUserName(name)) return false;
  std::lock_guard lock(mutex_);
  userName_ = name;
  return true;
}

std::string CDbAccessMgr::UserFolder() const {
  if (userName_.empty() || userRoot_.empty()) return {};
  return userRoot_ + "/" + userName_;
}

std::string CDbAccessMgr::GetDbFilePath(int type) const {
  if (type == kDbPeopleStore) {
    const std::string folder = UserFolder();
    return folder.empty() ? std::string() : folder + "/" + kStoreFile;
  }
  const char* file = ResultFile(type);
  return file ? appPath_ + "/data/" + file : std::string();
}

bool CDbAccessMgr::GetDbAccess(int type, IDbAccess** out) {
  if (!out) return false;
  std::lock_guard lock(mutex_);
  if (type == kDbFresh) {
    cache_.emplace_back(type, std::make_unique<SqliteDbAccess>());
    *out = cache_.back().second.get();
    return true;
  }
  for (const auto& [cachedType, access] : cache_) {
    if (cachedType == type) {
      *out = access.get();
      return true;
    }
  }
  const std::string path = GetDbFilePath(type);
  if (path.empty()) return false;
  // Result databases are read as shipped and never created; the friend tables of the pro database
  // are written; only the user's store may be created.
  auto mode = SqliteDbAccess::OpenMode::ReadOnly;
  if (type == kDbProResult) mode = SqliteDbAccess::OpenMode::ReadWrite;
  if (type == kDbPeopleStore) mode = SqliteDbAccess::OpenMode::Create;
  auto access = std::make_unique<SqliteDbAccess>(mode);
  const std::string& key = type == kDbPeopleStore ? std::string() : resultKey_;
  if (!access->Open(path, "", key)) return false;
  if (type != kDbPeopleStore) access->RunSql(kResultCacheSetting);  // a refusal only costs speed
  // Nothing writes a result file while the program runs, so its read lock is taken once and kept
  // instead of being taken and the file checked again for every statement.
  if (mode == SqliteDbAccess::OpenMode::ReadOnly) access->RunSql(kKeepReadLock);
  *out = access.get();
  cache_.emplace_back(type, std::move(access));
  return true;
}

bool CDbAccessMgr::EnsureUserDb() {
  namespace fs = std::filesystem;
  const std::string folder = UserFolder();
  if (folder.empty()) return false;
  const std::string target = folder + "/" + kStoreFile;
  std::error_code ec;
  if (fs::exists(target, ec)) return true;
  if (!platform::MakeDirs(folder)) return false;
  const std::string templ = appPath_ + "/" + kStoreTemplate;
  fs::copy_file(templ, target, fs::copy_options::skip_existing, ec);  // a missing template shows below
  IDbAccess* store = nullptr;
  if (!GetDbAccess(kDbPeopleStore, &store) || !store) return false;
  return store->RunSql(
      "Insert Into CLIENT_CONFIG ([iClientDbVersion],[iPepListVersion],[iPepListVersionD]) values(2,0,0)");
}

void CDbAccessMgr::Release() {
  std::lock_guard lock(mutex_);
  for (auto& entry : cache_) {
    entry.second->Close();
    entry.second.reset();
  }
  cache_.clear();
}
