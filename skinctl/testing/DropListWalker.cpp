#include "skinctl/testing/DropListWalker.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>

#include "platform/gui/Message.h"
#include "skinctl/pickers/ExButtonCheckCtrl.h"

namespace skinctl::testing {
namespace {

// How far (pixels) a list may stand from the edge it should touch.
constexpr int kSlack = 2;
constexpr int kOpenWaitMs = 5000;

bool OnX() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

QString Run(const QString& program, const QStringList& args) {
  QProcess tool;
  tool.start(program, args);
  if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
    return {};
  return QString::fromUtf8(tool.readAllStandardOutput());
}

// A top-level window's rectangle as the X server has it (its inside, without the window manager's
// frame); empty when it cannot be read.
QRect ServerRect(QWidget* window) {
  const QString out =
      Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
  const auto number = [&out](const char* label) {
    const QRegularExpression re(QString::fromLatin1(label) + QStringLiteral(R"(:\s*(-?\d+))"));
    const auto m = re.match(out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  };
  const int width = number("Width"), height = number("Height");
  if (width < 0 || height < 0) return {};
  return QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), width, height);
}

// Where a widget is on the screen.
QRect OnScreen(QWidget* w) {
  if (w->isWindow()) return OnX() ? ServerRect(w) : w->geometry();
  if (!OnX()) return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  const QRect top = ServerRect(w->window());
  if (top.isNull()) return {};
  return QRect(top.topLeft() + w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

void Click(QWidget* w, QPoint at) {
  if (!OnX()) {
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    return;
  }
  const QPoint p = OnScreen(w).topLeft() + at;
  // A real pointer, moved and clicked through the X server.
  const QString xdotool = QStringLiteral("xdotool");
  Run(xdotool, {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()),
                QString::number(p.y())});
  Run(xdotool, {QStringLiteral("click"), QStringLiteral("1")});
}

// One kind of drop list, seen the same way whatever it is.
struct Target {
  QWidget* field = nullptr;
  QString name;
  int entries = 0;
  int cap = 0;  // the most rows the list itself will show
  QPoint clickAt;
  std::function<QWidget*()> popup;  // asked each time: a combo box may make its pop-up anew
  std::function<int()> rowsShown;
  std::function<int()> rowHeight;
  std::function<void()> close;
};

QString Describe(QWidget* w, const QString& first) {
  return QStringLiteral("%1 %2 «%3»")
      .arg(QString::fromLatin1(w->metaObject()->className()))
      .arg(platform::ControlId(w))
      .arg(first);
}

Target ComboTarget(QComboBox* combo) {
  Target t;
  t.field = combo;
  t.name = Describe(combo, combo->itemText(0));
  t.entries = combo->count();
  t.cap = combo->maxVisibleItems();
  // A family clicks the text of a list that only offers choices, and the arrow of one they can type into.
  t.clickAt = combo->isEditable() ? QPoint(combo->width() - 6, combo->height() / 2) : combo->rect().center();
  t.popup = [combo] { return combo->view()->window(); };
  t.rowsShown = [combo] {
    QAbstractItemView* view = combo->view();
    int whole = 0;
    for (int i = 0; i < combo->count(); ++i) {
      const QRect r = view->visualRect(combo->model()->index(i, combo->modelColumn()));
      whole += !r.isEmpty() && view->viewport()->rect().contains(r);
    }
    return whole;
  };
  t.rowHeight = [combo] { return std::max(1, combo->view()->sizeHintForRow(0)); };
  t.close = [combo] { combo->hidePopup(); };
  return t;
}

Target PeopleTarget(CExButtonCheckCtrl* box) {
  CExCheckChildCtrl& list = box->List();
  Target t;
  t.field = box;
  t.name = Describe(box, QStringLiteral("%1 people").arg(list.RowCount()));
  t.entries = list.RowCount();
  t.cap = CExCheckChildCtrl::kMaxVisibleRows;
  t.clickAt = box->ArrowRect().center();
  t.popup = [&list] { return &list; };
  t.rowsShown = [&list] {
    return list.RowHeight() > 0 ? list.GetClientRect().height() / list.RowHeight() : 0;
  };
  t.rowHeight = [&list] { return std::max(1, list.RowHeight()); };
  t.close = [box] { box->ShowChildList(false); };
  return t;
}

// A list a user can reach: shown, enabled, with entries, and the point clicked not covered.
bool Reachable(const Target& t) {
  if (!t.field->isVisible() || !t.field->isEnabled() || t.entries == 0) return false;
  QWidget* top = t.field->window();
  QWidget* hit = top->childAt(t.field->mapTo(top, t.clickAt));
  return hit == t.field || (hit && t.field->isAncestorOf(hit));
}

QString Rect(const QRect& r) {
  return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The fault in what an opened list shows, or an empty text.
QString Judge(const Target& t, DropListLook& look) {
  const QRect screen = t.field->screen()->availableGeometry();
  const QRect& f = look.field;
  const QRect& p = look.popup;
  const int row = t.rowHeight();
  const bool below = std::abs(p.top() - (f.bottom() + 1)) <= kSlack;
  const bool above = std::abs(p.bottom() + 1 - f.top()) <= kSlack;
  const bool leftAligned = std::abs(p.left() - f.left()) <= kSlack || p.right() >= screen.right() - kSlack;
  if ((!below && !above) || !leftAligned)
    return QStringLiteral("opened at %1, away from its field at %2").arg(Rect(p), Rect(f));

  // Rows the list owes: all its entries up to its own limit, which must not be below the fewest.
  const int owed = std::min(t.entries, t.cap);
  if (t.cap < std::min(t.entries, kFewestRows))
    return QStringLiteral("shows at most %1 of its %2 rows").arg(t.cap).arg(t.entries);
  const int frame = p.height() - look.rowsShown * row;  // the list's border and any part row
  const int roomBelow = screen.bottom() - f.bottom();
  if (above && roomBelow >= std::min(owed, kFewestRows) * row + frame)
    return QStringLiteral("opened above its field though %1 rows fit below").arg(roomBelow / row);
  if (look.rowsShown < owed) {
    const bool screenBound =
        below ? p.bottom() >= screen.bottom() - row - kSlack : p.top() <= screen.top() + row + kSlack;
    if (!screenBound)
      return QStringLiteral("shows %1 of %2 rows though the screen has room").arg(look.rowsShown).arg(owed);
  }
  return {};
}

// With QTV_DROP_LIST_SHOTS naming a folder, the screen with each list open is saved there, for a
// person to look at.
void Shoot(const DropListLook& look) {
  const QString folder = qEnvironmentVariable("QTV_DROP_LIST_SHOTS");
  if (folder.isEmpty()) return;
  static int taken = 0;
  QScreen* screen = QGuiApplication::screenAt(look.field.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  screen->grabWindow(0).save(
      QStringLiteral("%1/drop-list-%2.png").arg(folder).arg(++taken, 2, 10, QLatin1Char('0')));
}

DropListLook Walk(Target& t) {
  DropListLook look;
  look.name = t.name;
  look.entries = t.entries;
  look.field = OnScreen(t.field);
  Click(t.field, t.clickAt);
  if (!QTest::qWaitFor([&] { return t.popup()->isVisible(); }, kOpenWaitMs)) {
    look.fault = QStringLiteral("did not open on the first click");
    return look;
  }
  if (!QTest::qWaitForWindowExposed(t.popup())) look.fault = QStringLiteral("opened but never showed");
  look.popup = OnScreen(t.popup());
  look.rowsShown = t.rowsShown();
  Shoot(look);
  if (look.fault.isEmpty()) look.fault = Judge(t, look);
  t.close();
  if (!QTest::qWaitFor([&] { return !t.popup()->isVisible(); }, kOpenWaitMs) && look.fault.isEmpty())
    look.fault = QStringLiteral("did not close");
  return look;
}

}  // namespace

std::vector<DropListLook> WalkDropLists(QWidget* window) {
  std::vector<Target> targets;
  for (QComboBox* combo : window->findChildren<QComboBox*>()) targets.push_back(ComboTarget(combo));
  // The people selector has no meta-object of its own to find it by.
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (auto* box = dynamic_cast<CExButtonCheckCtrl*>(w)) targets.push_back(PeopleTarget(box));
  }
  std::vector<DropListLook> looks;
  if (!QTest::qWaitForWindowExposed(window)) return looks;
  for (Target& t : targets) {
    if (Reachable(t)) looks.push_back(Walk(t));
  }
  return looks;
}

::testing::AssertionResult EveryDropListOpensWhole(QWidget* window, int expected) {
  const std::vector<DropListLook> looks = WalkDropLists(window);
  bool good = static_cast<int>(looks.size()) == expected;
  QString report = QStringLiteral("%1 drop lists walked, %2 expected").arg(looks.size()).arg(expected);
  for (const DropListLook& look : looks) {
    good = good && look.fault.isEmpty();
    report += QStringLiteral("\n  %1: %2 entries, %3 rows shown, field %4, list %5%6")
                  .arg(look.name)
                  .arg(look.entries)
                  .arg(look.rowsShown)
                  .arg(Rect(look.field), Rect(look.popup),
                       look.fault.isEmpty() ? QString() : QStringLiteral(" — ") + look.fault);
  }
  return (good ? ::testing::AssertionSuccess() : ::testing::AssertionFailure()) << report.toStdString();
}

}  // namespace skinctl::testing
