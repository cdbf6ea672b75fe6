#pragma once
// The name-test report on its view: the report page filled from one explanation, or the page that
// says why there is no report. Every text of the explanation is data and goes in escaped; markup
// comes from the page files and this file only. A report already on show is refilled in place (every
// filled element emptied first), so a re-test needs no new load. A page just loaded shows nothing but
// its paper until it has been written. A new result shows from the report's top or from the section
// its caller names; a report the view drew again (its document let go while hidden) comes back with
// the help boxes the family opened, at the place the view kept.
#include <map>
#include <string>
#include <vector>

#include "interfaces/records/NameRecords.h"
#include "modules/nametest/NameTestRun.h"
#include "platform/html/HtmlView.h"

namespace nametest {

class ReportPage {
public:
  static constexpr const char* kReportUrl = "qrc:/nametest/report.html";
  static constexpr const char* kUnavailableUrl = "qrc:/nametest/unavailable.html";
  // The section captions, in page order: each is the id of its section bar.
  static const std::vector<std::string>& SectionCaptions();

  explicit ReportPage(platform::html::HtmlView& view);

  // The report with the page's own preset texts (a page that has tested nothing yet).
  void LoadBlank();
  // Shows the report of an explanation the caller keeps alive while it is shown, headed by the
  // name it is about, from `section` (a section caption; the report's top when empty).
  void ShowExplain(const NT_EXPLAIN_INFO& explain, const std::string& name, const std::string& section = {});
  // Shows why there is no report; `character` is the one the dictionary lacks (kUnknownCharacter).
  void ShowUnavailable(Outcome why, const std::string& character = {});
  // Brings a section or sub-section to the top; nothing when the page has no such element.
  void ScrollToSection(const std::string& caption);

  // What one entry of the three talents, the number hints or the pattern relations shows.
  static platform::html::Html Entry(const TITLE_EXP& item);
  // The peach-blossom line: its words and one flower per point (none for zero or less).
  static platform::html::Html PeachLine(int points);
  // The reason the unavailable page gives, naming the character the dictionary lacks.
  static std::string ReasonText(Outcome why, const std::string& character = {});

private:
  enum class Want { kBlank, kReport, kUnavailable };
  void OnLoaded();
  void Fill();
  void Clear();
  void Request(const char* url);

  platform::html::HtmlView& view_;
  Want want_ = Want::kBlank;
  std::string url_;         // the document asked for last
  bool newResult_ = false;  // the result was not written yet: it shows from its opening section
  std::string openAt_;      // that section; the top when empty
  // The help boxes open in the document asked for last, each with its arrow: the page's script
  // opens and shuts them, and tells us through the arrows' clicks.
  std::map<std::string, std::string> openHelp_;
  const NT_EXPLAIN_INFO* explain_ = nullptr;
  std::string name_;
  Outcome why_ = Outcome::kNoAnswer;
  std::string character_;  // the character the dictionary lacks, for that reason
};

}  // namespace nametest
