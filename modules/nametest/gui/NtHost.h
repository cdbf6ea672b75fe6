#pragma once
// The name-test module's way to the host: the context the host handed to CNtPlugIn::Init, kept for
// the module's windows, and the few things they ask of it. Null (or nothing done) before Init.
// UI thread only.
#include <cstdint>

class IAstroContext;
class QWidget;

namespace nametest {

void SetAstroContext(IAstroContext* context);
IAstroContext* GetAstroContext();
QWidget* GetMainWndHandle();

}  // namespace nametest
