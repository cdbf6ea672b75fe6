#pragma once
// The surname picker of the child's data panel: the common surnames of the name database by the
// first letter of their pinyin, 63 to a page; a click writes the surname into the panel.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Dialog.h"

class CZirIreButton;
class CZirIreStatic;
class IDbAccess;
class QImage;

namespace naming {
// Who receives the picked surname (the child's data panel).
class SurnamePickOwner {
public:
  virtual void SetFamilyName(const std::string& surname) = 0;
  // "清除": the surname field is emptied.
  virtual void ClearFamilyName() = 0;

protected:
  ~SurnamePickOwner() = default;
};
}  // namespace naming

class CTovChnFamilyNameDlg : public CDialog {
public:
  static constexpr int kTemplateId = 2093;
  static constexpr int kPageSize = 63;
  static constexpr char kLetters[] = "ABCDEFGHJKLMNOPQRSTWXYZ";  // I, U and V begin no pinyin
  static constexpr int kLetterCount = sizeof(kLetters) - 1;
  enum ControlId {
    kIdIndexLabel = 2116,
    kIdGridLabel = 2117,
    kIdClose = 2056,
    kIdClear = 2057,
    kIdNext = 2142,
    kIdPrev = 2143,
    kIdFirstLetter = 1424,
    kIdFirstName = 1524,
  };

  struct Surname {
    std::string sFamilyName;
    std::string sPinYin;
  };

  explicit CTovChnFamilyNameDlg(QWidget* parent = nullptr);
  ~CTovChnFamilyNameDlg() override;

  void SetOwner(naming::SurnamePickOwner* owner) { owner_ = owner; }

  void OnLetter(int index);
  void OnNextPage();
  void OnPrevPage();
  void OnNameButton(int index);

  int Page() const { return page_; }
  const std::vector<Surname>& Current() const { return current_; }
  CZirIreButton* NameButton(int i) const { return names_[i]; }
  CZirIreButton* LetterButton(int i) const { return letters_[i]; }
  CZirIreButton* NextButton() const { return next_; }
  CZirIreButton* PrevButton() const { return prev_; }
  // How many surname queries ran (each letter is asked once per picker).
  int QueryCount() const { return queries_; }

protected:
  // False without a name database (the picker then has no buttons).
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

private:
  void LoadSkinImages();
  void QueryFamilyNames(const std::string& letter, std::vector<Surname>& list);
  void ShowPage(const std::vector<Surname>& list, int page);

  IDbAccess* db_ = nullptr;
  naming::SurnamePickOwner* owner_ = nullptr;
  std::unique_ptr<QImage> background_;
  std::map<std::string, std::vector<Surname>> cache_;
  std::vector<Surname> current_;
  std::string currentLetter_ = "a";
  std::string shownLetter_;
  int page_ = 0;
  int queries_ = 0;
  CZirIreStatic* indexLabel_ = nullptr;
  CZirIreStatic* gridLabel_ = nullptr;
  CZirIreButton *close_ = nullptr, *clear_ = nullptr, *next_ = nullptr, *prev_ = nullptr;
  std::array<CZirIreButton*, kLetterCount> letters_{};
  std::array<CZirIreButton*, kPageSize> names_{};
};
