/*
 * Computes the company name plate as positioned texts and polylines without painting anything. The
 * place, brand and trade parts of the name are written downward from a start height derived from
 * the panel height. The y of each part's first character anchors that part's grid label and
 * bracket and the rules that join them. The owner's chart table is anchored at the person label.
 * Text widths come only from the optional notesWidth metric.
 */
#include "modules/naming/company/CompanyPlate.h"

#include "modules/naming/company/CompanyCentre.h"

namespace naming {

namespace {

std::string Number(int n) {
  return std::to_string(n);
}

}  // namespace

PlateDrawing LayoutNamePlate(const PlateInput& in, const PlateMetrics& metrics) {
  PlateDrawing d;
  // With no info or no brand characters the drawing stays empty.
  if (in.info == nullptr || in.info->vecBrandChars.empty()) return d;
  const COMPANY_TOVIN_INFO& a = *in.info;
  const COMPANY_BOSS_BAZI& chart = a.bossBaZi;
  const int W = in.width, H = in.height;
  // Left margin that centres a 510 px plate: a width of 800 gives B = 145, and a width under 510
  // gives a negative margin.
  const int B = (W - 510) / 2;
  // Vertical step per character: with the default line height of 18 this is 21.
  const int s = metrics.nameLineHeight + 3;
  const int nA = static_cast<int>(a.vecPlaceChars.size());
  const int nB = static_cast<int>(a.vecBrandChars.size());
  const int nT = static_cast<int>(a.vecTradeChars.size());
  const int N = nA + nB + nT;
  const auto text = [&](int x, int y, std::string t, PlateFont f, bool right = false) {
    d.texts.push_back({{x, y}, std::move(t), f, right});
  };
  const auto line = [&](std::vector<PlatePoint> points) { d.lines.push_back(std::move(points)); };

  // The name, downwards, with each character's strokes and element to its left.
  const int nameX = B + 140;
  // With s = 21 and four characters the block is 4*21+21 = 105 high, so a height of 600 gives
  // (600-105)/3+15 = 180.
  int y = (H - (N * s + 21)) / 3 + 15;
  // Returns the y of the part's first character and advances y by s per character. A further 7 px
  // follows each part, even an empty one.
  const auto writePart = [&](const std::vector<CHARACTER>& part) {
    const int first = y;
    for (const CHARACTER& c : part) {
      text(nameX, y, c.sCharacter, PlateFont::Name);
      // Strokes and element are right-aligned at B+200, 2 px lower than the character.
      text(B + 200, y + 2, Number(c.iWordCount) + " " + c.sFiveElement, PlateFont::Notes, true);
      y += s;
    }
    y += 7;
    return first;
  };
  const int yA = writePart(a.vecPlaceChars);
  const int yB = writePart(a.vecBrandChars);
  const int yT = writePart(a.vecTradeChars);

  // The owner's chart: dates, lunar dates, pillars and elements.
  const int x0 = in.person.x - 70, y1 = in.person.y + 25, row = 18;
  const char* const labels[4] = {"公历", "农历", "八字", "五行"};
  for (int r = 0; r < 4; ++r) text(x0, y1 + r * row, labels[r], PlateFont::Table);
  const int columns[4] = {x0 + 40, x0 + 90, x0 + 130, x0 + 170};
  if (in.useChart) {
    const std::string cells[4][4] = {
        {Number(chart.iYear) + "年", Number(chart.iMonth) + "月", Number(chart.iDay) + "日",
         Number(chart.iHour) + "点"},
        {chart.sLunarYearText, chart.sLunarMonthText, chart.sLunarDayText, chart.sLunarHourText},
        {chart.sYearPillar, chart.sMonthPillar, chart.sDayPillar, chart.sHourPillar},
        {chart.sYearWx, chart.sMonthWx, chart.sDayWx, chart.sHourWx}};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
        text(columns[c] + (c == 0 && r >= 2 ? 6 : 0), y1 + r * row, cells[r][c], PlateFont::Table);
    text(x0 + 80, y1 + 92, a.sTenGod, PlateFont::Table);
  } else {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) text(columns[c], y1 + r * row, "——", PlateFont::Table);
    text(x0 + 80, y1 + 92, "<不考虑八字>", PlateFont::Table);
  }

