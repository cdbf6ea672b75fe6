#pragma once
// The result frame, the workspace's centre pane: a title with the seal icon, ">>返回" back to the
// child's data, the result list page, and the paging bar — "第n/m页", 首页 上一页 下一页 尾页 (live
// buttons brown, dead ones grey and disabled) and a page picker.
#include <QImage>
#include <functional>
#include <memory>

#include "dialogs/JiuGongBaseDlg.h"
#include "modules/naming/chinese/gui/ChinesePageDlgs.h"
#include "platform/gui/Gdi.h"

class CExComboBox;
class CZirIreButton;
class CZirIreStatic;

class CNameResultDlg : public CJiuGongBaseDlg {
public:
  static constexpr int kTemplateId = 2133;
  enum ControlId {
    kIdBack = 2138,
    kIdLabel = 2126,
    kIdFirst = 2136,
    kIdPrevious = 2058,
    kIdNext = 2140,
    kIdLast = 2141,
    kIdPicker = 2127,
    kIdTitle = 2129,
  };
  static constexpr platform::COLORREF kBrown = platform::RGB(129, 67, 9);
  static constexpr platform::COLORREF kGrey = platform::RGB(125, 121, 112);

  CNameResultDlg(naming::ChineseWorkspace& workspace, naming::ChineseEngine& engine,
                 QWidget* parent = nullptr);
  ~CNameResultDlg() override;

  // After the workspace gave the page a new list: the first page, and the picker lists 1 to the
  // page count.
  void InitPageList();
  void UpdatePageLabel();
  // The family left the results (for the child's data or another section): the page stands blank
  // and the paging bar dead at "第0/0页" until the same run is shown again (ReturnToRun) or a new
  // run's list comes (InitPageList), so that no frame of this run shows before another's.
  void LeaveRun();
  // The run the family left is shown again: its page and the bar as they were left. Nothing when
  // the run was not left.
  void ReturnToRun();
  bool RunLeft() const { return left_; }
  // 1 all grey, 2 first two grey, 3 all brown, 4 last two grey.
  void SetPageButtonColors(int mode);

  void OnBtnFirst();
  void OnBtnPrev();
  void OnBtnNext();
  void OnBtnLast();
  void OnSelchangePage();
  // ">>返回": the workspace leaves its page for the child's data.
  void SetBackHandler(std::function<void()> handler) { onBack_ = std::move(handler); }

  CNameResultHtmlDlg& HtmlPage() { return page_; }
  naming::ResultListPage* Page() const { return page_.Page(); }
  CZirIreButton* Button(int id) const;
  CZirIreStatic* Label() const { return label_; }
  CExComboBox* Picker() const { return picker_; }
  int ColorMode() const { return colorMode_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  void DrawBkgnd() override;
  void LoadSkinImages() override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void Layout();
  void EnablePaging(bool first, bool previous, bool next, bool last);
  // The page moves as asked, and the bar follows it.
  void Move(int move);
  // The picker lists 1 to the page count.
  void FillPicker();
  // The bar as the page stands: the moves that lead somewhere live and brown, the others dead and
  // grey, the picker on the page, "第n/m页".
  void FollowPage();
  // 0 while the run is left.
  int CurrentPage();
  int PageCount();
  void SelectPickerItem(int index);

  CNameResultHtmlDlg page_;
  std::unique_ptr<QImage> icon_;
  CZirIreButton *back_ = nullptr, *first_ = nullptr, *previous_ = nullptr, *next_ = nullptr, *last_ = nullptr;
  CZirIreStatic *label_ = nullptr, *title_ = nullptr;
  CExComboBox* picker_ = nullptr;
  int colorMode_ = 1;
  bool left_ = false;
  std::function<void()> onBack_;
};
