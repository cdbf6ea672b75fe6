#pragma once
// The company section's input: the checks of the owner's name and the naming options, the request
// the engine takes, the search step and whether a press of "公司取名" needs a new search. Texts are
// measured in whole characters.
#include <optional>
#include <string>
#include <vector>

#include "interfaces/engine/TovinRecords.h"
#include "modules/naming/common/InputChecks.h"

class IDbAccess;

namespace naming {

// Control ids of the company input panel the checks name.
enum CompanyInputControl {
  kIdCompanySurname = 3421,
  kIdCompanyGiven = 3422,
  kIdCompanyFixedCheck = 3431,
  kIdCompanyFixedFirst = 3432,  // the six fixed-character edits are 3432 to 3437
  kIdCompanyPlace = 3439,
  kIdCompanyCustomTrade = 3443,
};

inline constexpr int kCompanyMaxPositions = 6;

// What the company panel holds, as typed.
struct CompanyForm {
  std::string surname;
  std::string given;
  bool male = true;
  bool useOwnerChart = true;                                    // "结合法人八字取名"
  int year = -1, month = -1, day = -1, hour = -1, minute = -1;  // solar birth moment
  int nameLength = 2;                                           // characters of the name proper, 1 to 6
  bool fixedChars = false;                                      // "指定字"
  std::string fixedTexts[kCompanyMaxPositions];
  bool addPlace = false;  // "加入地名"
  std::string place;
  std::string tradeSubName;  // the industry sub-name chosen from the list
  bool customTrade = false;  // "自定义行业副名"
  std::string customTradeText;
  int speed = 1;  // 0 缓慢, 1 普通, 2 快速, 3 飞速
};

struct CompanyRequest {
  COMPANY_PEOPLE_INFO owner;
  COMPANY_TOVIN_PARAM param;
  int step = 0;
};

// How a text fares as Chinese of at most `maxChars` characters, blanks at both ends aside:
// 0 passes, 1 empty, 2 too long, 3 holds a character that is not Chinese (tested first).
int CheckChineseText(const std::string& text, int maxChars);

// Checks the form in the panel's order; on success fills the request.
std::optional<InputFault> BuildCompanyRequest(const CompanyForm& form, CompanyRequest& out);

// The engine's upper bound of its random stride for a name of four or more free positions.
int CompanySearchStep(int freePositions, int speed);

// Whether two requests would search alike (the fixed characters count only when fixed).
bool SameCompanyRequest(const CompanyRequest& a, const CompanyRequest& b);

// The top bar's texts of a request.
struct CompanySummary {
  std::string surname;
  std::string given;
  std::string place;
  std::string trade;
  std::string length;
  std::string fixed;
};
CompanySummary SummarizeCompanyRequest(const COMPANY_PEOPLE_INFO& owner, const COMPANY_TOVIN_PARAM& param);

// The industry types and the sub-names of one type from the name database, in row order; empty
// when the database is missing or the query fails. The type is a bound value.
std::vector<std::string> CompanyIndustryTypes(IDbAccess* db);
std::vector<std::string> CompanyIndustrySubNames(IDbAccess* db, const std::string& type);

}  // namespace naming
