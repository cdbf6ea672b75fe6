#pragma once
// The name-test module object the host loads: it opens one name-test page per person (keyed by the
// person's GUID), tests the person's name again in that page when asked, and closes pages on
// request. The pages stay the module's: callers embed them, and the module alone deletes them (a
// page its holder already destroyed is simply forgotten).
#include <QPointer>
#include <string>
#include <vector>

#include "interfaces/shell/IAugurModule.h"
#include "modules/nametest/gui/NtPlugInWnd.h"

class CNtPlugIn final : public IAugurModule {
public:
  struct NT_WND_ENTRY {
    QPointer<CNtPlugInWnd> window;
    GUID key{};
    std::string name;  // "surname-given name" at opening
    bool keep = false;
  };

  CNtPlugIn() = default;
  ~CNtPlugIn();
  CNtPlugIn(const CNtPlugIn&) = delete;
  CNtPlugIn& operator=(const CNtPlugIn&) = delete;

  bool Init(AUGUR_MODULE_INFO* info, IAstroContext* context) override;
  bool DestroyAllWindows() override;
  bool OpenWindow(const PeopleInfo* person, QWidget** out, int keep) override;
  bool UpdateWindow(const PeopleInfo* person, const GUID& key) override;
  bool CloseWindow(const GUID& key) override;
  bool CloseTempWindows() override;
  bool ReservedA(int32_t, int32_t) override { return true; }
  bool ReservedB(int32_t) override { return false; }

  const std::vector<NT_WND_ENTRY>& Windows() const { return windows_; }

private:
  NT_WND_ENTRY* Find(const GUID& key);
  template <typename Match>
  bool CloseWhere(Match match);

  std::vector<NT_WND_ENTRY> windows_;
  IAstroContext* context_ = nullptr;
};
