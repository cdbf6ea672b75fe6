#pragma once
// Shows the main window as start-up does and waits until it has painted and then shown its first
// module page (false when that took over 10 seconds).
class CMainView;

namespace shelltest {

bool ShowStarted(CMainView& view);

}  // namespace shelltest
