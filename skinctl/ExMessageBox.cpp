/*
 * Turns a call into a skinned message box and its answer. The short form looks up its style's
 * colours and passes them to the long form, which fills in the owner, caption and font and builds
 * the dialog. A process-wide hook, kept in a function-local static, decides whether the box runs
 * modally or is handed to a callback. ScopedMessageBoxAnswer installs such a callback for its
 * lifetime and restores the previous hook when destroyed.
 */
#include "skinctl/ExMessageBox.h"

#include <QApplication>
#include <QWidget>

#include "skinctl/ExMessageBoxDlg.h"

namespace {

struct StyleRow {
  int style;
  platform::COLORREF textColour;
  platform::COLORREF captionColour;
};
// Both rows use the default message font; style 6 is the notice every window uses.
constexpr StyleRow kStyles[] = {
    {1, 0x6B563A, 0xFEFCE4},
    {6, 0x0B3461, 0xBDDAEF},
};

platform::LOGFONTA DefaultMessageFont() {
  platform::LOGFONTA lf = platform::MakeLogFont(13, 400, "宋体");
  lf.lfCharSet = 134;
  return lf;
}

skinctl::MessageBoxHook& BoxHook() {
  static skinctl::MessageBoxHook hook;
  return hook;
}

// The owner's title up to its first blank; the whole title when it has none or starts with one.
QString CaptionFromOwner(const QWidget* owner) {
  if (!owner) return QStringLiteral("ExMessageBox");
  const QString title = owner->window()->windowTitle();
  const qsizetype blank = title.indexOf(QLatin1Char(' '));
  return blank > 0 ? title.left(blank) : title;
}

}  // namespace

int ExMessageBox(int style, const char* text, const char* caption, unsigned type, QWidget* owner) {
  // Row 6 is the starting choice, so a style missing from the table shows as 6; if a style
  // appeared twice, the later row would win.
  const StyleRow* row = &kStyles[1];
  for (const StyleRow& r : kStyles)
    if (r.style == style) row = &r;
  const platform::LOGFONTA font = DefaultMessageFont();
  return ExMessageBox(text, caption, type, &font, row->textColour, row->captionColour, owner);
}

int ExMessageBox(const char* text, const char* caption, unsigned type, const platform::LOGFONTA* font,
                 unsigned long textColour, unsigned long captionColour, QWidget* owner) {
  // The active window can itself be null; the caption then falls back to "ExMessageBox" and the
  // box is centred on the screen.
  QWidget* shownOver = owner ? owner : QApplication::activeWindow();
  const QString captionText = caption ? QString::fromUtf8(caption) : CaptionFromOwner(shownOver);
  const QFont messageFont = platform::ToQFont(font ? *font : DefaultMessageFont());
  CExMessageBoxDlg box(shownOver, QString::fromUtf8(text ? text : ""), captionText, type, messageFont,
                       static_cast<platform::COLORREF>(textColour),
                       static_cast<platform::COLORREF>(captionColour));
  if (const skinctl::MessageBoxHook hook = BoxHook()) {
    hook(box);
    // A box the hook leaves open goes through the second-button handler, so it answers as the
    // close button would: -1 for code 0, and IDNO or IDNO_ALL for the yes/no codes.
    if (!box.Answered()) box.OnSecondButton();
    return box.Result();
  }
  box.exec();
  return box.Result();
}

namespace skinctl {

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
  // The stored hook is moved out before the new one is assigned, so the caller gets the old hook
  // back intact.
  MessageBoxHook previous = std::move(BoxHook());
  BoxHook() = std::move(hook);
  return previous;
}

ScopedMessageBoxAnswer::ScopedMessageBoxAnswer(int answer) {
  // The lambda captures this, so the object must keep one address while installed, which is why
  // copying is deleted.
  previous_ = SetMessageBoxHook([this, answer](CExMessageBoxDlg& box) {
    asked.push_back({box.Text().toStdString(), box.Caption().toStdString(), box.Type()});
    box.EndWith(answer);
  });
}

ScopedMessageBoxAnswer::~ScopedMessageBoxAnswer() {
  SetMessageBoxHook(std::move(previous_));
}

}  // namespace skinctl
