#pragma once
// The base of every page of the invite wizard: a child dialog placed on the frame's step area,
// painted with the skin's paper texture and a rule under its heading, and the step protocol the
// frame drives. StepList chains the pages of one way of inviting.
#include <memory>
#include <vector>

#include "platform/gui/Dialog.h"

class CZirIreButton;
class CZirIreEdit;
class CZirIreStatic;
class QPlainTextEdit;

class CBaseStepDlg : public CDialog {
public:
  using CDialog::CDialog;
  // Makes the page a hidden child of `parent` on `rect` (frame client coordinates).
  virtual bool CreateStep(const QRect& rect, QWidget* parent);
  // false: the page is entered and refreshes itself from the invite client (the answer is
  // ignored). true: the page is left forward; it checks its input, says what is wrong and answers
  // false, or hands its data on and answers true.
  virtual bool OnStepChange(bool leaving) = 0;

protected:
  bool PreTranslateMessage(QKeyEvent* key) override;
  void paintEvent(QPaintEvent* e) override;
};

// The pages of one way of inviting, in order, with the one the wizard is at. The list owns its
// pages' objects; their windows belong to the frame.
struct StepList {
  std::vector<CBaseStepDlg*> pages;
  size_t current = 0;

  CBaseStepDlg* Current() const { return current < pages.size() ? pages[current] : nullptr; }
  bool HasNext() const { return current + 1 < pages.size(); }
};

// Helpers the pages share: the fonts and colours their templates give.
namespace invite::gui {
inline constexpr unsigned long kLabelColour = 0x5F3800;  // RGB(0,56,95)
inline constexpr unsigned long kEditText = 0x895403;     // RGB(3,84,137)
inline constexpr unsigned long kEditBorder = 0xB99D7F;   // RGB(127,157,185)
void ShowHint(const char* text);                         // the pages' input checks: style 1, caption "提示"
// A skinned static at a template place (dialog units) in "宋体" of the given pixel height and weight.
CZirIreStatic* MakeLabel(QWidget* page, int id, const char* text, const QRect& units, int height, int weight);
// A skinned button's pictures: normal, hover, pressed, disabled.
struct ButtonPictures {
  const char* normal;
  const char* hover;
  const char* pressed;
  const char* disabled;
};
inline constexpr ButtonPictures kDialogButton{"/Dialog/按钮-1.png", "/Dialog/按钮-2.png",
                                              "/Dialog/按钮-3.png", "/Dialog/按钮-3.png"};
// A skinned button at a template place (dialog units), its caption white "宋体" bold of the given pixel
// height over the pictures given.
CZirIreButton* MakeButton(QWidget* parent, int id, const char* caption, const QRect& units,
                          const ButtonPictures& pictures, int height = 12);
// A skinned one-line edit at a template place: "Tahoma" 14, the pages' edit colours.
CZirIreEdit* MakeEdit(QWidget* page, int id, const QRect& units, bool password = false);
// A box for several lines in the same look, which takes Return for a new line.
QPlainTextEdit* MakeTextBox(QWidget* page, const QRect& units);
}  // namespace invite::gui
