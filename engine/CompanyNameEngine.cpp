// The company-name analysis: number verdicts, the character table by strokes, the person's patterns
// and eight characters, and the score and verdicts of one company name.
#include "engine/CompanyNameEngine.h"

#include <algorithm>

#include "core/calendar/BaziChart.h"
#include "core/calendar/LunarCalendar.h"
#include "engine/EngineDb.h"
#include "engine/TextUtil.h"
#include "platform/strings/StringHelpers.h"

namespace {
// Indexed by ElementOfNumber's 1..5; index 0 is the empty name for numbers with no element.
const char* const kElementNames[6] = {"", "木", "火", "土", "金", "水"};

// R[a][b]: 1 a generates b, 2 a overcomes b, 3 same, 4 b overcomes a, 5 b generates a; -1 with no element.
const int kRelation[6][6] = {
    {-1, -1, -1, -1, -1, -1}, {-1, 3, 1, 2, 4, 5}, {-1, 5, 3, 1, 2, 4},
    {-1, 4, 5, 3, 1, 2},      {-1, 2, 4, 5, 3, 1}, {-1, 1, 2, 4, 5, 3},
};

// Indexed by last digit, so GridText and the day-stem lookup put stems and numbers on the same
// 0..9 scale.
const char* const kStems[10] = {"癸", "甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬"};
// Indexed by Relation code 1..5; the opposite table is chosen when stem and grid differ in
// odd/even parity.
const char* const kTenGodOpposite[6] = {"", "伤官", "正财", "劫财", "正官", "正印"};
const char* const kTenGodSame[6] = {"", "食神", "偏财", "比肩", "七杀", "偏印"};

// Chosen by the final score: at least 80, at least 60, at least 40, otherwise the last.
const char* const kVerdicts[] = {
    "您取的这个公司名字很好，数理和格局上都比较吉利，好的公司名字能使得经营生意更加顺利，能让公司负责人在生意"
    "运作上顺风顺水。",
    "您取的这个公司名字不错，数理或者格局上都算不错，好的公司名字也离不开公司负责人的悉心经营，您的生意在您的"
    "努力下能有不错的进展。",
    "您取的这个公司名字一般，在公司经营的过程中难免有些障碍和困扰，但是只要您经营得当，生意还是会蛮不错的。",
    "您取的这个公司名字不太理想，不理想的公司名字对经营也许会有负面影响，建议您再认真考虑考虑吧。",
};

int Relation(int a, int b) {
  // Any element outside 0..5 gives -1, which callers treat as no relation.
  return (a >= 0 && a <= 5 && b >= 0 && b <= 5) ? kRelation[a][b] : -1;
}
std::string ElementName(int n) {
  return kElementNames[tovin::ElementOfNumber(n)];
}
// The stem of a number's last digit followed by its element name.
std::string GridText(int n) {
  // The double modulo keeps a negative number's digit in 0..9: -3 gives 7.
  return std::string(kStems[((n % 10) + 10) % 10]) + ElementName(n);
}
}  // namespace

namespace tovin {
int ElementOfNumber(int n) {
  if (n < 0) return 0;
  const int d = n % 10;
  // Digits pair up 1-2 → 1, 3-4 → 2, 5-6 → 3, 7-8 → 4; 9 gives (9+1)/2 = 5, and 0 is also 5.
  // Example: 23 ends in 3, giving 2.
  return d == 0 ? 5 : (d + 1) / 2;
}
}  // namespace tovin

CCompanyNameEngine::CCompanyNameEngine() = default;

bool CCompanyNameEngine::SetDbAccess(IDbAccess* access) {
  // A null access is refused and the earlier one kept.
  if (access == nullptr) return false;
  db = access;
  return true;
}

bool CCompanyNameEngine::SetModule(CTqModule* m) {
  if (m == nullptr) return false;
  module = m;
  // The verdict tables are read from db right here, so db must be set before the module.
  LoadResultNum();
  return true;
}

