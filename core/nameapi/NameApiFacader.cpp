/*
 * Turns name-test requests into topic runs. CallJson checks the id range, and MakeApiRecords reads
 * the input record from JSON and makes an empty output record. Call then asks the topic manager
 * for the id's topic and executes it, and the output record is written back as JSON. The topic
 * manager is made in SetNameDbAccess, so before that call every request answers false.
 */
#include "core/nameapi/NameApiFacader.h"

#include "core/nameapi/NameChecks.h"
#include "core/nameapi/NameTopicMgr.h"

using namespace nameapi;

namespace {

constexpr int kFirstNameApi = 2000;
constexpr int kLastNameApi = 2500;

// Reads a record from JSON; null when a value has the wrong type.
template <class Record>
std::unique_ptr<Record> ReadRecord(const Json::Value& in) {
  // The record's JSON constructor reports through ok whether every value had the right type.
  bool ok = false;
  auto record = std::make_unique<Record>(in, &ok);
  if (!ok) return nullptr;
  return record;
}

std::unique_ptr<IAstroData> ReadName(const Json::Value& in) {
  auto name = ReadRecord<PEP_NAME>(in);
  if (name == nullptr || !CheckPepName(*name)) return nullptr;
  return name;
}

std::unique_ptr<IAstroData> ReadPerson(const Json::Value& in) {
  auto person = ReadRecord<PeopleInfo>(in);
  // The person's lunar fields are recomputed before the check, so the check sees derived values
  // rather than the values that were sent.
  if (person == nullptr || !PreparePersonInfo(*person) || !CheckPersonInfo(*person)) return nullptr;
  return person;
}

}  // namespace

bool CNameApiFacader::Init() {
  return true;
}

bool CNameApiFacader::UnInit() {
  // The topic manager is released but kept, so a later SetNameDbAccess initializes the same one
  // again.
  if (topics_) topics_->UnInit();
  return true;
}

bool CNameApiFacader::SetNameDbAccess(INameDbAccess* db) {
  if (db == nullptr) return false;
  db_ = db;
  if (!topics_) topics_ = std::make_unique<CNameTopicMgr>();
  return topics_->Init(db);
}

bool CNameApiFacader::Call(int apiId, IAstroData* in, IAstroData* out) {
  INameTopic* topic = nullptr;
  if (!topics_ || !topics_->GetTopic(apiId, &topic)) return false;
  return topic->Execute(apiId, in, out);
}

bool CNameApiFacader::CallJson(int apiId, const Json::Value& in, Json::Value& out) {
  // Call itself does not check the range; CallJson does, so ids outside 2000..2500 never reach
  // MakeApiRecords.
  if (apiId < kFirstNameApi || apiId > kLastNameApi || !topics_) return false;
  std::unique_ptr<IAstroData> request, result;
  if (!MakeApiRecords(apiId, in, request, result)) return false;
  if (!Call(apiId, request.get(), result.get())) return false;
  // out changes only after a successful run.
  out = result->ToJson();
  return true;
}

bool CNameApiFacader::MakeApiRecords(int apiId, const Json::Value& in, std::unique_ptr<IAstroData>& newIn,
                                     std::unique_ptr<IAstroData>& newOut) {
  switch (apiId) {
    case kApiNamePlate:
      newIn = ReadName(in);
      newOut = std::make_unique<NT_PLATE_INFO>();
      break;
    case kApiNameExplain:
      newIn = ReadName(in);
      newOut = std::make_unique<NT_EXPLAIN_INFO>();
      break;
    case kApiFivePatternNums:
      newIn = ReadName(in);
      newOut = std::make_unique<FIVE_PATTERN_NUMS>();
      break;
    case kApiNameMobileScore:
      newIn = ReadRecord<NAME_MOBILE_PARAM>(in);
      newOut = std::make_unique<NAME_MOBILE_TEST_RESULT>();
      break;
    case kApiCharacterStrokes:
      newIn = ReadRecord<SP_CHARACTER_PARAM>(in);
      newOut = std::make_unique<SP_CHARACTER_LIST>();
      break;
    case kApiPersonPlateExplain:
      newIn = ReadPerson(in);
      newOut = std::make_unique<NtPlateExpInfo>();
      break;
    case kApiPersonSimpleInfo:
      newIn = ReadPerson(in);
      newOut = std::make_unique<NtSimpleInfo>();
      break;
    default:
      break;
  }
  // An id with no case, or an input that failed to read, resets both records, so the caller never
  // holds half a pair.
  if (newIn && newOut) return true;
  newIn.reset();
  newOut.reset();
  return false;
}