  // The grids beside the name.
  const int xg = B + 230;
  const std::string& favourable = chart.sFavourable;
  // Labels are centred on their part: with nA = 3 the label goes at yA + s + 2, level with the
  // middle character.
  if (nA > 0) text(xg, yA + s * (nA - 1) / 2 + 2, "冠名", PlateFont::Notes);
  const std::string brandText =
      "行运格" + Number(a.iXingYunGe) + "[" + a.sXingYunText +
      (in.useChart ? "-" + CompanyCentre::FavourableVerdict(a.sXingYunText, favourable) : "") + "]<代表主人>";
  const int yBm = yB + s * (nB - 1) / 2 + 2;
  text(xg, yBm, brandText, PlateFont::Notes);
  // Without a trade part the relation still sits between the brand and the main grid.
  const int yTm = nT > 0 ? yT + s * (nT - 1) / 2 + 2 : yBm + 30;
  if (nT > 0) text(xg, yTm, "使运格" + Number(a.iShiYunGe) + "[" + a.sShiYunText + "]", PlateFont::Notes);
  const int yM = nT > 0 ? yTm + 50 : yBm + 50;
  text(xg + 110, yM,
       "主运格" + Number(a.iZhuYunGe) + "[" + a.sZhuYunText +
           (in.useChart ? "-" + CompanyCentre::FavourableVerdict(a.sZhuYunText, favourable) : "") +
           "]<代表客户>",
       PlateFont::Notes);
  // The relation text sits midway between the brand and trade labels, plus 10 px. With no trade
  // part this gives yBm + 25.
  const int yR = yBm + (yTm - yBm) / 2 + 10;
  text(xg + 180, yR, in.relation, PlateFont::Notes);

  // Rules: the chart's frame, the joins from the grids, the brackets of the name's parts.
  const int xb = x0 - 6, yb = y1 - 6;
  // A closed 210 by 77 frame: five points, the last repeating the first.
  line({{xb, yb}, {xb + 210, yb}, {xb + 210, yb + 77}, {xb, yb + 77}, {xb, yb}});
  // Column dividers between the label column and the four value columns.
  for (int dx : {37, 89, 127, 167}) line({{xb + dx, yb}, {xb + dx, yb + 77}});
  // Without notesWidth the width is 0, so the joins start just 5 px right of xg.
  const int wG = metrics.notesWidth ? metrics.notesWidth(brandText) : 0;
  // Only with a chart are there rules from below the table up to the brand grid.
  if (in.useChart) {
    line({{xb + 97, yb + 83}, {xb + 97, yb + 93}});
    line({{xb + 77, yb + 105}, {xb + 57, yb + 105}});
    line({{xg + wG + 5, yBm + 2}, {xb + 57, yBm + 2}, {xb + 57, yb + 105}});
  }
  line({{xg + wG + 5, yBm + 11}, {xg + 208, yBm + 11}, {xg + 208, yR - 4}});
  line({{xg + 208, yR + 20}, {xg + 208, yR + 40}, {xg + 235, yR + 40}, {xg + 235, yM - 4}});
  const int xc = B + 173;
  // Draws a bracket from a part's first row to its last row; an empty part gets none.
  const auto bracket = [&](int yP, int n) {
    if (n <= 0) return;
    const int bottom = yP + s * (n - 1) + 10;
    line({{xc + 30, yP + 10}, {xc + 45, yP + 10}, {xc + 45, bottom}, {xc + 30, bottom}});
  };
  bracket(yA, nA);
  bracket(yB, nB);
  bracket(yT, nT);
  // The y of the last character of the trade part, or of the brand part when there is no trade
  // part.
  const int ye = nT > 0 ? yT + s * (nT - 1) : yB + s * (nB - 1);
  line({{xc - 35, ye + 20}, {xc + 45, ye + 20}});
  line({{xc, ye + 20}, {xc, ye + 31}, {xc + 100, ye + 31}});
  line({{xg + 100, yM + 7}, {xg + 43, yM + 7}, {xc + 100, ye + 30}});
  return d;
}

}  // namespace naming