bool CCompanyNameEngine::LoadResultNum() {
  // Each row names its number, so the tables do not depend on the order the rows come in.
  auto rows = tovin::Query(db, "select iNum, sJiXiongCompany, sResultCompany, sResult from ResultNum", 4);
  if (!rows) return false;
  for (const tovin::Row& row : *rows) {
    const int n = tovin::ToInt(tovin::Cell(row, 0));
    // Only 1..81 fit the tables; other numbers are skipped and their entries stay as they were.
    if (n < 1 || n > 81) continue;
    const std::string& luck = tovin::Cell(row, 1);
    // Any luck text other than the two recognised ones counts as class 0.
    luckClass[n] = luck == "吉" ? 1 : luck == "半凶半吉" ? 2 : 0;
    companyVerdict[n] = tovin::Cell(row, 2);
    generalVerdict[n] = tovin::Cell(row, 3);
  }
  // Set whenever the query succeeded, whatever rows it returned.
  resultNumLoaded = true;
  return true;
}

int CCompanyNameEngine::LoadAllCharacters() {
  // Loaded once, then the cached count is answered. If no character was usable, the list stays
  // empty and the next call queries again.
  if (!usableChars.empty()) return static_cast<int>(usableChars.size());
  auto rows = tovin::Query(db,
                           "select sJtWord,sFtWord,sWuXing,iBhNum,iwordkind ,iUseFrequency, sSimpleWordMean, "
                           "sPronunciation, sJiXion  from DICTINFO order by iBhNum asc;",
                           9);
  if (!rows || rows->empty()) return 0;
  allChars.clear();
  for (const tovin::Row& row : *rows) {
    CHARACTER c;
    c.sCharacter = tovin::Cell(row, 0);
    c.sTraditChar = tovin::Cell(row, 1);
    c.sFiveElement = tovin::Cell(row, 2);
    c.iWordCount = tovin::ToInt(tovin::Cell(row, 3));
    c.iWordKind = tovin::ToInt(tovin::Cell(row, 4));
    c.iUseFrequency = tovin::ToInt(tovin::Cell(row, 5));
    c.sSimpleWordMean = tovin::Cell(row, 6);
    c.sPronunciation = tovin::Cell(row, 7);
    c.sGoodAndBad = tovin::Cell(row, 8);
    // Only kind 1 with frequency 1 are offered by stroke count; every row goes to allChars for
    // stroke and character lookups.
    if (c.iWordKind == 1 && c.iUseFrequency == 1) usableChars.push_back(c);
    allChars.push_back(std::move(c));
  }
  // strokeEnd[s]: the number of usable characters with at most s strokes, for every s.
  size_t index = 0;
  // Rows arrive sorted by stroke count, so one pass fills strokeEnd[0..29]. Example: with 3 usable
  // one-stroke and 5 two-stroke characters, strokeEnd[1] is 3 and strokeEnd[2] is 8.
  for (int s = 0; s < 30; ++s) {
    while (index < usableChars.size() && usableChars[index].iWordCount <= s) ++index;
    strokeEnd[s] = static_cast<int>(index);
  }
  return static_cast<int>(usableChars.size());
}

bool CCompanyNameEngine::GetCharactersByStrokes(std::vector<std::string>& out, int count) const {
  // Characters with exactly count strokes lie between strokeEnd[count-1] and strokeEnd[count].
  // Matches are appended to out, which is not cleared first.
  if (count < 1 || count > 27) return false;
  for (int j = strokeEnd[count - 1]; j < strokeEnd[count]; ++j) out.push_back(usableChars[j].sCharacter);
  return true;
}

int CCompanyNameEngine::ReduceNumber(int n) {
  // Folds numbers by 80 while keeping 1 and 81: 82 gives 2, 160 gives 80, 161 gives 1, and 0 gives
  // 80.
  if (n == 1 || n == 81) return n;
  const int r = n % 80;
  return r == 0 ? 80 : r;
}

