/*
 * Implements the made-up engine declared in the header. The constructor fills a small character
 * table keyed by stroke count, and CharactersOfStrokes reads it back. Search counts the call and
 * then either runs a test's own body or pushes the stock combinations into the queue. Analyse
 * takes the stroke counts from that same table and fills every other field with fixed texts. The
 * owner's chart is filled only when SetRequest ran first with param.bUseBossBaZi set, because
 * Analyse reads the stored param and owner.
 */
#include "modules/naming/company/tests/CompanyFixtures.h"

namespace naming::testing {

namespace {
// Shared by GridText and Analyse's five-element field, and indexed by a count modulo 10; for
// example, 12 strokes gives index 2, "木".
const char* const kElements[] = {"水", "木", "木", "火", "火", "土", "土", "金", "金", "水"};
// Joins the stem and the element at the same index n % 10; for n = 24 that is index 4, giving
// "丁火".
std::string GridText(int n) {
  static const char* const kStems[] = {"癸", "甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬"};
  return std::string(kStems[n % 10]) + kElements[n % 10];
}
}  // namespace

// Only these five stroke counts have characters, three each, so the stock combination "08-12"
// finds characters at both positions, while a count such as 9 finds none.
FakeCompanyEngine::FakeCompanyEngine() {
  table[8] = {"林", "金", "佳"};
  table[10] = {"泰", "恒", "高"};
  table[11] = {"康", "乾", "盛"};
  table[12] = {"隆", "富", "达"};
  table[13] = {"新", "源", "瑞"};
}

int FakeCompanyEngine::LoadCharacters() {
  return characters;
}

void FakeCompanyEngine::SetRequest(const COMPANY_PEOPLE_INFO& o, const COMPANY_TOVIN_PARAM& p) {
  owner = o;
  param = p;
}

void FakeCompanyEngine::Search(int step, ISynchQuery& queue) {
  lastStep = step;
  ++searches;
  // The counters are updated before a test's own body runs, so a search that is cancelled or
  // throws is still counted. With a body set, the stock list is not pushed at all.
  if (search) return search(queue);
  // A failed Push ends the search, and the remaining combinations are dropped; each put waits at
  // most 200 ms.
  for (const std::string& c : combinations)
    if (!queue.Push(c, 200)) return;
}

std::vector<std::string> FakeCompanyEngine::CharactersOfStrokes(int strokes) {
  // find is used, not operator[], so an unknown count returns an empty list and adds no key to the
  // table.
  const auto it = table.find(strokes);
  return it == table.end() ? std::vector<std::string>() : it->second;
}

bool FakeCompanyEngine::Analyse(COMPANY_TOVIN_INFO& info) {
  int brand = 0;
  // Each character's stroke count comes from a scan of the whole table. A character missing from
  // it gets 6 strokes unless it already had a positive count. Only brand characters add to the
  // sum: "林" and "隆" give 8 + 12 = 20, so iXingYunGe is 20, iZhuYunGe is 50, and GridText(20)
  // gives "癸水".
  const auto look = [&](std::vector<CHARACTER>& chars, bool sum) {
    for (CHARACTER& c : chars) {
      for (const auto& [strokes, list] : table)
        for (const std::string& ch : list)
          if (ch == c.sCharacter) c.iWordCount = strokes;
      if (c.iWordCount <= 0) c.iWordCount = 6;
      c.sFiveElement = kElements[c.iWordCount % 10];
      c.sPronunciation = "lin|lín";
      c.sSimpleWordMean = "<b>字义</b>";
      if (sum) brand += c.iWordCount;
    }
  };
  look(info.vecBrandChars, true);
  look(info.vecPlaceChars, false);
  look(info.vecTradeChars, false);
  info.iXingYunGe = brand;
  info.iShiYunGe = 24;
  info.iZhuYunGe = brand + 30;
  info.sXingYunText = GridText(info.iXingYunGe);
  info.sShiYunText = GridText(info.iShiYunGe);
  info.sZhuYunText = GridText(info.iZhuYunGe);
  info.sXingYunLuck = "吉";
  info.sShiYunLuck = "半凶半吉";
  info.sZhuYunLuck = "凶";
  info.sXingYunVerdict = "行运之数";
  info.sShiYunVerdict = "使运之数";
  info.sZhuYunVerdict = "主运之数";
  info.sPersonVerdict = "人格之数";
  info.personPatterns.iTianPatternNum = 8;
  info.personPatterns.iRenPatternNum = 15;
  info.personPatterns.iDiPatternNum = 12;
  info.personPatterns.iZongPatternNum = 19;
  info.personPatterns.iWaiPatternNum = 5;
  info.personPatterns.sTianPatternFiveE = "金";
  info.personPatterns.sRenPatternFiveE = "土";
  info.personPatterns.sDiPatternFiveE = "木";
  info.personPatterns.sZongPatternFiveE = "水";
  info.personPatterns.sWaiPatternFiveE = "土";
  // Without the flag, bossBaZi and sTenGod are left as the caller passed them.
  if (param.bUseBossBaZi) {
    COMPANY_BOSS_BAZI& b = info.bossBaZi;
    b.iYear = owner.iYear;
    b.iMonth = owner.iMonth;
    b.iDay = owner.iDay;
    b.iHour = owner.iHour;
    b.iMinute = owner.iMinute;
    b.sYearPillar = "庚午";
    b.sMonthPillar = "辛巳";
    b.sDayPillar = "甲子";
    b.sHourPillar = "己巳";
    b.sYearWx = "金火";
    b.sMonthWx = "金火";
    b.sDayWx = "木水";
    b.sHourWx = "土火";
    b.sLunarYearText = "庚午年";
    b.sLunarMonthText = "四月";
    b.sLunarDayText = "廿一";
    b.sLunarHourText = "巳时";
    b.sShengXiao = "马";
    b.sFavourable = "水木";
    b.sAvoid = "金";
    info.sTenGod = "正财";
  }
  // Clearing first keeps repeated analyses from piling up lines. relationLines selects how many of
  // the four lines are kept; a value above 4 still yields four.
  info.vecRelationTexts.clear();
  const char* const lines[] = {"主运格生行运格，企业名称格局吉利！", "人格土生行运格金，吉利！",
                               "使运格火克人格土，不吉利！", "人格土与主运格土相和，吉利！"};
  for (int i = 0; i < relationLines && i < 4; ++i) info.vecRelationTexts.push_back(lines[i]);
  info.dScore = 87.0;
  info.sVerdict = "您取的这个公司名字很好。";
  return true;
}

}  // namespace naming::testing
