#pragma once
// The window messages between the naming plug-in and the name-test plug-in's pages.
#include "platform/gui/Message.h"

namespace dialogs {

// To a name-test page the plug-in has just embedded: show the "重新测试" button.
constexpr platform::UINT WM_NT_SHOWRETEST = platform::WM_USER + 1500;
// From the name-test page's "重新测试" button to the window holding the page.
constexpr platform::UINT WM_NT_RETEST = platform::WM_USER + 1600;

}  // namespace dialogs
