/*
 * LoadModules drives the loading: it reads PlugInPath.ini into three path lists, opens the
 * advertisement library, then loads each listed library through LoadOne, which finds the factory
 * and release exports, makes the module object and runs an Init suited to its kind. Custom and
 * tool modules get a host id from their position in their list; later lookups ask each custom
 * module for its info and match on the iHostId it reports. UnloadModules works kind by kind:
 * destroy the module's windows or state, release the object through its library's function, then
 * close the library. The reminder-functions library is opened once and UnloadModules does not
 * close it.
 */
#include "app/shell/PlugInModuleMgr.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "interfaces/account/IPlayer.h"
#include "interfaces/shell/IAstroContext.h"
#include "interfaces/shell/IAugurModule.h"
#include "interfaces/shell/ICustomModule.h"
#include "interfaces/shell/IOptionalModules.h"
#include "interfaces/shell/IToolModule.h"
#include "platform/strings/StringHelpers.h"

namespace {

constexpr char kAugurBegin[] = "[AUGUR_MODULE_PATH_BEGIN]";
constexpr char kAugurEnd[] = "[AUGUR_MODULE_PATH_END]";
constexpr char kCustomBegin[] = "[CUSTOM_MODULE_PATH_BEGIN]";
constexpr char kCustomEnd[] = "[CUSTOM_MODULE_PATH_END]";
constexpr char kToolBegin[] = "[TOOL_MODULE_PATH_BEGIN]";
constexpr char kToolEnd[] = "[TOOL_MODULE_PATH_END]";

// The i-th custom module gets 30000 + 1000 * i (the third, i = 2, gets 32000); tool modules count
// the same way from 20000.
constexpr int kCustomIdBase = 30000;
constexpr int kToolIdBase = 20000;
constexpr int kIdStep = 1000;

// Clears what a module is asked to write: the six texts and the host id.
void ClearInfo(CUSTOM_MODULE_INFO& info) {
  // Only these fields are zeroed; callers value-initialise the struct with {} first, so the rest
  // starts at zero as well.
  std::memset(info.szModuleName, 0, sizeof info.szModuleName);
  std::memset(info.szVersion, 0, sizeof info.szVersion);
  std::memset(info.szNormalImage, 0, sizeof info.szNormalImage);
  std::memset(info.szHoverImage, 0, sizeof info.szHoverImage);
  std::memset(info.szDownImage, 0, sizeof info.szDownImage);
  std::memset(info.szDisableImage, 0, sizeof info.szDisableImage);
  info.iHostId = 0;
}

// A module writes fixed arrays; read them only up to their end.
std::string FixedText(const char* text) {
  return std::string(text, strnlen(text, kModuleTextSize));
}

}  // namespace

PlugInModuleMgr::PlugInModuleMgr(std::string appPath) : appPath_(std::move(appPath)) {}

// Modules still loaded stay loaded until the process ends: their code may still be on the stack
// of windows being torn down, so only UnloadModules frees them.
PlugInModuleMgr::~PlugInModuleMgr() {
  auto keep = [](std::unique_ptr<platform::DynLib>& lib) {
    if (lib) lib->Keep();
  };
  for (auto& e : augur_) keep(e.lib);
  for (auto& e : custom_) keep(e.lib);
  for (auto& e : tool_) keep(e.lib);
  keep(remind_.lib);
  keep(flashLib_);
  keep(remindFuns_);
}

PlugInModuleMgr::PathLists PlugInModuleMgr::ParsePathList(const std::string& text) {
  PathLists lists;
  std::vector<std::string> collected;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // a file saved with CR LF endings
    // Only spaces are trimmed; a line indented with tabs keeps them and never matches a marker.
    line = platform::Trim(line, " ");
    if (line.empty()) continue;
    // Any begin marker restarts collection, and the end marker alone decides the section:
    // "[AUGUR_MODULE_PATH_BEGIN]", "a.so", "[CUSTOM_MODULE_PATH_END]" puts a.so in the custom
    // list.
    if (line == kAugurBegin || line == kCustomBegin || line == kToolBegin) {
      collected.clear();
    } else if (line == kAugurEnd) {
      lists.augur = std::move(collected);
      // After the move the vector's contents are unspecified, so it is cleared before the next
      // section collects into it.
      collected.clear();
    } else if (line == kCustomEnd) {
      lists.custom = std::move(collected);
      collected.clear();
    } else if (line == kToolEnd) {
      lists.tool = std::move(collected);
      break;
    } else {
      collected.push_back(line);
    }
  }
  // Lines collected without a closing end marker are dropped, so a section that never ends leaves
  // its list empty.
  return lists;
}

