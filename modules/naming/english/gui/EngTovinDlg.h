#pragma once
// The English naming workspace, the plug-in window's page 1: the top bar with the run's settings
// and the letter row; the name list, or one name's detail, in the centre; the names put aside for
// comparison on the left; the comparison laid over everything but the top bar. It owns the speech
// that the pages pronounce names with. The logic lives in the session; this window shows views,
// hints and speaks for it.
#include "dialogs/SplitDialog.h"
#include "modules/naming/english/EnglishSession.h"
#include "modules/naming/english/gui/EgNameTopDlg.h"
#include "modules/naming/english/gui/EnglishPageDlgs.h"
#include "modules/naming/english/gui/TovinEnglishEngine.h"

namespace naming {
class PageHost;
}

class CEngTovinDlg : public CSplitDialog, public naming::EnglishPanes {
public:
  static constexpr int kTemplateId = 3101;
  static constexpr int kTopBarHeight = 100;

  explicit CEngTovinDlg(QWidget* parent = nullptr);
  ~CEngTovinDlg() override;

  // The host that shows the workspace; "重新取名" closes the page there.
  void SetPageHost(naming::PageHost* host) { pageHost_ = host; }

  // After a run: the top bar shows its settings, the list its names, in the list view.
  void ShowRun(const naming::EngNameRequest& request, const std::vector<EngNameInfo>& names);

  // EnglishPanes
  void ShowView(View view) override;
  void Notify(const std::string& text) override;
  void Speak(const std::string& word) override;

  naming::EnglishSession& Session() { return session_; }
  naming::EnglishEngine& Engine() { return engine_; }
  CEgNameTopDlg& TopBar() { return top_; }
  CEgNameComShowDlg& ListPage() { return list_; }
  CEgNameMoreInfoDlg& DetailPage() { return detail_; }
  CEgNameLeftDlg& CollectedPage() { return collected_; }
  CEgNameCompareDlg& ComparePage() { return compare_; }
  View CurrentView() const { return view_; }

protected:
  bool OnInitDialog() override;
  void LoadSkinImages() override;

private:
  naming::TovinEnglishEngine engine_;
  naming::EnglishSession session_{engine_, *this};
  CEgNameComShowDlg list_{session_};
  CEgNameTopDlg top_{session_, *this};
  CEgNameLeftDlg collected_{session_};
  CEgNameMoreInfoDlg detail_{session_};
  CEgNameCompareDlg compare_{session_};
  View view_ = View::List;
  naming::PageHost* pageHost_ = nullptr;
};
