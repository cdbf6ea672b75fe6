#include "core/nameapi/NmTestTopic.h"

#include <utility>

#include "core/nameapi/NameChecks.h"
#include "core/nameapi/NameFunsHelper.h"
#include "core/nameapi/NameTestRules.h"
#include "interfaces/shell/IAstroApiFacader.h"

using namespace nameapi;

namespace {

// The name of a name request, when it fits the record.
const PEP_NAME* FittingName(IAstroData* in) {
  const PEP_NAME* name = RecordCast<PEP_NAME>(in);
  if (name == nullptr || !FitsRecord(name->sFamilyName, name->sSecondName)) return nullptr;
  return name;
}

}  // namespace

bool CNmTestTopic::Init(INameDbAccess* db) {
  if (db == nullptr) return false;
  db_ = db;
  return true;
}

bool CNmTestTopic::UnInit() {
  return true;
}

bool CNmTestTopic::Execute(int apiId, IAstroData* in, IAstroData* out) {
  if (db_ == nullptr) return false;
  switch (apiId) {
    case kApiNamePlate:
      return GetPlate(in, out);
    case kApiNameExplain:
      return GetExplain(in, out);
    case kApiFivePatternNums:
      return GetFivePatternNums(in, out);
    case kApiNameMobileScore:
      return TestMobile(in, out);
    case kApiCharacterStrokes:
      return GetSpecialChars(in, out);
    case kApiPersonPlateExplain:
      return GetPersonPlateExp(in, out);
    case kApiPersonSimpleInfo:
      return GetPersonSimpleInfo(in, out);
    default:
      return false;
  }
}

bool CNmTestTopic::GetPlate(IAstroData* in, IAstroData* out) {
  const PEP_NAME* name = FittingName(in);
  NT_PLATE_INFO* plate = RecordCast<NT_PLATE_INFO>(out);
  if (name == nullptr || plate == nullptr) return false;
  NT_PLATE_INFO result;
  if (!CNameFunsHelper(db_, *name).FillPlate(result)) return false;
  *plate = std::move(result);
  return true;
}

bool CNmTestTopic::GetExplain(IAstroData* in, IAstroData* out) {
  const PEP_NAME* name = FittingName(in);
  NT_EXPLAIN_INFO* explain = RecordCast<NT_EXPLAIN_INFO>(out);
  if (name == nullptr || explain == nullptr) return false;
  const CNameFunsHelper helper(db_, *name);
  NT_PLATE_INFO plate;
  if (!helper.FillPlate(plate)) return false;
  // A fresh record, so the lists always hold exactly their 5, 4, 4 and 5 items.
  NT_EXPLAIN_INFO result;
  helper.FillExplain(plate, result);              // a comment the bands lack leaves it empty, the rest stands
  result.iBzAddOrMinus = explain->iBzAddOrMinus;  // not part of this request
  *explain = std::move(result);
  return true;
}

bool CNmTestTopic::GetFivePatternNums(IAstroData* in, IAstroData* out) {
  const PEP_NAME* name = FittingName(in);
  FIVE_PATTERN_NUMS* nums = RecordCast<FIVE_PATTERN_NUMS>(out);
  if (name == nullptr || nums == nullptr) return false;
  PEP_KXNAME kx;
  CNameFunsHelper(db_, *name).GetKxName(kx);
  if (!CNameFunsHelper::EveryCharacterKnown(*name, kx)) return false;
  FIVE_PATTERN_NUMS result;
  FillFivePatterns(kx, result);
  *nums = std::move(result);
  return true;
}

bool CNmTestTopic::TestMobile(IAstroData* in, IAstroData* out) {
  const NAME_MOBILE_PARAM* param = RecordCast<NAME_MOBILE_PARAM>(in);
  NAME_MOBILE_TEST_RESULT* result = RecordCast<NAME_MOBILE_TEST_RESULT>(out);
  if (param == nullptr || result == nullptr || !FitsRecord(param->sFamilyName, param->sSecondName))
    return false;
  PEP_NAME name;
  name.sFamilyName = param->sFamilyName;
  name.sSecondName = param->sSecondName;
  const CNameFunsHelper helper(db_, name);
  NT_PLATE_INFO plate;
  if (!helper.FillPlate(plate)) return false;
  helper.FillMobileResult(plate, *result);
  return true;
}

bool CNmTestTopic::GetSpecialChars(IAstroData* in, IAstroData* out) {
  const SP_CHARACTER_PARAM* param = RecordCast<SP_CHARACTER_PARAM>(in);
  SP_CHARACTER_LIST* list = RecordCast<SP_CHARACTER_LIST>(out);
  if (param == nullptr || list == nullptr) return false;
  return CNameFunsHelper(db_).FillCharacterStrokes(*param, *list);
}

bool CNmTestTopic::GetPersonPlateExp(IAstroData* in, IAstroData* out) {
  const PeopleInfo* person = RecordCast<PeopleInfo>(in);
  NtPlateExpInfo* result = RecordCast<NtPlateExpInfo>(out);
  if (person == nullptr || result == nullptr) return false;
  return CNameFunsHelper(db_, *person).FillPersonPlateExp(*result);
}

bool CNmTestTopic::GetPersonSimpleInfo(IAstroData* in, IAstroData* out) {
  const PeopleInfo* person = RecordCast<PeopleInfo>(in);
  NtSimpleInfo* result = RecordCast<NtSimpleInfo>(out);
  if (person == nullptr || result == nullptr) return false;
  return CNameFunsHelper(db_, *person).FillPersonSimpleInfo(*result);
}
