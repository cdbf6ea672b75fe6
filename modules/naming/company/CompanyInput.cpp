/*
 * Turns the company form into an engine request. BuildCompanyRequest checks the surname, the given
 * name, the fixed characters, the place and the custom trade in that order, and returns the first
 * fault with its control id and message. Only when all of them pass does it fill the request with
 * trimmed texts, the birth moment when the owner's chart is used, and a search step taken from the
 * free positions and the speed. SameCompanyRequest and SummarizeCompanyRequest read requests back,
 * and the industry lists come from two queries that keep the first column of each row.
 */
#include "modules/naming/company/CompanyInput.h"

#include "interfaces/db/IDbAccess.h"
#include "platform/core/Codepage.h"
#include "platform/strings/StringHelpers.h"

namespace naming {

namespace {

struct TextRule {
  int id;
  int maxChars;
  const char* empty;
  const char* tooLong;
  const char* notChinese;
};

// Maps CheckChineseText's codes onto the rule's three messages; 0 and any other code give no
// fault.
std::optional<InputFault> Check(const TextRule& rule, const std::string& text) {
  switch (CheckChineseText(text, rule.maxChars)) {
    case 1:
      return InputFault{rule.id, rule.empty};
    case 2:
      return InputFault{rule.id, rule.tooLong};
    case 3:
      return InputFault{rule.id, rule.notChinese};
    default:
      return std::nullopt;
  }
}

constexpr TextRule kSurname{kIdCompanySurname, 2, "姓氏为空", "姓氏过长，不能超过2个汉字", "姓氏包含非汉字"};
constexpr TextRule kGiven{kIdCompanyGiven, 3, "名字为空", "名字过长，不能超过3个汉字", "名字包含非汉字"};
constexpr TextRule kPlace{kIdCompanyPlace, 6, "加入的地名为空", "加入的地名请不要超过6个汉字",
                          "加入的地名含有非汉字"};
constexpr TextRule kCustomTrade{kIdCompanyCustomTrade, 10, "自定义副名为空", "自定义副名请不要超过10个汉字",
                                "自定义副名含有非汉字"};

}  // namespace

int CheckChineseText(const std::string& text, int maxChars) {
  const std::string trimmed = platform::Trim(text);
  if (trimmed.empty()) return 1;
  // This is tested before the length, so a long text that holds a Latin letter is reported as not
  // Chinese.
  if (!platform::AllChinese(trimmed)) return 3;
  // Counted in characters: 北京 counts as two, though its UTF-8 form takes six bytes.
  if (platform::Utf8CharCount(trimmed) > static_cast<size_t>(maxChars)) return 2;
  return 0;
}

std::optional<InputFault> BuildCompanyRequest(const CompanyForm& form, CompanyRequest& out) {
  if (auto fault = Check(kSurname, form.surname)) return fault;
  if (auto fault = Check(kGiven, form.given)) return fault;
  std::string fixed[kCompanyMaxPositions];
  if (form.fixedChars) {
    bool any = false;
    for (int i = 0; i < kCompanyMaxPositions; ++i) {
      const std::string text = platform::Trim(form.fixedTexts[i]);
      if (text.empty()) continue;
      // Each filled edit must hold one Chinese character, and the fault names that edit, so
      // position 2 gives id 3434.
      if (CheckChineseText(text, 1) != 0) return InputFault{kIdCompanyFixedFirst + i, "指定字必须是一个汉字"};
      fixed[i] = text;
      any = true;
    }
    // Fixing switched on with every edit blank is a fault of its own.
    if (!any) return InputFault{kIdCompanyFixedCheck, "您还未指定任何一个字"};
  }
  if (form.addPlace) {
    if (auto fault = Check(kPlace, form.place)) return fault;
  }
  if (form.customTrade) {
    if (auto fault = Check(kCustomTrade, form.customTradeText)) return fault;
  }

  // Blanks around a checked text are not part of the name: the engine would count them as
  // characters of no strokes and the plate would show empty lines.
  CompanyRequest request;
  COMPANY_PEOPLE_INFO& owner = request.owner;
  // Stored as surname, dash, given name; SummarizeCompanyRequest splits it at the first dash.
  owner.sName = platform::Trim(form.surname) + "-" + platform::Trim(form.given);
  owner.sSex = form.male ? "男" : "女";
  // Without the chart the birth fields keep the record's own defaults.
  if (form.useOwnerChart) {
    owner.iYear = form.year;
    owner.iMonth = form.month;
    owner.iDay = form.day;
    owner.iHour = form.hour;
    owner.iMinute = form.minute;
  }
  COMPANY_TOVIN_PARAM& param = request.param;
  if (form.addPlace) param.sPlaceName = platform::Trim(form.place);
  // The sub-name chosen from the list is taken as it stands, without trimming.
  param.sTradeName = form.customTrade ? platform::Trim(form.customTradeText) : form.tradeSubName;
  if (form.fixedChars)
    for (int i = 0; i < kCompanyMaxPositions; ++i) param.sFixedChars[i] = fixed[i];
  param.iNameLength = form.nameLength;
  param.iMinScore = 0;
  param.bFixedChars = form.fixedChars;
  param.bCustomTrade = form.customTrade;
  param.bUseBossBaZi = form.useOwnerChart;

  int freePositions = 0;
  // Counts the open positions within the name length: a length of 5 with position 0 fixed gives 4.
  for (int i = 0; i < param.iNameLength && i < 10; ++i)
    if (param.sFixedChars[i].empty()) ++freePositions;
  request.step = CompanySearchStep(freePositions, form.speed);
  out = request;
  return std::nullopt;
}

int CompanySearchStep(int freePositions, int speed) {
  // Rows: 4, 5 and 6 free positions; columns: 缓慢, 普通, 快速, 飞速.
  static constexpr int kSteps[3][4] = {{3, 6, 9, 12}, {6, 10, 14, 18}, {10, 14, 19, 23}};
  // Three or fewer free positions always give a step of 1.
  if (freePositions < 4) return 1;
  // Five free positions at speed 2 read row 1, column 2, which gives 14. More than six positions
  // use the last row, and a speed outside 0 to 3 uses the 普通 column.
  const int row = freePositions > 6 ? 2 : freePositions - 4;
  const int column = speed < 0 || speed > 3 ? 1 : speed;
  return kSteps[row][column];
}

bool SameCompanyRequest(const CompanyRequest& a, const CompanyRequest& b) {
  const COMPANY_TOVIN_PARAM &p = a.param, &q = b.param;
  // The owner records are compared with their own ==.
  if (a.step != b.step || !(a.owner == b.owner)) return false;
  if (p.sPlaceName != q.sPlaceName || p.sTradeName != q.sTradeName || p.iNameLength != q.iNameLength ||
      p.bFixedChars != q.bFixedChars || p.bUseBossBaZi != q.bUseBossBaZi ||
      p.bCustomTrade != q.bCustomTrade || p.iMinScore != q.iMinScore)
    return false;
  if (p.bFixedChars)
    for (int i = 0; i < 10; ++i)
      if (p.sFixedChars[i] != q.sFixedChars[i]) return false;
  return true;
}

CompanySummary SummarizeCompanyRequest(const COMPANY_PEOPLE_INFO& owner, const COMPANY_TOVIN_PARAM& param) {
  CompanySummary s;
  // With no dash the whole name becomes the surname and the given name stays empty.
  const size_t dash = owner.sName.find('-');
  s.surname = owner.sName.substr(0, dash);
  if (dash != std::string::npos) s.given = owner.sName.substr(dash + 1);
  s.place = param.sPlaceName.empty() ? "【无指定地名】" : param.sPlaceName;
  s.trade = (param.bCustomTrade ? "【自定义】" : "") + param.sTradeName;
  s.length = std::to_string(param.iNameLength);
  if (param.bFixedChars) {
    // Open positions show as ？: a length of 3 with only the middle fixed as 华 gives ？华？.
    for (int i = 0; i < param.iNameLength && i < 10; ++i)
      s.fixed += param.sFixedChars[i].empty() ? "？" : param.sFixedChars[i];
  } else {
    s.fixed = "【无指定字】";
  }
  return s;
}

namespace {

std::vector<std::string> FirstColumn(IDbAccess* db, const char* sql, const DbParams& params) {
  std::vector<std::string> out;
  DbRowList rows;
  // A missing database or a failed query gives an empty list; the first field of each row is
  // copied before FreeList is called.
  if (db == nullptr || !db->Query(sql, params, rows)) return out;
  for (const DbRow& row : rows) out.push_back(row[0]);
  db->FreeList(rows);
  return out;
}

}  // namespace

std::vector<std::string> CompanyIndustryTypes(IDbAccess* db) {
  return FirstColumn(db, "select sType from CompanyType order by iCode", {});
}

std::vector<std::string> CompanyIndustrySubNames(IDbAccess* db, const std::string& type) {
  // An empty type returns at once, without a query.
  if (type.empty()) return {};
  return FirstColumn(
      db,
      "select a.sName from CompanyTypes as a inner join CompanyType as b on a.iParentCode = b.iCode "
      "where b.sType = ? order by a.iCode",
      {type});
}

}  // namespace naming
