#pragma once
// The information records the host and the module libraries exchange by address. Their fields, in
// this order and with these widths, are part of the contract between separately built libraries:
// texts are zero-terminated UTF-8 in fixed 260-byte arrays, integers are signed 32-bit.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kModuleTextSize = 260;

// Filled by ICustomModule::GetModuleInfo; the host clears the six texts and the host id first.
struct CUSTOM_MODULE_INFO {
  char szModuleName[kModuleTextSize];  // the host finds a custom module by it
  char szVersion[kModuleTextSize];
  char szNormalImage[kModuleTextSize];  // toolbar button images: paths in the skin pack
  char szHoverImage[kModuleTextSize];
  char szDownImage[kModuleTextSize];
  char szDisableImage[kModuleTextSize];
  int32_t iEventId;   // reported as a usage event each time the host shows the module's window
  int32_t iHostId;    // the id Init received
  int32_t bButton;    // nonzero: the host makes a toolbar button for the module
  int32_t bWidePage;  // nonzero: the window fills the wide page area
  int32_t iReserved;
};

// Zero-filled by the host and filled by IAugurModule::Init.
struct AUGUR_MODULE_INFO {
  char szModuleName[kModuleTextSize];
  char szTitle[kModuleTextSize];  // the host finds an augur module by it
  char szVersion[kModuleTextSize];
  int32_t iFlag;
};

// A tool module's command ids, both ends included.
struct IdRange {
  uint32_t first = 0;
  uint32_t last = 0;
};

struct TOOL_MENU_ITEM {
  int32_t id = 0;
  std::string text;
};

// Filled by IToolModule::GetToolInfo; constructed empty by the host.
struct TOOL_MODULE_INFO {
  char szToolName[kModuleTextSize] = {};
  char szVersion[kModuleTextSize] = {};
  char szNormalImage[kModuleTextSize] = {};
  char szHoverImage[kModuleTextSize] = {};
  char szDownImage[kModuleTextSize] = {};
  char szDisableImage[kModuleTextSize] = {};
  int32_t iButtonId = 0;  // control id of the tool's toolbar button
  IdRange range;
  std::vector<TOOL_MENU_ITEM> items;  // the tool's menu, in menu order
};
