#pragma once
// Finds, loads, keeps and unloads the program's modules: the libraries PlugInPath.ini lists in its
// augur, custom and tool sections, and the optional libraries loaded by fixed name (the reminder
// functions and, for a logged-in user other than the guest, the reminder module; the advertisement
// player). Every name resolves against the program folder to an absolute path.
#include <memory>
#include <string>
#include <vector>

#include "interfaces/shell/IPlugInModuleMgr.h"
#include "interfaces/shell/ModuleExports.h"
#include "platform/core/DynLib.h"

class IAstroContext;
class IToolModule;

class PlugInModuleMgr : public IPlugInModuleMgr {
public:
  // Fixed names of the optional libraries, in the program folder.
  static constexpr const char* kRemindFunsLib = "alertfuns.so";
  static constexpr const char* kRemindModuleLib = "alertmod.so";
  static constexpr const char* kFlashLib = "Flash.so";
  static constexpr const char* kPathFile = "PlugInPath.ini";

  // appPath: the program folder, where PlugInPath.ini and relative library names are found.
  explicit PlugInModuleMgr(std::string appPath);
  ~PlugInModuleMgr();
  PlugInModuleMgr(const PlugInModuleMgr&) = delete;
  PlugInModuleMgr& operator=(const PlugInModuleMgr&) = delete;

  // The context handed to every module's Init; also asked who is logged in.
  void SetContext(IAstroContext* context) { context_ = context; }

  bool LoadModules() override;
  bool UnloadModules() override;
  bool GetAugurModuleNames(std::vector<std::string>& out) override;
  bool CloseAugurTempWindows() override;
  bool GetCustomModuleInfos(std::vector<CUSTOM_MODULE_INFO>& out) override;
  bool FindCustomModuleId(const std::string& name, int& hostId) override;
  bool GetCustomModuleInfo(int hostId, CUSTOM_MODULE_INFO& out) override;
  bool GetCustomModule(int hostId, ICustomModule** out) override;
  bool GetToolModuleInfos(std::vector<TOOL_MODULE_INFO>& out) override;
  bool FindToolItem(const std::string& text, int& id) override;
  bool RouteToolCommand(unsigned id) override;
  bool GetAugurModule(const std::string& title, IAugurModule** out) override;
  bool GetRemindModule(IRemindModule** out) override;
  bool HasRemindModule() override;
  bool NotifyRemindModule(int code) override;
  bool GetFlashObject(IFlashObject** out, bool shared) override;

  // The library paths of each section as last read (trimmed, in file order).
  struct PathLists {
    std::vector<std::string> augur, custom, tool;
  };
  // Reads the sections of a PlugInPath.ini text. Sections are told apart by their end markers;
  // nothing after the tool section's end is read.
  static PathLists ParsePathList(const std::string& text);

  // Ids of the loaded custom modules, in load order (for tests and the toolbar).
  std::vector<int> CustomModuleIds() const;
  size_t AugurModuleCount() const { return augur_.size(); }
  size_t ToolModuleCount() const { return tool_.size(); }

private:
  template <class Module>
  struct Entry {
    std::unique_ptr<platform::DynLib> lib;
    Module* module = nullptr;
    ModuleReleaseFn release = nullptr;
    int hostId = 0;
    AUGUR_MODULE_INFO info{};  // augur modules only
  };

  bool ReadPlugInPathIni();
  // The library at `name` (relative to the program folder), or null: missing files quietly,
  // refused or broken ones with a line on the error stream.
  std::unique_ptr<platform::DynLib> OpenLibrary(const std::string& name) const;
  template <class Module, class InitFn>
  bool LoadOne(const std::string& path, const char* factoryName, const char* releaseName, InitFn init,
               std::vector<Entry<Module>>& list);
  bool LoadRemindModule(bool result);
  bool LoadFlashDll();
  bool UnloadFlashDll();

  std::string appPath_;
  IAstroContext* context_ = nullptr;
  std::unique_ptr<platform::DynLib> remindFuns_;

  std::vector<Entry<IAugurModule>> augur_;
  std::vector<std::string> augurPaths_;
  std::vector<Entry<ICustomModule>> custom_;
  std::vector<std::string> customPaths_;
  std::vector<Entry<IToolModule>> tool_;
  std::vector<std::string> toolPaths_;
  Entry<IRemindModule> remind_;

  std::unique_ptr<platform::DynLib> flashLib_;
  FlashFactoryFn flashFactory_ = nullptr;
  ModuleReleaseFn flashRelease_ = nullptr;
  IFlashObject* sharedFlash_ = nullptr;
  std::vector<IFlashObject*> flashObjects_;
};
