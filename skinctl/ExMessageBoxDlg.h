#pragma once
// The dialog behind ExMessageBox: a borderless box on the skin's dialog frame, sized to its
// message, with a caption line, a close button, one or two buttons and an optional check box.
// It is built, laid out and run by ExMessageBox; the message-box hook sees it between the two.
#include <QDialog>
#include <QFont>
#include <QImage>
#include <vector>

#include "platform/gui/Gdi.h"
#include "skinctl/DrawBase.h"

class CZirIreButton;
class CZirIreCheckButton;
class CZirIreStatic;

class CExMessageBoxDlg : public QDialog {
public:
  // Control ids of the box.
  enum : int {
    kIconArea = 9001,
    kFirstButton = 9003,
    kSecondButton = 9005,
    kThirdButton = 9007,
    kCloseButton = 9009,
    kCaption = 9011,
    kCheckBox = 9016,
  };
  static constexpr int kMaxWidth = 962;

  // `parent` is the owner the box is centred on (null: the screen).
  CExMessageBoxDlg(QWidget* parent, const QString& text, const QString& caption, unsigned type,
                   const QFont& font, platform::COLORREF textColour, platform::COLORREF captionColour);
  ~CExMessageBoxDlg() override;

  // Skins the controls, measures the message, sizes and places the box and lays out its controls.
  void OnInitDialog();

  // The answer so far: set by the handler that closed the box (the close answer until then).
  int Result() const { return result_; }
  bool Answered() const { return answered_; }
  // Ends the box with a given answer, as a test's hook may.
  void EndWith(int answer);
  // The first button's and the second button's (also close button's and Escape's) handlers.
  void OnFirstButton();
  void OnSecondButton();

  QWidget* Control(int id) const;
  const QString& Text() const { return text_; }
  const QString& Caption() const { return caption_; }
  unsigned Type() const { return type_; }
  const QFont& MessageFont() const { return font_; }
  platform::COLORREF TextColour() const { return textColour_; }
  QRect TextArea() const { return textRect_; }
  const std::vector<QString>& Lines() const { return lines_; }
  // Where each line is drawn: its left edge and the top of its text.
  std::vector<QPoint> LineOrigins() const;

protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void reject() override;  // Escape and the window's close: as the close button

private:
  unsigned ButtonCode() const { return type_ & 0xF; }
  bool HasIcon() const { return (type_ & 0xF0) != 0; }
  void SkinControls();
  QSize MeasureBox(int buttonWidth, int buttonHeight) const;
  QRect PlaceBox(const QSize& size) const;
  void LayoutControls(int buttonWidth, int buttonHeight);
  void ComposeBackground();

  QString text_;
  QString caption_;
  unsigned type_;
  QFont font_;
  platform::COLORREF textColour_;
  platform::COLORREF captionColour_;
  int result_ = -1;
  bool answered_ = false;

  QImage background_;
  QRect textRect_;
  QRect iconRect_;
  std::vector<QString> lines_;
  skinctl::NinePieces frame_;

  CZirIreStatic* captionLine_;
  CZirIreButton* closeButton_;
  CZirIreButton* firstButton_;
  CZirIreButton* secondButton_;
  CZirIreButton* thirdButton_;
  CZirIreCheckButton* checkBox_;
  QWidget* iconArea_;

  bool dragging_ = false;
  QPoint dragOffset_;
};