void CCompanyNameEngine::LuckText(int n, std::string& text) const {
  // An unknown class leaves text unchanged.
  switch (LuckClass(n)) {
    case 0:
      text = "凶";
      break;
    case 1:
      text = "吉";
      break;
    case 2:
      text = "半凶半吉";
      break;
    default:
      break;
  }
}

int CCompanyNameEngine::StrokesOfChar(const std::string& ch) const {
  // Linear search that returns the first matching row; an unknown character counts 0 strokes.
  for (const CHARACTER& c : allChars) {
    if (c.sCharacter == ch) return c.iWordCount;
  }
  return 0;
}

int CCompanyNameEngine::StrokesOfText(const std::string& text) const {
  int sum = 0;
  for (const std::string& ch : SplitCharacters(text)) sum += StrokesOfChar(ch);
  return sum;
}

bool CCompanyNameEngine::FindCharacter(const std::string& ch, CHARACTER& out) const {
  // Copies the first matching row; out is untouched when nothing matches.
  for (const CHARACTER& c : allChars) {
    if (c.sCharacter == ch) {
      out = c;
      return true;
    }
  }
  return false;
}

bool CCompanyNameEngine::FivePatterns(const int p[5], FIVE_PATTERN_NUMS& out) {
  const auto totalOf = [&](int count) {
    int total = 0;
    for (int i = 0; i < count; ++i) {
      // Values of 1 are skipped in the total, so {1,8,5,1,0} totals 13.
      if (p[i] != 1) total += p[i];
    }
    return total;
  };
  out.iTianPatternNum = p[0] + p[1];
  out.iRenPatternNum = p[1] + p[2];
  // When p[4] is 0 the four-slot form is used. Otherwise the fifth character joins the earth grid
  // and replaces p[3] in the outer grid.
  if (p[4] == 0) {
    out.iDiPatternNum = p[2] + p[3];
    out.iWaiPatternNum = p[0] + p[3];
    out.iZongPatternNum = totalOf(4);
  } else {
    out.iDiPatternNum = p[2] + p[3] + p[4];
    out.iWaiPatternNum = p[0] + p[4];
    out.iZongPatternNum = totalOf(5);
    // Sums above 81 wrap by 80, so 85 becomes 5; 81 itself stays.
    if (out.iDiPatternNum > 81) out.iDiPatternNum %= 80;
  }
  if (out.iZongPatternNum > 81) out.iZongPatternNum %= 80;
  const int numbers[5] = {out.iTianPatternNum, out.iDiPatternNum, out.iRenPatternNum, out.iWaiPatternNum,
                          out.iZongPatternNum};
  for (int n : numbers) {
    // Any grid at zero or below fails the whole set, with the numbers already written into out.
    if (n <= 0) return false;
  }
  out.sTianPatternFiveE = ElementName(out.iTianPatternNum);
  out.sDiPatternFiveE = ElementName(out.iDiPatternNum);
  out.sRenPatternFiveE = ElementName(out.iRenPatternNum);
  out.sWaiPatternFiveE = ElementName(out.iWaiPatternNum);
  out.sZongPatternFiveE = ElementName(out.iZongPatternNum);
  return true;
}

bool CCompanyNameEngine::GetPersonPatterns(FIVE_PATTERN_NUMS& out) {
  // The name splits at a dash into surname and given name; without a dash, the whole name serves
  // as both.
  const size_t dash = person.sName.find('-');
  const std::string surnameText = dash == std::string::npos ? person.sName : person.sName.substr(0, dash);
  const std::string givenText = dash == std::string::npos ? person.sName : person.sName.substr(dash + 1);
  const auto surname = SplitCharacters(surnameText);
  const auto given = SplitCharacters(givenText);
  // Accepts one or two surname characters and one to three given characters.
  if (surname.empty() || surname.size() > 2 || given.empty() || given.size() > 3) return false;
  // The 1s fill the first surname slot of a single surname and the second given slot of a single
  // given name; FivePatterns leaves them out of the total.
  int p[5] = {1, 0, 0, 1, 0};
  if (surname.size() == 1) {
    p[1] = StrokesOfChar(surname[0]);
  } else {
    p[0] = StrokesOfChar(surname[0]);
    p[1] = StrokesOfChar(surname[1]);
  }
  p[2] = StrokesOfChar(given[0]);
  if (given.size() >= 2) p[3] = StrokesOfChar(given[1]);
  if (given.size() == 3) p[4] = StrokesOfChar(given[2]);
  if (!FivePatterns(p, out)) return false;
  // personPatterns changes only on success.
  personPatterns = out;
  return true;
}

