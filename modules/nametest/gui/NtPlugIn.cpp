/*
 * Keeps the module's name-test pages in windows_, one entry per person GUID, each held by a
 * QPointer so that a page its embedder deleted reads as null. OpenWindow reuses a live page or
 * replaces a dead entry, UpdateWindow tests a new name in a live page, and the close calls delete
 * the matching pages and drop their entries. Init hands the host context to NtHost, where the
 * pages read it.
 */
#include "modules/nametest/gui/NtPlugIn.h"

#include <cstdio>
#include <cstring>

#include "modules/nametest/NameTestRun.h"
#include "modules/nametest/gui/NtHost.h"
#include "skinctl/ExMessageBox.h"

namespace {

void Refuse(const char* text) {
  ExMessageBox(6, text, "提示", platform::MB_OK, nullptr);
}

bool SameKey(const GUID& a, const GUID& b) {
  return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}

void Destroy(CNtPlugIn::NT_WND_ENTRY& entry) {
  // The QPointer is null once the page is destroyed elsewhere, and deleting null does nothing.
  delete entry.window.data();  // null when its holder destroyed it already
}

}  // namespace

CNtPlugIn::~CNtPlugIn() {
  DestroyAllWindows();
}

bool CNtPlugIn::Init(AUGUR_MODULE_INFO* info, IAstroContext* context) {
  // Pages from an earlier Init are destroyed before the new context is set.
  if (!windows_.empty()) DestroyAllWindows();
  if (info) {
    // snprintf cuts each text to its field and always ends it with a terminator.
    std::snprintf(info->szModuleName, sizeof info->szModuleName, "%s", "姓名测试");
    std::snprintf(info->szTitle, sizeof info->szTitle, "%s", "姓名测试");
    std::snprintf(info->szVersion, sizeof info->szVersion, "%s", "1.2.0");
    info->iFlag = 1;
  }
  context_ = context;
  nametest::SetAstroContext(context);
  return true;
}

bool CNtPlugIn::DestroyAllWindows() {
  for (NT_WND_ENTRY& entry : windows_) Destroy(entry);
  // Swapping with an empty vector releases the storage as well as the entries.
  std::vector<NT_WND_ENTRY>().swap(windows_);
  return true;
}

CNtPlugIn::NT_WND_ENTRY* CNtPlugIn::Find(const GUID& key) {
  for (NT_WND_ENTRY& entry : windows_)
    if (SameKey(entry.key, key)) return &entry;
  return nullptr;
}

bool CNtPlugIn::OpenWindow(const PeopleInfo* person, QWidget** out, int keep) {
  if (!person || !out) return false;
  PEP_NAME name;
  // A name SplitPersonName rejects shows a message and opens nothing.
  if (!nametest::SplitPersonName(person->sPersonName, name)) {
    Refuse("姓名格式不对，请修改姓名！");
    return false;
  }
  // A live page for this GUID is handed back and shown the name, yet the call answers false; true
  // only when a new page was created.
  if (NT_WND_ENTRY* entry = Find(person->dGuid); entry && entry->window) {
    *out = entry->window;
    entry->window->ShowName(name);
    return false;
  } else if (entry) {
    // Its holder destroyed the page: forget it and open a new one.
    std::erase_if(windows_, [&](const NT_WND_ENTRY& e) { return &e == entry; });
  }
  auto* page = new CNtPlugInWnd;
  if (!page->Create(nullptr, true)) {
    delete page;
    *out = nullptr;
    return false;
  }
  *out = page;
  page->ShowName(name);
  // A nonzero `keep` spares the page from CloseTempWindows.
  windows_.push_back({page, person->dGuid, person->sPersonName, keep != 0});
  return true;
}

bool CNtPlugIn::UpdateWindow(const PeopleInfo* person, const GUID& key) {
  NT_WND_ENTRY* entry = Find(key);
  if (!entry || !entry->window || !person) return false;
  PEP_NAME name;
  if (!nametest::SplitPersonName(person->sPersonName, name)) {
    Refuse("姓名格式不对，请修改姓名，可能是版本升级导致！");
    return false;
  }
  entry->window->ShowName(name);
  return true;
}

template <typename Match>
bool CNtPlugIn::CloseWhere(Match match) {
  // erase returns the next iterator, so removing during the scan skips no entry.
  for (auto it = windows_.begin(); it != windows_.end();) {
    if (!match(*it)) {
      ++it;
      continue;
    }
    Destroy(*it);
    it = windows_.erase(it);
  }
  return true;
}

bool CNtPlugIn::CloseWindow(const GUID& key) {
  return CloseWhere([&](const NT_WND_ENTRY& e) { return SameKey(e.key, key); });
}

bool CNtPlugIn::CloseTempWindows() {
  // Only pages opened with keep equal to 0 match here.
  return CloseWhere([](const NT_WND_ENTRY& e) { return !e.keep; });
}
