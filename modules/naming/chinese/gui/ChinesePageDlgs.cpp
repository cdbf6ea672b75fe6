#include "modules/naming/chinese/gui/ChinesePageDlgs.h"

#include <memory>

#include "skin/Palette.h"
#include "skinctl/MenuEx.h"

namespace {
constexpr unsigned kCollectCommand = 6063;
}  // namespace

namespace naming {

bool ConfirmCollectMenu(QWidget* view, int x, int y) {
  CMenuEx menu;
  menu.AppendMenu(0, kCollectCommand, "加入收藏");
  const QPoint at = view ? view->mapToGlobal(QPoint(x, y)) : QPoint(x, y);
  return menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, at.x(), at.y(), view) ==
         static_cast<int>(kCollectCommand);
}

}  // namespace naming

CNameResultHtmlDlg::CNameResultHtmlDlg(naming::ChineseWorkspace& workspace, naming::ChineseEngine& engine,
                                       QWidget* parent)
    : CNamingPageDlg(
          kTemplateId, "CNameResultHtmlDlg",
          [this, &workspace, &engine](platform::html::HtmlView& view) {
            return std::make_unique<naming::ResultListPage>(view, workspace, engine, [this](int x, int y) {
              return naming::ConfirmCollectMenu(ViewWidget(), x, y);
            });
          },
          parent) {
  SetBackdrop(skin::kPaper);  // the page's paper
}

TovChinaNameRightLookAllDlg::TovChinaNameRightLookAllDlg(naming::ChineseWorkspace& workspace, QWidget* parent)
    : CNamingPageDlg(
          kTemplateId, "TovChinaNameRightLookAllDlg",
          [this, &workspace](platform::html::HtmlView& view) {
            return std::make_unique<naming::LookAllPage>(view, workspace, [this](int x, int y) {
              return naming::ConfirmCollectMenu(ViewWidget(), x, y);
            });
          },
          parent) {
  SetBackdrop(skin::kPaper);  // the paper under the names
}

void TovChinaNameRightLookAllDlg::hideEvent(QHideEvent* e) {
  CNamingPageDlg::hideEvent(e);
  // Hidden itself, the page was left for the result list or a new request, and comes back only with
  // a group's names: it lets the last group go now, while off the screen, so that no frame of it
  // shows before the next group's names. Hidden with the window around it (another module's page, a
  // minimised main window), it comes back as it was.
  if (isHidden() && Page()) Page()->Forget();
}

void CTovChinaNameLeftDlg::RefreshCollectedList(const std::string& key) {
  if (Page()) {
    Page()->RefreshCollectedList(key);
  } else if (!key.empty() && !workspace_.AddToCollection(key)) {
    workspace_.Notify("对不起已经存在");
  }
}

CNameExplainHtmlDlg::CNameExplainHtmlDlg(QWidget* parent)
    : CNamingPageDlg(
          kTemplateId, "CNameExplainHtmlDlg",
          [](platform::html::HtmlView& view) { return std::make_unique<naming::ExplainPage>(view); },
          parent) {}
