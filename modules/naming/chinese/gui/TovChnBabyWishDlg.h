#pragma once
// The wish picker of the child's data panel: the wishes of the name database as up to 15 check
// boxes; "确定" hands the checked words and their table codes to the panel. A wish is known by its
// table code, the same code the engine and the dictionary give a character's wish.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/JiuGongBaseDlg.h"

class CZirIreButton;
class CZirIreCheckButton;
class CZirIreStatic;
class IDbAccess;

namespace naming {
// Who receives the confirmed wishes (the child's data panel): the words and their table codes.
class WishPickOwner {
public:
  virtual void SetWishes(const std::vector<std::string>& words, const std::vector<int>& codes) = 0;

protected:
  ~WishPickOwner() = default;
};
}  // namespace naming

class CTovChnBabyWishDlg : public CJiuGongBaseDlg {
public:
  static constexpr int kTemplateId = 2097;
  static constexpr int kBoxes = 15;
  enum ControlId {
    kIdTitle = 2145,
    kIdLabel = 2146,
    kIdClose = 2057,
    kIdAll = 2056,
    kIdNone = 2058,
    kIdConfirm = 2148,
    kIdFirstBox = 1624,
  };

  struct Wish {
    int code = 0;
    std::string word;
  };

  explicit CTovChnBabyWishDlg(QWidget* parent = nullptr);
  ~CTovChnBabyWishDlg() override;

  void SetOwner(naming::WishPickOwner* owner) { owner_ = owner; }

  // Unchecks every box, then checks the boxes at the positions (positions past the boxes or the
  // wishes are passed over).
  void SetCheckedIndexes(const std::vector<int>& positions);
  // The box positions of wish codes (codes no box shows are left out).
  std::vector<int> PositionsOf(const std::vector<int>& codes) const;

  void OnSelectAll();
  void OnSelectNone();
  void OnConfirm();

  const std::vector<Wish>& Wishes() const { return wishes_; }
  CZirIreCheckButton* Box(int i) const { return boxes_[i]; }

protected:
  // False without a name database.
  bool OnInitDialog() override;
  void LoadSkinImages() override;
  // The paper, framed: without a frame the pop-up ran into the panel under it.
  void DrawBkgnd() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  void changeEvent(QEvent* e) override;

private:
  // How many wishes have a box.
  int Shown() const;

  IDbAccess* db_ = nullptr;
  naming::WishPickOwner* owner_ = nullptr;
  std::vector<Wish> wishes_;
  CZirIreStatic *title_ = nullptr, *label_ = nullptr;
  std::array<CZirIreCheckButton*, kBoxes> boxes_{};
};