bool PlugInModuleMgr::ReadPlugInPathIni() {
  // Clearing first means a missing file leaves empty lists, not the ones from an earlier read.
  augurPaths_.clear();
  customPaths_.clear();
  toolPaths_.clear();
  std::ifstream file(appPath_ + "/" + kPathFile, std::ios::binary);
  // The function returns true on every path.
  if (!file) return true;  // no file: no modules
  std::stringstream text;
  text << file.rdbuf();
  PathLists lists = ParsePathList(text.str());
  augurPaths_ = std::move(lists.augur);
  customPaths_ = std::move(lists.custom);
  toolPaths_ = std::move(lists.tool);
  return true;
}

std::unique_ptr<platform::DynLib> PlugInModuleMgr::OpenLibrary(const std::string& name) const {
  platform::DynLib::Status status{};
  std::string error;
  // Relative names resolve against the program folder.
  auto lib = platform::DynLib::Open(platform::ResolveAgainst(appPath_, name), &status, &error);
  if (!lib && status != platform::DynLib::Status::kMissing)
    std::fprintf(stderr, "QarnTovin: module library refused: %s\n", error.c_str());
  return lib;
}

template <class Module, class InitFn>
bool PlugInModuleMgr::LoadOne(const std::string& path, const char* factoryName, const char* releaseName,
                              InitFn init, std::vector<Entry<Module>>& list) {
  Entry<Module> entry;
  entry.lib = OpenLibrary(path);
  // A missing library does not make LoadModules return false; a missing export or a failed factory
  // or Init does.
  if (!entry.lib) return true;  // a library that cannot be loaded is skipped
  using Factory = bool (*)(Module**);
  auto factory = entry.lib->template Function<Factory>(factoryName);
  entry.release = entry.lib->template Function<ModuleReleaseFn>(releaseName);
  if (factory == nullptr || entry.release == nullptr) return false;  // the library is freed here
  if (!factory(&entry.module) || entry.module == nullptr) return false;
  // Init runs before the entry is stored, so a module whose Init fails is never listed.
  if (!init(entry)) {
    // The object was made: give it back to its library before the library goes.
    entry.release(entry.module);
    return false;
  }
  list.push_back(std::move(entry));
  return true;
}

bool PlugInModuleMgr::LoadModules() {
  // Opened on the first load only and kept across reloads; UnloadModules leaves it alone.
  if (!remindFuns_) remindFuns_ = OpenLibrary(kRemindFunsLib);
  // Unloading clears the path lists and frees the advertisement library, so both are read and
  // opened afresh below.
  if (!augur_.empty() || !custom_.empty() || !tool_.empty()) UnloadModules();
  ReadPlugInPathIni();
  // Its result is ignored: the advertisement library is optional.
  LoadFlashDll();

  bool result = true;
  for (const std::string& path : augurPaths_) {
    auto init = [this](Entry<IAugurModule>& e) {
      // Zeroing first means any text the module leaves unwritten reads as empty later.
      std::memset(&e.info, 0, sizeof e.info);
      return e.module->Init(&e.info, context_);
    };
    // LoadOne is called before && result, so every path is tried even after a failure, and result
    // stays false once any load fails.
    result = LoadOne<IAugurModule>(path, kAugurFactory, kAugurRelease, init, augur_) && result;
  }
  for (size_t i = 0; i < customPaths_.size(); ++i) {
    const int id = kCustomIdBase + kIdStep * static_cast<int>(i);
    auto init = [this, id](Entry<ICustomModule>& e) {
      e.hostId = id;
      return e.module->Init(id, context_);
    };
    result = LoadOne<ICustomModule>(customPaths_[i], kCustomFactory, kCustomRelease, init, custom_) && result;
  }
  for (size_t k = 0; k < toolPaths_.size(); ++k) {
    const int id = kToolIdBase + kIdStep * static_cast<int>(k);
    auto init = [this, id](Entry<IToolModule>& e) {
      e.hostId = id;
      return e.module->Init(id, context_);
    };
    result = LoadOne<IToolModule>(toolPaths_[k], kToolFactory, kToolRelease, init, tool_) && result;
  }

  IPlayer* player = nullptr;
  if (context_ && context_->GetPlayer(&player) && player && player->IsLogin() &&
      player->GetUserName() != "guest")
    return LoadRemindModule(result);
  return result;
}

