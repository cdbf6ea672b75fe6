#pragma once
// "所取名字详情": one candidate name explained — tabs for the whole name, the surname and each
// given-name character, the radicals that suit the child's animal, and "加入收藏", "上一个" and
// "下一个" through the names of the same stroke group.
#include <QImage>
#include <array>
#include <memory>

#include "dialogs/BaseDialog.h"
#include "modules/naming/chinese/ExplainSession.h"
#include "modules/naming/chinese/gui/ChinesePageDlgs.h"
#include "platform/gui/Gdi.h"

class CZirIreButton;

class CNameExplainDlg : public CBaseDialog {
public:
  static constexpr int kTemplateId = 2130;
  enum ControlId {
    kIdWholeTab = 2137,
    kIdSurnameTab = 2135,
    kIdFirstTab = 2119,
    kIdSecondTab = 2120,
    kIdThirdTab = 2121,
    kIdRadicalDetail = 2122,
    kIdRadicalLine = 2057,
    kIdCollect = 2123,
    kIdPrevious = 2124,
    kIdNext = 2125,
  };
  static constexpr platform::COLORREF kText = platform::RGB(142, 82, 12);

  // The workspace keeps one window and hands it each name to explain, so its page loads once.
  explicit CNameExplainDlg(naming::ChineseEngine& engine, QWidget* parent = nullptr);
  ~CNameExplainDlg() override;

  // The name to explain (its analysis is asked for at once) and where its group's other names are.
  void SetRequest(const naming::ExplainRequest& request, const naming::NameSource* names);

  // The workspace that collects the name and says which strokes the run counts; may stay unset.
  void SetWorkspace(naming::ChineseWorkspace* workspace) { workspace_ = workspace; }
  void SetOwner(naming::ChineseWorkspace* workspace) { SetWorkspace(workspace); }

  void OnTab(int n);  // 1 to 5
  void OnPrevious();
  void OnNext();
  void OnCollect();

  // Null before the first request.
  const naming::ExplainSession* Session() const { return session_.get(); }
  CZirIreButton* Button(int id) const;
  CNameExplainHtmlDlg& HtmlPage() { return page_; }
  int SelectedTab() const { return selectedTab_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  void DrawBkgnd() override;
  void LoadSkinImages() override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void ShowRequest();
  // Marks tab n selected without asking the page to switch sections.
  void SelectTab(int n);
  void ShowDetail();
  void ApplyTabs();
  void UpdateStepButtons();
  void Layout();

  naming::ChineseEngine& engine_;
  std::unique_ptr<naming::ExplainSession> session_;
  naming::ChineseWorkspace* workspace_ = nullptr;
  CNameExplainHtmlDlg page_;
  std::array<CZirIreButton*, 5> tabs_{};
  CZirIreButton *radicalDetail_ = nullptr, *radicalLine_ = nullptr, *collect_ = nullptr, *previous_ = nullptr,
                *next_ = nullptr;
  std::unique_ptr<QImage> header_, ground_;
  int selectedTab_ = 1;
};
