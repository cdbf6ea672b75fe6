#include "platform/gui/DialogUnits.h"

namespace platform {
namespace {

// x * num / den rounded half away from zero.
int MulDiv(int x, int num, int den) {
  long long p = static_cast<long long>(x) * num;
  return static_cast<int>(p >= 0 ? (p + den / 2) / den : -((-p + den / 2) / den));
}

bool IsCjkFace(const std::string& face) {
  for (const char* cjk :
       {"宋体", "新宋体", "黑体", "楷体", "仿宋", "隶书", "微软雅黑", "SimSun", "NSimSun", "SimHei"})
    if (face == cjk) return true;
  return false;
}

}  // namespace

DialogBaseUnits BaseUnitsOf(const std::string& face, int points) {
  const int px = MulDiv(points > 0 ? points : 8, 96, 72);
  // CJK faces carry no external leading; the Latin dialog faces add two pixels of it.
  return IsCjkFace(face) ? DialogBaseUnits{px / 2, px} : DialogBaseUnits{(px + 1) / 2, px + 2};
}

QRect MapDialogRect(const QRect& units, DialogBaseUnits base) {
  const int left = MulDiv(units.x(), base.cx, 4);
  const int top = MulDiv(units.y(), base.cy, 8);
  const int right = MulDiv(units.x() + units.width(), base.cx, 4);
  const int bottom = MulDiv(units.y() + units.height(), base.cy, 8);
  return QRect(left, top, right - left, bottom - top);
}

QSize MapDialogSize(const QSize& units, DialogBaseUnits base) {
  return MapDialogRect(QRect(QPoint(0, 0), units), base).size();
}

QRect ShellDlgRect(int x, int y, int cx, int cy) {
  return MapDialogRect(QRect(x, y, cx, cy), BaseUnitsOf("MS Shell Dlg", 8));
}

}  // namespace platform
