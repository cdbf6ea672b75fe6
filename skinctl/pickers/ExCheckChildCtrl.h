#pragma once
// The people pop-up list: a translucent pop-up of persons, one row each, at most ten rows visible
// with a skinned scroll bar beside them when there are more. The household's host carries a marker
// and "(主人)". A click in a row's marker column makes that person the host; a click on a name
// chooses the person, hides the list and tells the window above the list's owner. It fades in
// over six 30 ms steps when shown.
//
// The list keeps pointers to the caller's records and writes their host flag (bIsHost); it neither
// copies nor frees them. A caller must remove a record (DeleteItem or DeleteAllItem) before it frees
// it; debug builds check each row's record against the identity it had when added.
#include <QBasicTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "interfaces/records/PeopleInfo.h"
#include "platform/gui/Message.h"
#include "skinctl/DrawBase.h"

class CSkinVerticleScrollbar;

// Messages of the people lists, sent to the window above them (WM_USER + 200 is the index list's,
// skinctl/ExButtonIndexCtrl.h).
constexpr platform::UINT WM_PERSON_SELECTED = platform::WM_USER + 201;      // wParam row or person id
constexpr platform::UINT WM_PEOPLE_LIST_OPENING = platform::WM_USER + 202;  // wParam 1, lParam id
constexpr platform::UINT WM_PEOPLE_LIST_CLOSED = platform::WM_USER + 203;   // wParam 0, lParam id
constexpr platform::UINT WM_HOST_PERSON_CHANGED = platform::WM_USER + 204;  // wParam new row, lParam old

class CExCheckChildCtrl : public QWidget {
public:
  static constexpr int kMaxVisibleRows = 10;
  static constexpr int kMarkerWidth = 35;
  static constexpr int kFirstAlpha = 15;
  static constexpr int kAlphaStep = 40;
  static constexpr int kFadeMs = 30;

  explicit CExCheckChildCtrl(QWidget* parent = nullptr);
  ~CExCheckChildCtrl() override;

  // Creates the (hidden) pop-up for `owner`, which is also the window it notifies.
  bool Create(const QRect& rect, QWidget* owner);
  // Called when a click on a name chooses a person while the list is not activated, before the
  // owner's window hears WM_PERSON_SELECTED (the people selector shows the person's head).
  void SetOnPersonChosen(std::function<void(const PeopleInfo&)> handler) {
    onPersonChosen_ = std::move(handler);
  }
  // Shows (nonzero) or hides the list and starts the fade; returns 1.
  int ShowWindow(int show);

  void AddStringItem(PeopleInfo* person);
  // Removes the row of the person with that GUID: 0 for a person not in the list and for the host.
  int DeleteItem(const PeopleInfo* person);
  void DeleteAllItem();
  int SetHostItem(int row);
  int SetHostItem();
  int SetSelectItem(int row);
  int GetSelectItem(PeopleInfo* out) const;
  int GetHostPeopleInfo(PeopleInfo* out) const;
  int GetActivate() const { return active_; }
  // The rows' area: the client rectangle less a visible scroll bar.
  QRect GetClientRect() const;
  // Fits the height to the rows (ten at most) and shows the scroll bar when there are more.
  void MoveRect();
  // The name as shown: without the first '-' (names are stored as surname, '-', given name).
  static std::string GetNewNameString(const std::string& name);

  // The window-activation handler, for the window system and for tests.
  void OnActivate(bool active);

  int RowCount() const { return static_cast<int>(rows_.size()); }
  int HostIndex() const { return hostIndex_; }
  int SelectIndex() const { return selectIndex_; }
  int FirstVisibleRow() const { return firstRow_; }
  int Alpha() const { return alpha_; }
  int RowHeight() const { return skinctl::Height(rowHeight_); }
  QRect RowRect(int row) const;
  QRect MarkerRect(int row) const {
    return RowRect(row).adjusted(0, 0, kMarkerWidth - RowRect(row).width(), 0);
  }
  QRect NameRect(int row) const { return RowRect(row).adjusted(kMarkerWidth, 0, 0, 0); }
  const PeopleInfo& SelectedPerson() const { return selected_; }
  const PeopleInfo& HostPerson() const { return host_; }
  CSkinVerticleScrollbar* ScrollBar() const { return scrollBar_; }

protected:
  bool event(QEvent*) override;
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void timerEvent(QTimerEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void wheelEvent(QWheelEvent*) override;

private:
  struct Row {
    PeopleInfo* person;
    GUID identity;  // the record's GUID when added, for the debug check
  };
  PeopleInfo& PersonOf(int row) const;
  void LoadResourceImg();
  void DrawBk(QPainter& p);
  void ApplyAlpha();
  QWidget* OwnerParent() const;

  int firstRow_ = 0;
  int activationState_ = 0;
  bool active_ = false;
  int hostIndex_ = -1;
  int selectIndex_ = -1;
  int hoverRow_ = -1;  // the row whose name is under the mouse
  std::vector<Row> rows_;
  CSkinVerticleScrollbar* scrollBar_ = nullptr;
  QWidget* owner_ = nullptr;
  std::function<void(const PeopleInfo&)> onPersonChosen_;
  PeopleInfo selected_;
  PeopleInfo host_;
  int alpha_ = kFirstAlpha;
  QBasicTimer fade_;
  QFont font_;

  skinctl::ImagePtr rowHeight_, hoverBk_, marker_, separator_, decoration_;
  skinctl::NinePieces frame_;
};
