#pragma once
// The English workspace's logic: the last run's request and names, the first-letter row and
// "过滤" of the top bar, the collection, and the moves between the list, detail and compare views.
// The windows give it their pages and a way to show views, hint and speak; tests give it fake ones.
// UI thread only.
#include <optional>
#include <string>
#include <vector>

#include "modules/naming/english/EnglishCollection.h"
#include "modules/naming/english/EnglishEngine.h"
#include "modules/naming/english/EnglishSearch.h"
#include "modules/naming/english/EnglishWorkspace.h"

namespace naming {

class EnglishCollectedPage;
class EnglishComparePage;
class EnglishDetailPage;
class EnglishListPage;

// What the workspace's window does for the session.
class EnglishPanes {
public:
  // list: list and collected pages; detail: detail and collected pages; compare: the compare page
  // alone. The top bar always shows.
  enum class View { List, Detail, Compare };
  virtual void ShowView(View view) = 0;
  // A hint in the "提示" box.
  virtual void Notify(const std::string& text) = 0;
  virtual void Speak(const std::string& word) = 0;

protected:
  ~EnglishPanes() = default;
};

class EnglishSession : public EnglishWorkspace {
public:
  EnglishSession(EnglishEngine& engine, EnglishPanes& panes)
      : engine_(engine), panes_(panes), collection_(engine) {}

  // Any of them may be null (a window without a view).
  void AttachPages(EnglishListPage* list, EnglishDetailPage* detail, EnglishCollectedPage* collected,
                   EnglishComparePage* compare);

  // A run's names for a checked search (the input panel's worker calls it; no page is touched).
  static std::vector<EngNameInfo> RunSearch(EnglishEngine& engine, const EnglishSearch& search);
  // After a run: keeps its request and names and shows them in the list view.
  void SetRun(const EngNameRequest& request, std::vector<EngNameInfo> names);
  // The top bar's "过滤": the list view, then a new query on the spot. The run's request stays.
  std::optional<InputFault> Filter(const EnglishForm& form);
  // The top bar's letter row: the names of the last run or "过滤" that begin with the letter.
  void ShowLetter(const std::string& letter);

  const EngNameRequest& Request() const { return request_; }
  const std::vector<EngNameInfo>& Names() const { return names_; }
  EnglishCollection& Collection() { return collection_; }
  EnglishEngine& Engine() { return engine_; }

  // EnglishWorkspace
  const std::vector<EngNameInfo>& CollectedNames() const override { return collection_.Names(); }
  void CollectName(const EngNameInfo& name) override;
  void RemoveCollected(int index) override;
  void ShowDetail(const EngNameInfo& name) override;
  void ShowListView() override;
  void OpenCompareView() override;
  void CloseCompareView() override;
  void Speak(const std::string& englishName) override { panes_.Speak(englishName); }

private:
  void ShowList(std::vector<EngNameInfo> names);
  void RefreshCollected();

  EnglishEngine& engine_;
  EnglishPanes& panes_;
  EnglishCollection collection_;
  EngNameRequest request_;
  std::vector<EngNameInfo> names_;
  EnglishListPage* list_ = nullptr;
  EnglishDetailPage* detail_ = nullptr;
  EnglishCollectedPage* collected_ = nullptr;
  EnglishComparePage* compare_ = nullptr;
};

}  // namespace naming
