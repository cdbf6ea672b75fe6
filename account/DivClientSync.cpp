// Data sync: the two generic requests and the typed operations over them.
#include <map>

#include "account/DivClient.h"
#include "account/JsonRead.h"
#include "account/WireMessages.h"
#include "interfaces/records/ConstellationRecords.h"
#include "platform/json/JsonText.h"

namespace {

namespace wire = account::wire;

// One row of an operation table: the option name and the version code that go into the request
// body.
struct Operation {
  const char* option;
  const char* version;
};

// Maps each download operation number to its option and version. DownloadData refuses any number
// not listed here, for example 104.
const std::map<int, Operation>& Downloads() {
  static const std::map<int, Operation> table = {
      {100, {"ZukDl_AtRdUserInfo", "1.0"}},          {101, {"ZukDl_AtRdRcdDataList", "1.0"}},
      {102, {"ZukDl_AtRdDtRcdDataList", "1.0"}},     {103, {"ZukDl_PepList", "1.1"}},
      {105, {"ZukDl_AstroFortuneDayInfo", "1.0"}},   {106, {"ZukDl_AstroFortuneWeekInfo", "1.0"}},
      {107, {"ZukDl_AstroFortuneMonthInfo", "1.0"}}, {108, {"ZukDl_AstroFortuneYearInfo", "1.0"}}};
  return table;
}

// Maps each upload operation number to its option and version. 200 and 204 share one option name
// and differ only in version, "3001" against "1.0".
const std::map<int, Operation>& Uploads() {
  static const std::map<int, Operation> table = {{200, {"ZukUl_AtRdUserInfo", "3001"}},
                                                 {201, {"ZukUl_AtRdRcdDataList", "1.0"}},
                                                 {202, {"ZukUl_AtRdDtRcdDataList", "1.0"}},
                                                 {203, {"ZukUl_PepList", "2.0"}},
                                                 {204, {"ZukUl_AtRdUserInfo", "1.0"}}};
  return table;
}

// Builds the param object that names the signed-in user. The user-info and remind requests all
// send it.
Json::Value LoginParam(const std::string& user) {
  Json::Value param(Json::objectValue);
  param["szLoginID"] = user;
  return param;
}

// Calls `read` on each element of a reply array up to its first non-object element.
template <class Read>
void ForEachElement(const Json::Value& reply, Read read) {
  // The loop has no bound of its own. Element returns null past the end, or when the reply is no
  // array, and that null ends it; a reply of three objects calls read three times.
  for (Json::ArrayIndex i = 0;; ++i) {
    const Json::Value& element = account::json::Element(reply, i);
    if (!element.isObject()) return;
    read(element);
  }
}

// The array of an upload: one element per item, written by the message's table.
template <class Message>
Json::Value WriteAll(const std::vector<Message>& items, wire::Table<Message> table) {
  Json::Value data(Json::arrayValue);
  for (const Message& item : items) data.append(wire::Write(item, table));
  return data;
}

// Appends the items of a download reply, read by the message's table.
template <class Message>
void ReadEach(const Json::Value& reply, std::vector<Message>& out, wire::Table<Message> table) {
  // emplace_back adds a default item and Read fills it in place. Items already in out stay, and an
  // item is appended even when its members read as absent.
  ForEachElement(reply, [&](const Json::Value& e) { wire::Read(e, out.emplace_back(), table); });
}

}  // namespace

// Looks the operation up in Uploads, wraps param and data in a body with its option and vercode,
// and sends it as "uploaddata". The reply text is never examined.
bool DivClient::UploadData(int operation, const Json::Value& param, const Json::Value& data,
                           std::string* error) {
  auto found = Uploads().find(operation);
  if (found == Uploads().end()) {
    // An unknown operation fails before any request is sent.
    if (error) *error = "错误的操作类型";
    return false;
  }
  Json::Value body(Json::objectValue);
  body["option"] = found->second.option;
  body["vercode"] = found->second.version;
  body["param"] = param;
  body["data"] = data;
  std::string reply;
  if (Call("uploaddata", body, reply)) return true;
  if (error) *error = ClientError("上传数据错误：");
  return false;
}

// Works like UploadData but sends no data member. Any reply text is parsed into reply.
bool DivClient::DownloadData(int operation, const Json::Value& param, Json::Value& reply,
                             std::string* error) {
  auto found = Downloads().find(operation);
  if (found == Downloads().end()) {
    if (error) *error = "错误的操作类型";
    return false;
  }
  Json::Value body(Json::objectValue);
  body["option"] = found->second.option;
  body["vercode"] = found->second.version;
  body["param"] = param;
  std::string text;
  if (Call("downloaddata", body, text)) {
    // An empty reply counts as success and leaves reply as it was. Callers that start from a null
    // value then find no elements: DownloadReminds appends nothing, and DownloadUserInfo fails.
    if (text.empty()) return true;
    Json::Value parsed;
    // Text that does not parse fails without touching reply or error.
    if (!platform::json::Read(text, parsed)) return false;
    reply = std::move(parsed);
    return true;
  }
  return NoDataOrFail("下载数据错误：", error);
}

// Sends operation 204 with a null param and the user info written by the upload table.
bool DivClient::UploadUserInfo(const account::ServiceUserInfo& info) {
  return UploadData(204, Json::Value(), wire::Write(info, wire::kUserInfoUpload), nullptr);
}

