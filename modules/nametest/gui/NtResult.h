#pragma once
// The report pane of a name-test page: the report page on a web view, with its own context menu
// (find, save, select all, copy, print). Saving writes the report as one UTF-8 HTML document;
// printing goes through the system's print dialog, where a PDF file is one of the choices. Failures
// of either are told to the user. The view holds the report's document only while the pane is
// shown; shown again, the pane lies under the report's paper colour until the report is back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/HtmlPageDlg.h"
#include "modules/nametest/ReportPage.h"

class CNtResult : public CHtmlPageDlg {
public:
  static constexpr int kTemplateId = 1004;
  enum Command : unsigned {
    kFind = 32771,
    kSave = 32772,
    kPrint = 32773,
    kSelectAll = 32775,
    kCopy = 32776,
  };
  // The context menu's entries, in order.
  static const std::vector<std::pair<unsigned, const char*>>& MenuEntries();

  explicit CNtResult(QWidget* parent = nullptr);
  ~CNtResult() override;

  // Null until the window is made (or without a view).
  nametest::ReportPage* Report() const { return report_.get(); }
  // The name the report is about ("张三"): the saved document's title and proposed file name.
  void SetTestedName(std::string name) { testedName_ = std::move(name); }

  // Runs a command of the menu.
  void RunCommand(unsigned id);
  // Saves the report under a file name the user chose (".html" added when it has no "."); `done`
  // hears whether the file was written. A failure is also told to the user.
  void SaveTo(const std::string& chosen, std::function<void(bool)> done = {});
  // Prints the report into a PDF file; a failure is told to the user.
  void PrintToPdf(const std::string& path, std::function<void(bool)> done = {});

protected:
  void CreateLogic(platform::html::HtmlView& view) override;

private:
  void OnContextMenu(int x, int y);
  void OnFind();
  void OnSaveAs();
  void OnPrint();

  std::unique_ptr<nametest::ReportPage> report_;
  std::string testedName_;
};
