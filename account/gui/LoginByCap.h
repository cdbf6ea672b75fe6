#pragma once
// The captcha entry of the login: a plain dialog that shows the picture the account platform sent
// (kept in memory by the account client, asked for at every paint so the latest one shows) above an
// edit for the code. "登录" answers IDOK with the typed code, "退出" or closing answers IDCANCEL.
#include <QImage>
#include <QString>
#include <string>

#include "platform/gui/Dialog.h"

class QLineEdit;

class CLoginByCap : public CDialog {
public:
  enum : int { kTemplateId = 154, kEditId = 1253, kLoginId = 1191, kExitId = 1254 };

  explicit CLoginByCap(QWidget* parent = nullptr);
  ~CLoginByCap() override;

  // The code typed, once the dialog answered IDOK.
  const QString& CaptchaText() const { return captcha_; }
  // The picture as the dialog would draw it now (null when there is none or it does not read).
  QImage Picture() const;

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  void paintEvent(QPaintEvent* e) override;

private:
  void OnBtnLogin();
  void OnBtnExit();
  void DoDataExchange(bool save);

  QString captcha_;
  QLineEdit* edit_ = nullptr;
};