bool PlugInModuleMgr::LoadRemindModule(bool result) {
  Entry<IRemindModule> entry;
  entry.lib = OpenLibrary(kRemindModuleLib);
  // A missing reminder library keeps the overall result as it was.
  if (!entry.lib) return result;
  auto factory = entry.lib->template Function<RemindFactoryFn>(kRemindFactory);
  entry.release = entry.lib->template Function<ModuleReleaseFn>(kRemindRelease);
  // Once the library is open, a missing export or a failed factory or Init returns false whatever
  // result was.
  if (factory == nullptr || entry.release == nullptr) return false;
  if (!factory(&entry.module) || entry.module == nullptr) return false;
  if (!entry.module->Init(context_)) {
    entry.release(entry.module);
    return false;
  }
  // remind_ changes only when the module made and initialised successfully.
  remind_ = std::move(entry);
  return result;
}

bool PlugInModuleMgr::UnloadModules() {
  bool result = true;
  // A failed Close is recorded, but the pointer is reset anyway.
  auto freeLib = [&result](std::unique_ptr<platform::DynLib>& lib) {
    if (lib && !lib->Close()) result = false;
    lib.reset();
  };
  for (auto& e : augur_) {
    // The release function lives in the module's library, so the library is closed only after the
    // object is released.
    if (!e.module->DestroyAllWindows()) result = false;
    if (!e.release(e.module)) result = false;
    freeLib(e.lib);
  }
  augur_.clear();
  // The path lists go too; LoadModules rereads the file before loading again.
  augurPaths_.clear();
  for (auto& e : custom_) {
    if (!e.module->Destroy()) result = false;
    if (!e.release(e.module)) result = false;
    freeLib(e.lib);
  }
  custom_.clear();
  customPaths_.clear();
  for (auto& e : tool_) {
    if (!e.module->Destroy()) result = false;
    if (!e.release(e.module)) result = false;
    freeLib(e.lib);
  }
  tool_.clear();
  toolPaths_.clear();
  if (remind_.module) {
    if (!remind_.module->Destroy()) result = false;
    if (!remind_.release(remind_.module)) result = false;
    freeLib(remind_.lib);
  }
  // The empty entry makes HasRemindModule and GetRemindModule report no module.
  remind_ = Entry<IRemindModule>();
  // This also releases every advertisement object handed out.
  UnloadFlashDll();
  return result;
}

bool PlugInModuleMgr::GetAugurModuleNames(std::vector<std::string>& out) {
  out.clear();
  // Titles come from the info each module filled in Init, in load order.
  for (const auto& e : augur_) out.push_back(FixedText(e.info.szTitle));
  return true;
}

bool PlugInModuleMgr::CloseAugurTempWindows() {
  // Each module's answer is ignored; this always returns true.
  for (auto& e : augur_) e.module->CloseTempWindows();
  return true;
}

bool PlugInModuleMgr::GetCustomModuleInfos(std::vector<CUSTOM_MODULE_INFO>& out) {
  out.clear();
  for (auto& e : custom_) {
    CUSTOM_MODULE_INFO info{};
    // The return value of GetModuleInfo is not checked here, unlike in GetCustomModule.
    ClearInfo(info);
    e.module->GetModuleInfo(&info);
    out.push_back(info);
  }
  // False when no custom module is loaded; out is still cleared.
  return !out.empty();
}

bool PlugInModuleMgr::FindCustomModuleId(const std::string& name, int& hostId) {
  for (auto& e : custom_) {
    CUSTOM_MODULE_INFO info{};
    ClearInfo(info);
    e.module->GetModuleInfo(&info);
    // The first module in load order whose name matches wins.
    if (FixedText(info.szModuleName) == name) {
      // This is the id the module reports, which need not equal the id it was given in Init.
      hostId = info.iHostId;
      return true;
    }
  }
  return false;
}

bool PlugInModuleMgr::GetCustomModuleInfo(int hostId, CUSTOM_MODULE_INFO& out) {
  for (auto& e : custom_) {
    CUSTOM_MODULE_INFO info{};
    ClearInfo(info);
    e.module->GetModuleInfo(&info);
    if (info.iHostId == hostId) {
      out = info;
      return true;
    }
  }
  return false;
}

bool PlugInModuleMgr::GetCustomModule(int hostId, ICustomModule** out) {
  *out = nullptr;
  for (auto& e : custom_) {
    CUSTOM_MODULE_INFO info{};
    ClearInfo(info);
    // A module whose GetModuleInfo fails never matches, whatever id it wrote.
    if (e.module->GetModuleInfo(&info) && info.iHostId == hostId) {
      *out = e.module;
      return true;
    }
  }
  return false;
}