bool CCompanyNameEngine::GetBossBaZi(COMPANY_BOSS_BAZI& out) {
  // Only that exact sex text counts as male.
  const bool male = person.sSex == "男";
  TOVIN_USER_DETAIL chart;
  // The minute decides the pillars of a birth in the hour of a solar term.
  calendar::GetBaZiChart(person.iYear, person.iMonth, person.iDay, person.iHour, std::max(person.iMinute, 0),
                         male, chart);
  bool leap = false;
  calendar::ToLunarDate(person.iYear, person.iMonth, person.iDay, out.iLunarYear, out.iLunarMonth,
                        out.iLunarDay, leap);
  // This second conversion overwrites the lunar date and leap flag written by the first.
  calendar::SolarToLunarAstro(person.iYear, person.iMonth, person.iDay, out.iLunarYear, out.iLunarMonth,
                              out.iLunarDay, leap);
  out.iYear = tovin::ToInt(chart.sGlDateYear);
  out.iMonth = tovin::ToInt(chart.sGlDateMonth);
  out.iDay = tovin::ToInt(chart.sGlDateDay);
  out.iHour = tovin::ToInt(chart.sGlDateHour);
  // The raw minute is stored, while the chart itself was computed with the minute clamped to at
  // least 0.
  out.iMinute = person.iMinute;
  out.iMinuteCopy = person.iMinute;
  out.sHourText = chart.sNlDateHour;
  out.sLunarYearText = chart.sNlDateYear;
  out.sLunarMonthText = chart.sNlDateMonth;
  out.sLunarDayText = chart.sNlDateDay;
  out.sLunarHourText = chart.sNlDateHour;
  out.sShengXiao = chart.sSxInfo;
  out.sYearWx = chart.sWxYearInfo;
  out.sMonthWx = chart.sWxMonInfo;
  out.sDayWx = chart.sWxDayInfo;
  out.sHourWx = chart.sWxHourInfo;
  out.sYearPillar = chart.sBzYearInfo;
  out.sMonthPillar = chart.sBzMonInfo;
  out.sDayPillar = chart.sBzDayInfo;
  out.sHourPillar = chart.sBzHourInfo;
  const auto nayin = SplitCharacters(chart.sNyYearInfo);
  // The third character of the year's na-yin text is taken as its element when present.
  if (nayin.size() >= 3) out.sNaYinElement = nayin[2];
  out.sNaYin = chart.sNyYearInfo;
  out.sStrength = chart.sBaZiAdvice;
  out.sFavourable = chart.sXiXin + chart.sYongXin;
  out.sAvoid = chart.sJiXin;
  // Stored so that GetCompanyNameDetail can copy it into every result.
  bossBaZi = out;
  return true;
}

void CCompanyNameEngine::SetIniData(const COMPANY_PEOPLE_INFO& newPerson,
                                    const COMPANY_TOVIN_PARAM& newParam) {
  person = newPerson;
  param = newParam;
  // Nothing of an earlier person or run survives: the patterns follow the stored person, and the
  // chart is computed whenever the run asks for it.
  FIVE_PATTERN_NUMS patterns;
  // GetPersonPatterns writes personPatterns only on success, so a failure must reset it here.
  if (!GetPersonPatterns(patterns)) personPatterns = FIVE_PATTERN_NUMS();
  if (param.bUseBossBaZi) {
    COMPANY_BOSS_BAZI bazi;
    // Called for the bossBaZi it stores; the local copy is dropped.
    GetBossBaZi(bazi);
  }
  placeStrokes = StrokesOfText(param.sPlaceName);
  tradeStrokes = StrokesOfText(param.sTradeName);
}

