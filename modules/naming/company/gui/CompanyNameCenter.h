#pragma once
// The company workspace's centre panel: for each position of the name proper a stroke count and
// the list of its characters; once every position has a pick, the analysed name drawn as a plate
// with its score, "查看详细解释", "收藏" and "查看收藏". The data lives in CompanyCentre.
#include <QImage>
#include <array>
#include <map>
#include <memory>

#include "modules/naming/company/CompanyCentre.h"
#include "modules/naming/company/CompanyPlate.h"
#include "modules/naming/company/gui/CompanyPaneHost.h"
#include "modules/naming/frame/PanelControls.h"
#include "platform/gui/Dialog.h"

class CZirIreButton;
class CZirIreCheckButton;
class CZirIreStatic;
class QListWidget;
class QSpinBox;
class QStyle;

class CCompanyNameCenter : public CDialog, public naming::ControlTable {
public:
  static constexpr int kTemplateId = 3404;
  enum ControlId {
    kDetailId = 2050,
    kCollectId = 2051,
    kCollectionId = 2052,
    kScoreLabelId = 2053,
    kScoreId = 2054,
    kPlaceholderId = 2055,
    kTitlePictureId = 2056,
    kChartLabelId = 2058,
    kPersonId = 2059,
    kTitleId = 2044,
  };
  static constexpr int kListIds[6] = {3449, 3453, 3451, 3457, 3455, 3447};
  static constexpr int kLabelIds[6] = {2045, 2046, 2047, 2048, 2060, 2061};

  CCompanyNameCenter(CompanyPaneHost& workspace, naming::CompanyCentre& centre, QWidget* parent = nullptr);
  ~CCompanyNameCenter() override;

  void ShowResultControls(bool show);
  void ClearLists();
  void ShowPositions(int count);
  void LockFixedPositions();
  void SetStrokeCombination(const std::string& combination);
  // The "收藏" box mirrors whether the name shown is collected.
  void MirrorCollected();
  void OnCheckCollect();
  void OnBtnViewDetail();
  void OnBtnViewCollection();

  // The controls, for the workspace's tests.
  QListWidget* List(int position) const { return lists_[position]; }
  QSpinBox* Strokes(int position) const { return spins_[position]; }
  CZirIreCheckButton* CollectBox() const { return collect_; }
  // The plate as the panel draws it now.
  naming::PlateDrawing Plate() const;

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  bool PreTranslateMessage(QKeyEvent* key) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void InitStyles();
  void LayoutControls();
  void BuildBackground();
  void FillList(int position);
  void OnListSelChange(int position);
  void OnStrokeEditChange(int position);
  void AnalyseSelection();

  CompanyPaneHost& workspace_;
  naming::CompanyCentre& centre_;
  std::array<QListWidget*, 6> lists_{};
  std::array<CZirIreStatic*, 6> labels_{};
  std::array<QSpinBox*, 6> spins_{};
  CZirIreCheckButton* collect_ = nullptr;
  QStyle* spinStyle_ = nullptr;  // owned by the panel
  int shownPositions_ = 0;
  bool filling_ = false;  // the panel itself is changing a list or a count
  std::unique_ptr<QImage> tile_, texture_;
  QImage background_;
};
