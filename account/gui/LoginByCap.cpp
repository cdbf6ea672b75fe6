/*
 * Builds the captcha dialog in dialog units: a label, a line edit and two buttons, whose clicks
 * come back as command ids to OnCommand. The login button copies the edit's text into captcha_
 * before ending with IDOK. The exit button ends with IDCANCEL and does not read the edit. Each
 * paint asks the host context's player for the current image bytes, decodes them and draws the
 * result near the top.
 */
#include "account/gui/LoginByCap.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "dialogs/HostContext.h"
#include "interfaces/account/IPlayer.h"
#include "interfaces/shell/IAstroContext.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Message.h"

namespace {

// Template 154: font 8 "MS Shell Dlg", 154 x 102 units.
QPushButton* Button(QWidget* parent, const QString& text, const QRect& rect, int id) {
  auto* b = new QPushButton(text, parent);
  b->setGeometry(rect);
  b->setAutoDefault(false);
  platform::SetControlId(b, id);
  // The click becomes a command notification that carries the id set above, and OnCommand
  // dispatches it by that id.
  QObject::connect(b, &QPushButton::clicked, parent, [b] { platform::NotifyCommand(b); });
  return b;
}

}  // namespace

CLoginByCap::CLoginByCap(QWidget* parent) : CDialog(kTemplateId, parent) {
  setWindowTitle(QStringLiteral("请输入校验码"));
  // Fixed size: 154 by 102 dialog units converted to pixels, so the user cannot resize it.
  setFixedSize(platform::ShellDlgRect(0, 0, 154, 102).size());
}

CLoginByCap::~CLoginByCap() = default;

bool CLoginByCap::OnInitDialog() {
  auto* label = new QLabel(QStringLiteral("校验码"), this);
  label->setGeometry(platform::ShellDlgRect(7, 54, 25, 8));
  edit_ = new QLineEdit(this);
  edit_->setGeometry(platform::ShellDlgRect(47, 52, 59, 14));
  platform::SetControlId(edit_, kEditId);
  Button(this, QStringLiteral("登录"), platform::ShellDlgRect(23, 75, 50, 20), kLoginId);
  Button(this, QStringLiteral("退出"), platform::ShellDlgRect(83, 75, 50, 20), kExitId);
  edit_->setFocus();
  return true;
}

bool CLoginByCap::OnCommand(unsigned id, unsigned code, QWidget* from) {
  if (id == kLoginId) {
    OnBtnLogin();
    return true;
  }
  if (id == kExitId) {
    OnBtnExit();
    return true;
  }
  // Any other id, including the ones of the label and the edit, goes to the base dialog.
  return CDialog::OnCommand(id, code, from);
}

void CLoginByCap::DoDataExchange(bool save) {
  // Does nothing before OnInitDialog has created the edit; save copies the edit into captcha_,
  // otherwise captcha_ is put back into the edit.
  if (!edit_) return;
  if (save)
    captcha_ = edit_->text();
  else
    edit_->setText(captcha_);
}

void CLoginByCap::OnBtnLogin() {
  DoDataExchange(true);
  EndDialog(platform::IDOK);
}

void CLoginByCap::OnBtnExit() {
  EndDialog(platform::IDCANCEL);
}

QImage CLoginByCap::Picture() const {
  IAstroContext* context = dialogs::AstroContext();
  IPlayer* player = nullptr;
  // Returns a null image when there is no context or player; CLoginByCap holds no picture of its
  // own.
  if (!context || !context->GetPlayer(&player) || !player) return {};
  const std::string bytes = player->GetCaptchaImage();
  QImage picture;
  // Empty bytes leave the image null; loadFromData without a format guesses it from the data and
  // leaves the image null when nothing decodes.
  if (!bytes.empty())
    picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
  return picture;
}

void CLoginByCap::paintEvent(QPaintEvent* e) {
  CDialog::paintEvent(e);
  const QImage picture = Picture();
  if (picture.isNull()) return;
  QPainter p(this);
  // Centred across, 5 pixels below the top; a picture wider than the dialog is cut at both sides.
  p.drawImage((width() - picture.width()) / 2, 5, picture);
}
