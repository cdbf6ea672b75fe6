#pragma once
// What the dialog bases need of the host: the skin image pack and the main window. The dialog
// bases are compiled into the main program and into each plug-in; each of them hands its context
// over once (the main program after making it, a plug-in in its Init).
#include <QImage>
#include <memory>

class IAstroContext;
class QWidget;

namespace dialogs {

void SetAstroContext(IAstroContext* context);
IAstroContext* AstroContext();

// An image of the host's skin pack by its path in the pack; null when the pack lacks it. Without a
// context (tools, tests) the skin library's own pack, which the host's is, answers.
std::unique_ptr<QImage> LoadSkinImage(const char* packPath);

// The host's main window; null without a context.
QWidget* MainWindow();

}  // namespace dialogs
