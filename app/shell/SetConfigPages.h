#pragma once
// The two pages of the settings dialog on their skinned page base. "高级设置" (CUserSetDlg): start
// with the desktop session and the hour the day stem's day begins (23:00 or 00:00), plus the start
// pages and reminders this build keeps hidden. "升级设置" (CUpdateSetDlg): the two update switches
// and a button that runs the version check at once. Each page reads the user's profile when it is
// made and writes it only in Save.
#include <QImage>
#include <array>
#include <memory>

#include "platform/gui/Dialog.h"

class CExComboBox;
class CZirIreButton;
class CZirIreCheckButton;
class CZirIreRadioButton;
class CZirIreStatic;
class IUserProfileMgr;

// A page drawn from the nine "Match/边框" pieces (frame switch on) or the plain "Match/back.png".
class CSetConfigBaseDlg : public CDialog {
public:
  CSetConfigBaseDlg(int templateId, QWidget* parent = nullptr);
  ~CSetConfigBaseDlg() override;

  const QImage& Background() const { return memory_; }

protected:
  bool OnInitDialog() override;
  bool PreTranslateMessage(QKeyEvent* key) override;
  virtual void DrawBkgnd();
  virtual void LoadSkinImages();

  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

  // The profile the pages read and write; null without one.
  static IUserProfileMgr* Profile();

  bool frame_ = false;
  QImage memory_;

private:
  std::array<std::unique_ptr<QImage>, 9> pieces_;
  std::unique_ptr<QImage> plain_;
};

class CUserSetDlg : public CSetConfigBaseDlg {
public:
  enum : int {
    kTemplateId = 32794,
    kAutoRunId = 32808,
    kKwViewId = 1249,
    kXiaoBanXianId = 1252,
    kRigan23Id = 32795,
    kRigan00Id = 32796,
    kDefaultPageId = 32797,
    kDivDefaultPageId = 32798,
    kSplitIconId = 32809,
  };

  // Told when the session's autostart entry could not be written or removed.
  static constexpr const char* kAutoRunFailed =
      "开机自动启动没能设置成功，请检查您的用户设置目录是否可以写入。";

  explicit CUserSetDlg(QWidget* parent = nullptr);
  ~CUserSetDlg() override;
  void Save();

  CZirIreCheckButton* AutoRunBox() const { return autoRun_; }
  CZirIreRadioButton* Rigan23() const { return rigan23_; }
  CZirIreRadioButton* Rigan00() const { return rigan00_; }
  CExComboBox* DefaultPage() const { return defaultPage_; }
  CExComboBox* DivDefaultPage() const { return divDefaultPage_; }
  CZirIreCheckButton* KwViewBox() const { return kwView_; }
  CZirIreCheckButton* XiaoBanXianBox() const { return xiaoBanXian_; }

protected:
  bool OnInitDialog() override;

private:
  void CreateControls();
  void StyleControls();
  void Load();

  CZirIreCheckButton* autoRun_ = nullptr;
  CZirIreCheckButton* kwView_ = nullptr;
  CZirIreCheckButton* xiaoBanXian_ = nullptr;
  CZirIreRadioButton* rigan23_ = nullptr;
  CZirIreRadioButton* rigan00_ = nullptr;
  CExComboBox* defaultPage_ = nullptr;
  CExComboBox* divDefaultPage_ = nullptr;
  CZirIreButton* splitIcon_ = nullptr;
  std::array<CZirIreStatic*, 7> labels_{};
};

class CUpdateSetDlg : public CSetConfigBaseDlg {
public:
  enum : int { kTemplateId = 1215, kCheckUpdateId = 1220, kRemindId = 32804, kAutoUpdateId = 32805 };

  explicit CUpdateSetDlg(QWidget* parent = nullptr);
  ~CUpdateSetDlg() override;
  void Save();

  CZirIreButton* CheckUpdateButton() const { return checkUpdate_; }
  CZirIreCheckButton* RemindBox() const { return remind_; }
  CZirIreCheckButton* AutoUpdateBox() const { return autoUpdate_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  void DrawBkgnd() override;

private:
  void OnCheckUpdate();

  CZirIreButton* checkUpdate_ = nullptr;
  CZirIreCheckButton* remind_ = nullptr;
  CZirIreCheckButton* autoUpdate_ = nullptr;
  std::unique_ptr<QImage> divider_;
};
