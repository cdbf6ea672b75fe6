#pragma once
// The "测试中文名" panel: takes a surname and a given name and shows the name-test plug-in's page
// for that name as the plug-in window's page 3. Each distinct name opens one page per run; testing
// it again shows that page with its earlier result.
#include <QPointer>
#include <map>
#include <string>

#include "modules/naming/frame/TqBaseDialog.h"

class CZirIreButton;
class CZirIreEdit;
class CZirIreStatic;

class CTqTestTqInputDlg : public CTqBaseDialog {
public:
  enum ControlId {
    kIdPrompt = 2039,
    kIdSurnameLabel = 2040,
    kIdGivenLabel = 2041,
    kIdSurname = 2037,
    kIdGiven = 2038,
    kIdTest = 2042,
    kIdIcon = 2043,
  };
  static constexpr const char* kNameTestTitle = "姓名测试";

  static constexpr int kTemplateId = 2037;

  explicit CTqTestTqInputDlg(QWidget* parent = nullptr);
  ~CTqTestTqInputDlg() override;

  void OnBtnTest();

  CZirIreEdit* SurnameEdit() const { return surname_; }
  CZirIreEdit* GivenEdit() const { return given_; }
  CZirIreButton* TestButton() const { return test_; }
  const std::string& FullName() const { return fullName_; }
  size_t OpenedPages() const { return pages_.size(); }

protected:
  bool OnInitDialog() override;
  // Escape is swallowed; Return moves on to the next control instead of starting the test.
  bool PreTranslateMessage(QKeyEvent* key) override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void Layout();
  // The page of a name, opened by the name-test plug-in; null with the message shown.
  QWidget* PageFor(const std::string& fullName);

  CZirIreStatic* prompt_ = nullptr;
  CZirIreStatic* surnameLabel_ = nullptr;
  CZirIreStatic* givenLabel_ = nullptr;
  CZirIreEdit* surname_ = nullptr;
  CZirIreEdit* given_ = nullptr;
  CZirIreButton* test_ = nullptr;
  CZirIreButton* icon_ = nullptr;
  std::string fullName_;
  // The pages belong to the name-test plug-in; one per name tested in this run. A page not shown
  // holds no web document (the plug-in's report lets it go), so a long run of names costs little.
  std::map<std::string, QPointer<QWidget>> pages_;
};
