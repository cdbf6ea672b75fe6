#pragma once
// An owner-drawn report list: fixed row height, a grid line under every row, check-box pictures in
// the first column, per-column state pictures, clickable command pictures in an operation column,
// cell text cut with "..." by characters, and a header drawn flat or from three skin pictures.
#include <QAbstractButton>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/gui/Gdi.h"
#include "skinctl/SkinPack.h"

// Receives clicks on command pictures: the list's control id and the command's text.
class IOperaterEntity {
public:
  virtual ~IOperaterEntity() = default;
  virtual void Operate(int controlId, const QString& command) = 0;
};

// Column formats, as the callers pass them.
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;

class CZirIreHeaderCtrl : public QWidget {
public:
  explicit CZirIreHeaderCtrl(QWidget* parent = nullptr);
  virtual void ImageFromIDResource();

  void AddColumn(const QString& title, char alignment, int width);
  int ColumnCount() const { return static_cast<int>(titles_.size()); }
  int ColumnWidth(int i) const { return widths_[static_cast<size_t>(i)]; }
  char Alignment(int i) const;
  void SetBkColor(platform::COLORREF c) {
    bkColour_ = c;
    update();
  }
  void SetTextColor(platform::COLORREF c) {
    textColour_ = c;
    update();
  }
  void SetTitleFont(const QFont& f) {
    titleFont_ = f;
    update();
  }
  void SetImageMode() {
    imageMode_ = true;
    update();
  }
  bool ImageMode() const { return imageMode_; }
  void SetHeaderHeight(float h) { height_ = h; }
  int HeaderHeight() const { return static_cast<int>(height_); }

protected:
  void paintEvent(QPaintEvent*) override;

private:
  void DrawTitles(QPainter& p, const QFont& font);

  platform::COLORREF bkColour_ = 0xCEE8F8;
  platform::COLORREF textColour_ = 0x1E7380;
  QFont titleFont_, imageFont_;
  std::vector<QString> titles_;
  std::vector<int> widths_;
  QString alignments_;
  float height_ = 26.0f;
  bool imageMode_ = false;
  skinctl::ImagePtr left_, right_, middle_, separator_;
};

class CZirIreListCtrl : public QWidget {
public:
  explicit CZirIreListCtrl(QWidget* parent = nullptr);
  ~CZirIreListCtrl() override;

  bool Create(const QRect& rect, QWidget* parent, int id);
  void Init();
  int InsertColumn(int column, const char* title, int format, int width, int subItem = -1);
  int InsertItem(int row, const QString& text);
  bool SetItemText(int row, int column, const QString& text);
  QString GetItemText(int row, int column) const;
  int GetItemCount() const { return static_cast<int>(rows_.size()); }
  void SetCheck(int row, bool on);
  bool GetCheck(int row) const;
  void SetSelectedRow(int row);
  int GetSelectedRow() const { return selected_; }

  void SetRowHeigt(int h);
  int RowHeight() const { return rowHeight_; }
  void EnableCheck(bool on) {
    checkBoxes_ = on;
    update();
  }
  // Pictures the caller owns, shown in a column for selected and other rows.
  void SetColImage(int column, const QImage* selected, const QImage* unselected);
  bool FindColImage(int column, const QImage*& selected, const QImage*& unselected) const;
  void AddCommand(const QString& imagePath, const QString& name, int = 0);
  // Buttons the caller places over the operation column; kept apart from the command pictures.
  void AddOperationButtion(QAbstractButton* button);
  // 1-based number of the column that shows command pictures; 0 shows none.
  void SetOperationColumn(int column) {
    operationColumn_ = column;
    update();
  }
  void SetOperaterEntity(IOperaterEntity* entity) { entity_ = entity; }
  void SetSelItemColor(platform::COLORREF c) { selColour_ = c; }
  void SetHeaderBackColor(platform::COLORREF c) { header_->SetBkColor(c); }
  void SetHeaderTextColor(platform::COLORREF c);
  void SetHeaderHeight(float h);
  void SetDrawHeadBk() { header_->SetImageMode(); }
  void SetCtrHeadFont() {}

  CZirIreHeaderCtrl* Header() const { return header_; }
  size_t CommandCount() const { return commands_.size(); }
  size_t ButtonCount() const { return buttons_.size(); }
  QRect CommandRect(size_t i) const { return commands_[i].rect; }
  QRect CellRect(int row, int column) const;
  // Text as drawn in a cell of the given width: cut by characters, with "..." when it is too wide.
  QString FitText(const QString& text, int cellWidth) const;

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void wheelEvent(QWheelEvent*) override;

private:
  struct Column {
    int format;
    int width;
  };
  struct Row {
    std::vector<QString> cells;
    bool checked = false;
  };
  struct ColumnImage {
    int column;
    const QImage* selected;
    const QImage* unselected;
  };
  struct Command {
    skinctl::ImagePtr normal, hover;
    QRect rect;
    QString text;
  };
  void DrawRow(QPainter& p, int row, const QRect& rect);
  int BodyTop() const { return header_->height(); }

  CZirIreHeaderCtrl* header_;
  int rowHeight_ = 30;
  int operationColumn_ = 0;
  std::vector<Column> columns_;
  std::vector<Row> rows_;
  std::vector<ColumnImage> columnImages_;
  std::vector<Command> commands_;
  std::vector<QPointer<QAbstractButton>> buttons_;
  platform::COLORREF selColour_ = 0xE1F8FE;
  platform::COLORREF bkColour_ = 0xFFFFFF;
  bool checkBoxes_ = false;
  QFont cellFont_;
  skinctl::ImagePtr checkedPic_, uncheckedPic_, bkPic_;
  IOperaterEntity* entity_ = nullptr;
  int selected_ = -1;
  int topRow_ = 0;
};
