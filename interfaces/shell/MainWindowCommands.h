#pragma once
// Commands a module may send the main window (IAstroContext::GetMainWnd) as WM_COMMAND, with the
// identifiers of the main window's own menu items.
namespace shell {

// "更改用户登录...": runs the login dialog; the toolbar's user label follows a login.
constexpr unsigned kMainCmdChangeUser = 32778;

}  // namespace shell
