#pragma once
// Window messages the naming plug-in exchanges with the host and the name-test plug-in.
#include "platform/gui/Message.h"

namespace naming {

// To a name-test page the plug-in has just embedded: show the "重新测试" button.
constexpr platform::UINT WM_NT_SHOWRETEST = platform::WM_USER + 1500;
// From the name-test page's "重新测试" button to the window holding the page.
constexpr platform::UINT WM_NT_RETEST = platform::WM_USER + 1600;

}  // namespace naming