bool DivClient::UploadUserInfoEx(const account::ServiceUserInfo& info) {
  Json::Value data = wire::Write(info, wire::kUserInfoUpload);
  // Moves the value under the city key to the extended city key, then sends the result as
  // operation 200.
  data.removeMember(wire::kUserInfoCityKey, &data[wire::kUserInfoExCityKey]);
  return UploadData(200, Json::Value(), data, nullptr);
}

bool DivClient::DownloadUserInfo(account::ServiceUserInfo& out) {
  Json::Value reply;
  if (!DownloadData(100, LoginParam(m_userName), reply, nullptr)) return false;
  // Only the first element of the reply is read. A reply that is empty or no array, or whose first
  // element is no object, fails and leaves out as it was.
  const Json::Value& first = account::json::Element(reply, 0);
  if (!first.isObject()) return false;
  wire::Read(first, out, wire::kUserInfoDownload);
  return true;
}

bool DivClient::UploadReminds(const std::vector<account::RemindInfo>& reminds) {
  // An empty list succeeds without any request; the date and people uploads do the same.
  if (reminds.empty()) return true;
  return UploadData(201, LoginParam(m_userName), WriteAll(reminds, wire::kRemindUpload), nullptr);
}

bool DivClient::DownloadReminds(std::vector<account::RemindInfo>& out) {
  Json::Value reply;
  if (!DownloadData(101, LoginParam(m_userName), reply, nullptr)) return false;
  ReadEach(reply, out, wire::kRemindDownload);  // the reply carries no save state: 0, unchanged
  return true;
}

bool DivClient::UploadRemindDates(const std::vector<account::RemindDateInfoOpt>& reminds) {
  if (reminds.empty()) return true;
  return UploadData(202, LoginParam(m_userName), WriteAll(reminds, wire::kRemindDateUpload), nullptr);
}

bool DivClient::DownloadRemindDates(std::vector<account::RemindDateInfo>& out) {
  Json::Value reply;
  if (!DownloadData(102, LoginParam(m_userName), reply, nullptr)) return false;
  ReadEach(reply, out, wire::kRemindDateDownload);
  return true;
}

bool DivClient::UploadPeopleList(const std::vector<PepInfoComm>& people) {
  if (people.empty()) return true;
  Json::Value param(Json::objectValue);
  param["szTabname"] = m_tableName;
  // The people upload names its table instead of the login, unlike the remind uploads.
  return UploadData(203, param, WriteAll(people, wire::kPerson), nullptr);
}

bool DivClient::DownloadPeopleList(std::vector<PepInfoComm>& out, int version) {
  Json::Value param(Json::objectValue);
  param["iVersion"] = version;
  param["szTabname"] = m_tableName;
  // iVersion carries the caller's version, while iVerType is always sent as 0.
  param["iVerType"] = 0;
  Json::Value reply;
  if (!DownloadData(103, param, reply, nullptr)) return false;
  ReadEach(reply, out, wire::kPerson);
  return true;
}

namespace {

// Builds the fortune of the kind from JSON and assigns it to `result` when the types agree.
template <class Record>
bool AssignFortune(const Json::Value& json, IAstroData* result) {
  // A null target means result is not of Record's type, so the function fails before parsing.
  Record* target = RecordCast<Record>(result);
  if (target == nullptr) return false;
  bool ok = true;
  // The record is built in a local and copied over only when its constructor reports success. A
  // failed parse therefore leaves *result untouched.
  Record record(json, &ok);
  if (!ok) return false;
  *target = record;
  return true;
}

}  // namespace

// Maps kind to a fortune download: 1 to 105, 3 to 106, 4 to 107, 5 to 108, and any other kind
// (such as 2) to none. Status 0 means assigned. Status 1 means a bad kind, a null result or an
// unassignable reply. Status 2 means the download failed, and status 3 means the reply was empty.
bool DivClient::DownloadFortune(int kind, const IAstroData& request, IAstroData* result, int* status,
                                std::string* error) {
  std::string text;
  int code = 0;
  int operation = kind == 1 ? 105 : kind == 3 ? 106 : kind == 4 ? 107 : kind == 5 ? 108 : 0;
  if (result == nullptr || operation == 0) {
    code = 1;
  } else {
    Json::Value reply;
    // DownloadData writes its error into text, and text is handed to error at the end on every
    // path.
    if (!DownloadData(operation, request.ToJson(), reply, &text)) {
      code = 2;
    } else if (reply.isNull() || ((reply.isArray() || reply.isObject()) && reply.empty())) {
      code = 3;
    } else {
      // The reply may be the record itself or an array that holds it first.
      const Json::Value& first = reply.isArray() ? account::json::Element(reply, 0) : reply;
      bool assigned = false;
      if (!first.isObject()) kind = 0;  // a malformed reply assigns nothing
      switch (kind) {
        case 1:
          assigned = AssignFortune<ASTRO_DAY>(first, result);
          break;
        case 3:
          assigned = AssignFortune<ASTRO_WEEK>(first, result);
          break;
        case 4:
          assigned = AssignFortune<ASTRO_MONTH>(first, result);
          break;
        case 5:
          assigned = AssignFortune<ASTRO_YEAR>(first, result);
          break;
      }
      code = assigned ? 0 : 1;
    }
  }
  // Both outputs are written on every path. error stays empty unless DownloadData wrote to text.
  if (status) *status = code;
  if (error) *error = text;
  return code == 0;
}