std::string CCompanyNameEngine::MainTradeRelationText(int main, int brand, int& deduction) const {
  const std::string m = ElementName(main), t = ElementName(brand);
  deduction = 0;
  // Relation codes are read from the main grid's side. Generating or matching costs nothing;
  // overcoming in either direction costs 5; the brand grid generating the main grid costs 10.
  switch (Relation(tovin::ElementOfNumber(main), tovin::ElementOfNumber(brand))) {
    case 1:
      return "主运格" + m + "生行运格" + t + "，企业名称格局吉利！";
    case 2:
      deduction = 5;
      return "主运格" + m + "克行运格" + t + "，企业名称格局不吉利！";
    case 3:
      return "主运格" + m + "与行运格" + t + "相和，企业名称格局吉利！";
    case 4:
      deduction = 5;
      return "行运格" + t + "克主运格" + m + "，企业名称格局不吉利！";
    case 5:
      deduction = 10;
      return "行运格" + t + "生主运格" + m + "，企业名称格局不吉利！";
    default:
      return "";
  }
}

std::string CCompanyNameEngine::PersonRelationText(int grid, const char* gridName, int overcomeDeduction,
                                                   int& deduction) const {
  const int personNumber = personPatterns.iRenPatternNum;
  const std::string p = ElementName(personNumber), g = ElementName(grid), n = gridName;
  deduction = 0;
  // Only the person grid overcoming the other grid deducts; code 4 is worded unlucky but costs
  // nothing.
  switch (Relation(tovin::ElementOfNumber(personNumber), tovin::ElementOfNumber(grid))) {
    case 1:
      return "人格" + p + "生" + n + g + "，吉利！";
    case 2:
      deduction = overcomeDeduction;
      return "人格" + p + "克" + n + g + "，不吉利！";
    case 3:
      return "人格" + p + "与" + n + g + "相和，吉利！";
    case 4:
      return n + g + "克人格" + p + "，不吉利！";
    case 5:
      return n + g + "生人格" + p + "，吉利！";
    default:
      return "";
  }
}

