#pragma once
// The message box's own button code and answers beside the platform's (platform/gui/DialogCodes.h),
// shared by the function callers use (ExMessageBox.h) and its window (ExMessageBoxDlg.h).

// Button code 7: two buttons and the check box "执行全部子操作"; its answers when ticked.
constexpr unsigned MB_YESNO_ALL = 0x7;
constexpr int IDYES_ALL = 12;
constexpr int IDNO_ALL = 13;
