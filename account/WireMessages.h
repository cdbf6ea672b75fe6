#pragma once
// The messages of the service wire, one (key, member) table each, used by the client that writes
// or reads the message and by the stand-in server on the other side (account/WireFields.h).
// Uploads name their fields "m_sX"/"m_iX"; the downloads that return the data name them "szX"/"iX".
#include <vector>

#include "account/WireFields.h"
#include "interfaces/account/ServiceRecords.h"
#include "interfaces/records/PeopleInfo.h"

namespace account::wire {

// The user's details. The extended upload (operation 200) names the city "m_sTqCity" instead of
// "m_sCity"; the download carries the birth date as texts.
extern const Table<ServiceUserInfo> kUserInfoUpload;
extern const Table<ServiceUserInfo> kUserInfoDownload;
inline constexpr char kUserInfoCityKey[] = "m_sCity";
inline constexpr char kUserInfoExCityKey[] = "m_sTqCity";

extern const Table<RemindInfo> kRemindUpload;
extern const Table<RemindInfo> kRemindDownload;
extern const Table<RemindDateInfoOpt> kRemindDateUpload;
extern const Table<RemindDateInfo> kRemindDateDownload;

// A person of the people list, both ways (uploads always send edition 0; downloads carry flags as
// numbers).
extern const Table<PepInfoComm> kPerson;

extern const Table<NameTestParam> kNameTestRequest;  // "all" travels as the empty option
extern const Table<NameTestResult> kNameTestResult;
extern const Table<CoupleNameParam> kCoupleNameRequest;
extern const Table<CoupleNameResult> kCoupleNameResult;

// The feedback list: {code, msg, data: [entry {..., REPLY: [reply]}]}.
extern const Table<FeedbackListInfo> kFeedbackList;
extern const Table<FeedbackInfo> kFeedbackEntry;
extern const Table<FeedbackReplyInfo> kFeedbackReply;
inline constexpr char kFeedbackEntriesKey[] = "data";
inline constexpr char kFeedbackRepliesKey[] = "REPLY";

// The IP location: {address, status, content: {address, address_detail: {...}, point: {x, y}}}.
extern const Table<IpLocationInfo> kLocation;
extern const Table<IpLocationInfo> kLocationContent;
extern const Table<IpLocationInfo> kLocationDetail;
extern const Table<IpLocationInfo> kLocationPoint;
inline constexpr char kLocationContentKey[] = "content";
inline constexpr char kLocationDetailKey[] = "address_detail";
inline constexpr char kLocationPointKey[] = "point";

}  // namespace account::wire