bool CCompanyNameEngine::GetCompanyNameDetail(COMPANY_TOVIN_INFO& info) {
  // Without the verdicts every number would read as unlucky: no analysis rather than a wrong one.
  if (!EnsureResultNum()) return false;
  // Reset on every call, so repeated analyses start from 100 and zero brand strokes.
  brandStrokes = 0;
  score = 100;
  info.bossBaZi = bossBaZi;
  info.personPatterns = personPatterns;
  // Replaces each entry with its dictionary row; an unmatched entry becomes a default CHARACTER.
  // Only brand characters add to brandStrokes.
  const auto lookUp = [this](std::vector<CHARACTER>& chars, bool sum) {
    for (CHARACTER& entry : chars) {
      CHARACTER found;
      FindCharacter(entry.sCharacter, found);
      // An unknown character counts no strokes.
      if (sum && found.iWordCount > 0) brandStrokes += found.iWordCount;
      entry = found;
    }
  };
  lookUp(info.vecBrandChars, true);
  lookUp(info.vecPlaceChars, false);
  lookUp(info.vecTradeChars, false);
  // The place and trade names are those of the stored request, not of an earlier search.
  placeStrokes = StrokesOfText(param.sPlaceName);
  tradeStrokes = StrokesOfText(param.sTradeName);

  // Each row points at the info fields it fills and carries its deductions for class 0 and class 2
  // numbers.
  struct Grid {
    int* number;
    int value;
    std::string* text;
    std::string* luck;
    std::string* verdict;
    const std::string* verdicts;
    int deduction0, deduction2;
  };
  // Brand, trade and main grids are reduced into 1..81 and use the company verdicts. The person
  // grid uses the general verdicts and deducts nothing. Example: brand 30, trade 12, place 20
  // strokes give main 62.
  const Grid grids[] = {
      {&info.iXingYunGe, ReduceNumber(brandStrokes), &info.sXingYunText, &info.sXingYunLuck,
       &info.sXingYunVerdict, companyVerdict, 30, 15},
      {&info.iShiYunGe, ReduceNumber(tradeStrokes), &info.sShiYunText, &info.sShiYunLuck,
       &info.sShiYunVerdict, companyVerdict, 2, 1},
      {&info.iZhuYunGe, ReduceNumber(brandStrokes + tradeStrokes + placeStrokes), &info.sZhuYunText,
       &info.sZhuYunLuck, &info.sZhuYunVerdict, companyVerdict, 10, 5},
      {&info.iPersonRenGe, personPatterns.iRenPatternNum, &info.sPersonText, &info.sPersonLuck,
       &info.sPersonVerdict, generalVerdict, 0, 0},
  };
  for (const Grid& grid : grids) {
    *grid.number = grid.value;
    // A negative value stops the analysis, with this grid's number and the earlier grids already
    // written.
    if (grid.value < 0) return false;
    *grid.text = GridText(grid.value);
    LuckText(grid.value, *grid.luck);
    *grid.verdict = grid.value <= 81 ? grid.verdicts[grid.value] : "";
    const int luck = LuckClass(grid.value);
    if (luck == 0) score -= grid.deduction0;
    if (luck == 2) score -= grid.deduction2;
  }

  const int xingYun = info.iXingYunGe;
  if (param.bUseBossBaZi) {
    const auto dayChars = SplitCharacters(bossBaZi.sDayPillar);
    int stemIndex = -1;
    // Looks up the day pillar's first character among the stems; the index stays -1 when the
    // pillar is empty or has no match.
    for (int i = 0; i < 10 && !dayChars.empty(); ++i) {
      if (dayChars[0] == kStems[i]) {
        stemIndex = i;
        break;
      }
    }
    // An odd index is yang, both for the stem and for the grid's last digit.
    const bool stemYang = stemIndex % 2 == 1;
    const bool gridYang = xingYun % 10 % 2 == 1;
    const int code =
        stemIndex < 0 ? -1 : Relation(tovin::ElementOfNumber(stemIndex), tovin::ElementOfNumber(xingYun));
    if (code >= 1 && code <= 5)
      info.sTenGod = stemYang == gridYang ? kTenGodSame[code] : kTenGodOpposite[code];
    // The brand grid's element appearing in the avoid text costs 40.
    if (info.bossBaZi.sAvoid.find(ElementName(xingYun)) != std::string::npos) score -= 40;
  }

  // Four relation texts are appended in a fixed order: main against brand, then the person against
  // the brand, trade and main grids. Each call reports its own deduction.
  int deduction = 0;
  info.vecRelationTexts.push_back(MainTradeRelationText(info.iZhuYunGe, xingYun, deduction));
  score -= deduction;
  info.vecRelationTexts.push_back(PersonRelationText(xingYun, "行运格", 5, deduction));
  score -= deduction;
  info.vecRelationTexts.push_back(PersonRelationText(info.iShiYunGe, "使运格", 2, deduction));
  score -= deduction;
  info.vecRelationTexts.push_back(PersonRelationText(info.iZhuYunGe, "主运格", 3, deduction));
  score -= deduction;

  info.dScore = score;
  // The score has no lower bound. Example: 100 - 30 - 40 - 10 = 20 picks the last verdict.
  info.sVerdict = kVerdicts[score >= 80 ? 0 : score >= 60 ? 1 : score >= 40 ? 2 : 3];
  return true;
}
