/*
 * Gives the wizard pages their shared behaviour and the helpers that build their controls.
 * CreateStep makes a page a hidden child at its step-area place, so the frame decides when it
 * shows. paintEvent draws the paper texture and the heading rule. The Make helpers convert
 * template dialog units to pixels and apply the pages' fonts and colours.
 */
#include "invite/gui/StepPage.h"

#include <QPainter>
#include <QPlainTextEdit>

#include "platform/gui/Gdi.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/SkinPack.h"
#include "skinctl/SkinStatic.h"

bool CBaseStepDlg::CreateStep(const QRect& rect, QWidget* parent) {
  if (!Create(parent, true)) return false;
  setGeometry(rect);
  hide();
  return true;
}

// Every Escape or Return is swallowed here, so neither closes a page nor reaches the frame; pages
// that need Return override this, as the send page does.
bool CBaseStepDlg::PreTranslateMessage(QKeyEvent* key) {
  return platform::IsEscapeOrReturn(key);
}

void CBaseStepDlg::paintEvent(QPaintEvent*) {
  // Loaded once for all pages; when the pack lacks the texture the page falls back to plain white.
  static const skinctl::ImagePtr texture = skinctl::LoadPackImage("Image/Normal/Dialog/子窗底版-5.png");
  static const skinctl::ImagePtr line = skinctl::LoadPackImage("Image/Normal/PepInfo/底-横线.png");
  QPainter p(this);
  if (skinctl::Drawable(texture)) {
    p.fillRect(rect(), QBrush(*texture));
  } else {
    p.fillRect(rect(), Qt::white);
  }
  // The rule starts 10 pixels in and ends 10 before the right edge, at y 32 under the heading; a
  // 400-pixel page, for example, gets a 380-pixel line.
  if (skinctl::Drawable(line)) p.drawImage(QRect(10, 32, width() - 20, line->height()), *line);
}

namespace invite::gui {

void ShowHint(const char* text) {
  ExMessageBox(1, text, "提示", platform::MB_OK);
}

CZirIreStatic* MakeLabel(QWidget* page, int id, const char* text, const QRect& units, int height,
                         int weight) {
  auto* label = new CZirIreStatic(page);
  label->Create(QString::fromUtf8(text), true, platform::MapDialogRect(units), page, id);
  label->SetTextFont(platform::MakeLogFont(height, weight, "宋体"));
  label->SetTextColor(kLabelColour);
  return label;
}

CZirIreButton* MakeButton(QWidget* parent, int id, const char* caption, const QRect& units,
                          const ButtonPictures& pictures, int height) {
  auto* button = new CZirIreButton(parent);
  button->Create(QString::fromUtf8(caption), true, platform::MapDialogRect(units), parent, id);
  button->SetPic(pictures.normal, pictures.hover, pictures.pressed, pictures.disabled);
  button->SetAutoSize();
  button->QuiteTransparent(true);
  button->SetTextFont(platform::MakeLogFont(height, 700, "宋体"));
  button->SetTextColor(platform::RGB(255, 255, 255));
  return button;
}

CZirIreEdit* MakeEdit(QWidget* page, int id, const QRect& units, bool password) {
  auto* edit = new CZirIreEdit(page);
  edit->Create(true, platform::MapDialogRect(units), page, id);
  // A password edit keeps its default font; only plain edits get Tahoma 14.
  if (password) {
    edit->setEchoMode(QLineEdit::Password);
  } else {
    edit->SetTextFont(platform::MakeLogFont(14, 400, "Tahoma"));
  }
  edit->SetTextColor(kEditText);
  edit->SetBorderColor(kEditBorder);
  edit->SetBKColor(platform::RGB(255, 255, 255));
  return edit;
}

QPlainTextEdit* MakeTextBox(QWidget* page, const QRect& units) {
  auto* box = new QPlainTextEdit(page);
  box->setGeometry(platform::MapDialogRect(units));
  box->setFont(platform::ToQFont(platform::MakeLogFont(14, 400, "Tahoma")));
  box->setStyleSheet(
      "QPlainTextEdit{color:#035489;background:white;border:1px solid #7f9db9;}"
      "QPlainTextEdit:disabled{color:#6d7f8f;background:#eef1f4;}");
  platform::SetTakesReturn(box);  // Return starts a new line
  return box;
}

}  // namespace invite::gui