bool PlugInModuleMgr::GetToolModuleInfos(std::vector<TOOL_MODULE_INFO>& out) {
  out.clear();
  for (auto& e : tool_) {
    TOOL_MODULE_INFO info;
    e.module->GetToolInfo(&info);
    out.push_back(std::move(info));
  }
  return !out.empty();
}

bool PlugInModuleMgr::FindToolItem(const std::string& text, int& id) {
  for (auto& e : tool_) {
    TOOL_MODULE_INFO info;
    e.module->GetToolInfo(&info);
    for (const TOOL_MENU_ITEM& item : info.items) {
      // Exact text match; tools are searched in load order and their items in the order each tool
      // lists them.
      if (item.text == text) {
        id = item.id;
        return true;
      }
    }
  }
  return false;
}

bool PlugInModuleMgr::RouteToolCommand(unsigned id) {
  for (auto& e : tool_) {
    IdRange range;
    e.module->GetCommandRange(&range);
    // The range is inclusive at both ends: with first 20000 and last 20010, both 20000 and 20010
    // go to this tool. The first tool whose range holds the id takes it.
    if (range.first <= id && id <= range.last) {
      e.module->OnCommand(id);
      return true;
    }
  }
  return false;
}

bool PlugInModuleMgr::GetAugurModule(const std::string& title, IAugurModule** out) {
  for (auto& e : augur_) {
    if (FixedText(e.info.szTitle) == title) {
      *out = e.module;
      return true;
    }
  }
  return false;
}

bool PlugInModuleMgr::GetRemindModule(IRemindModule** out) {
  *out = remind_.module;
  return remind_.module != nullptr;
}

bool PlugInModuleMgr::HasRemindModule() {
  return remind_.module != nullptr;
}

bool PlugInModuleMgr::NotifyRemindModule(int code) {
  return remind_.module != nullptr && remind_.module->Notify(code);
}

std::vector<int> PlugInModuleMgr::CustomModuleIds() const {
  std::vector<int> ids;
  // These are the ids handed to Init, not those the modules report in their info.
  for (const auto& e : custom_) ids.push_back(e.hostId);
  return ids;
}

bool PlugInModuleMgr::LoadFlashDll() {
  // A second call does not reopen the library and returns false even though it is loaded.
  if (flashLib_) return false;
  flashLib_ = OpenLibrary(kFlashLib);
  if (!flashLib_) return false;
  flashFactory_ = flashLib_->Function<FlashFactoryFn>(kFlashFactory);
  flashRelease_ = flashLib_->Function<ModuleReleaseFn>(kFlashRelease);
  // Both exports are needed; without either, the library is closed again and no objects can be
  // made.
  if (flashFactory_ && flashRelease_) {
    flashObjects_.clear();
    return true;
  }
  flashFactory_ = nullptr;
  flashRelease_ = nullptr;
  flashLib_.reset();
  return false;
}

bool PlugInModuleMgr::GetFlashObject(IFlashObject** out, bool shared) {
  // The shared object is made once and returned on every later shared request; each unshared
  // request makes a new object and records it for release.
  if (shared && sharedFlash_) {
    *out = sharedFlash_;
    return true;
  }
  IFlashObject* object = nullptr;
  if (flashFactory_ && flashFactory_(&object) && object) {
    if (shared)
      sharedFlash_ = object;
    else
      flashObjects_.push_back(object);
    *out = object;
    return true;
  }
  *out = nullptr;
  return false;
}

bool PlugInModuleMgr::UnloadFlashDll() {
  if (!flashLib_) return true;
  bool result = true;
  if (flashRelease_) {
    // Only the unshared objects' release results decide the return value.
    if (sharedFlash_) flashRelease_(sharedFlash_);
    for (IFlashObject* object : flashObjects_) {
      if (!flashRelease_(object)) {
        result = false;
        // The loop stops at the first release that fails; the remaining objects are dropped from
        // the list without a release call.
        break;
      }
    }
  } else {
    result = false;
  }
  // Everything is reset whatever the release results were, so a later LoadFlashDll starts from
  // nothing.
  sharedFlash_ = nullptr;
  flashObjects_.clear();
  flashFactory_ = nullptr;
  flashRelease_ = nullptr;
  flashLib_.reset();
  return result;
}
