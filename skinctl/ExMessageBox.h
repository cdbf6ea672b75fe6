#pragma once
// The system's message box: a modal skinned box with a caption line, the message wrapped over as
// many rows as it needs (a line break in it starts a new row), one or two buttons and, for one
// button code, a "do this for all" check box. It answers with the code of the button that closed it:
//
//   button code (type & 0xF)   first button          second button, close button, Escape
//   0                          IDOK                  -1
//   4 (MB_YESNO)               IDYES                 IDNO
//   7                          IDYES, 12 when ticked IDNO, 13 when ticked
//
// Every window reports hints, errors and questions through it; tests answer it through the hook
// below, so no test ever waits on a box.
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/DialogCodes.h"
#include "platform/gui/Gdi.h"
#include "skinctl/MessageBoxCodes.h"

class QWidget;
class CExMessageBoxDlg;

// Short form: style 1 or 6 picks the message font and the message and caption colours (any other
// style shows as 6). A null caption takes the owner's title up to its first blank, or
// "ExMessageBox" without an owner; a null owner means the application's active window.
int ExMessageBox(int style, const char* text, const char* caption, unsigned type, QWidget* owner = nullptr);

// Long form: a null font gives 13-pixel "宋体"; colours are COLORREF values (0x00BBGGRR).
int ExMessageBox(const char* text, const char* caption, unsigned type, const platform::LOGFONTA* font,
                 unsigned long textColour, unsigned long captionColour, QWidget* owner = nullptr);

namespace skinctl {

// While set, each box is built and laid out as usual and handed to the hook instead of running
// modally; the hook acts as the user would (a click, a key, a ticked check box) and ExMessageBox
// returns the box's answer. A box the hook leaves open is answered as by its close button.
using MessageBoxHook = std::function<void(CExMessageBoxDlg& box)>;
// Installs the hook (an empty one restores the modal box) and returns the previous one.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// For tests of windows that ask questions: answers every box with `answer` while it lives and
// records what each box showed.
class ScopedMessageBoxAnswer {
public:
  struct Asked {
    std::string text;
    std::string caption;
    unsigned type;
  };

  explicit ScopedMessageBoxAnswer(int answer);
  ~ScopedMessageBoxAnswer();
  ScopedMessageBoxAnswer(const ScopedMessageBoxAnswer&) = delete;
  ScopedMessageBoxAnswer& operator=(const ScopedMessageBoxAnswer&) = delete;

  std::vector<Asked> asked;

private:
  MessageBoxHook previous_;
};

}  // namespace skinctl
