#pragma once
// The four dialogs of the share flow, on the skinned dialog base: the type choice, the binding page
// on a web view, the publish dialog (picture, text and the 140-unit counter) and the finish dialog.
// Each runs modally for one step; the flow (share/WeiBoShareMgr) reads back what it needs.
#include <QString>
#include <string>

#include "dialogs/BaseDialog.h"
#include "share/PublishCounter.h"
#include "share/ShareUi.h"

class CExplorer1;
class CZirIreButton;
class CZirIreStatic;
class QLabel;
class QPlainTextEdit;

namespace share {

class CWbTypeSelect : public CBaseDialog {
public:
  enum : int {
    kTemplateId = 2004,
    kPromptId = 2014,
    kSinaId = 2016,
    kSinaAltId = 2017,
    kTencentId = 2007,
    kTencentAltId = 2018
  };
  explicit CWbTypeSelect(QWidget* parent = nullptr);
  int ChosenType() const { return type_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;

private:
  int type_ = 1;
};

class COAuthDlg : public CBaseDialog {
public:
  enum : int { kTemplateId = 2000, kBrowserId = 2000 };
  // `successUrl` is the one address whose loading ends the dialog; `caFile` the servers' anchor.
  COAuthDlg(int shareType, std::string url, std::string successUrl, std::string caFile,
            QWidget* parent = nullptr);
  CExplorer1* Browser() const { return browser_; }
  // A navigation the page completed: ends the dialog on the success address.
  void OnNavigated(const std::string& url);

protected:
  bool OnInitDialog() override;

private:
  std::string url_, successUrl_, caFile_;
  CExplorer1* browser_ = nullptr;
};

class CWbPublishDlg : public CBaseDialog {
public:
  enum : int {
    kTemplateId = 2001,
    kTextId = 2001,
    kPublishId = 2002,
    kFrameId = 2003,
    kLabelId = 2009,
    kCountId = 2010,
    kUnitId = 2011,
    kEmptyId = 2013,
    kLogoId = 2019,
    kGreetingId = 2020
  };
  static constexpr const char* kEmptyMessage = "分享的微博文字不能为空！";

  CWbPublishDlg(PublishRequest request, QWidget* parent = nullptr);
  // The trimmed text taken by "发布>>".
  std::string GetShareText() const { return text_; }

  QPlainTextEdit* TextEdit() const { return edit_; }
  CZirIreButton* PublishButton() const { return publish_; }
  CZirIreStatic* Label() const { return label_; }
  CZirIreStatic* Counter() const { return count_; }
  CZirIreStatic* EmptyWarning() const { return empty_; }
  void OnBtnPublish();

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;

private:
  void InitControls();
  void OnChangeText();
  void ShowCounter();

  PublishRequest request_;
  std::string text_;
  PublishCounter counter_;
  QPlainTextEdit* edit_ = nullptr;
  CZirIreButton* publish_ = nullptr;
  CZirIreButton* logo_ = nullptr;
  CZirIreStatic *label_ = nullptr, *count_ = nullptr, *unit_ = nullptr, *empty_ = nullptr,
                *greeting_ = nullptr;
  QLabel *head_ = nullptr, *shot_ = nullptr;
};

class CWbFinishDlg : public CBaseDialog {
public:
  enum : int {
    kTemplateId = 2002,
    kOkId = 2005,
    kMyWeiboId = 2006,
    kOfficialId = 2007,
    kIconId = 2008,
    kTextId = 2012
  };
  // An empty user page leaves "打开我的微博" disabled.
  CWbFinishDlg(int shareType, std::string userPage, std::string officialPage, QWidget* parent = nullptr);

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;

private:
  int type_;
  std::string userPage_, officialPage_;
};

// The flow's screen in the running program: the window's own picture and the dialogs above.
class ShareWindowUi : public IShareUi {
public:
  ShareWindowUi(QWidget* window, std::string successUrl, std::string caFile);
  bool CaptureWindow(const std::string& path) override;
  bool ChooseType(int& shareType) override;
  void ShowOAuth(int shareType, const std::string& url) override;
  bool Publish(const PublishRequest& request, std::string& text) override;
  void Finish(int shareType, const std::string& userPage, const std::string& officialPage) override;
  void Message(const std::string& text) override;

private:
  QWidget* window_;
  std::string successUrl_, caFile_;
};

}  // namespace share
