/*
 * Defines the field tables that each message of the service wire is written and read by, and
 * exposes each as a Table span over its array. An upload table and its download table map the same
 * members under different keys, and of the user, remind and remind date tables only the uploads
 * carry iDataOpt. The order of entries is the order in which Write and Read visit the members, and
 * each key appears once in its table, so no JSON member is written twice. The IP location reply is
 * split into four tables over one IpLocationInfo, one for each level of its nested objects.
 */
#include "account/WireMessages.h"

namespace account::wire {
namespace {

using U = ServiceUserInfo;
// Uploaded user details: the city goes under kUserInfoCityKey, the only key the extended upload
// changes, and the birth date goes as plain numbers.
const Field<U> kUserInfoUploadFields[] = {
    {"m_sUserName", &U::sUserName},   {"m_sLoginID", &U::sLoginID},     {"m_sSex", &U::sSex},
    {"m_sCountry", &U::sCountry},     {"m_sProvince", &U::sProvince},   {kUserInfoCityKey, &U::sCity},
    {"m_sProvince1", &U::sProvince1}, {"m_sPlusCity1", &U::sPlusCity1}, {"m_sProvince2", &U::sProvince2},
    {"m_sPlusCity2", &U::sPlusCity2}, {"m_sTelephone", &U::sTelephone}, {"m_sEmail", &U::sEmail},
    {"m_iGlYear", &U::iGlYear},       {"m_iGlMon", &U::iGlMon},         {"m_iGlDay", &U::iGlDay},
    {"m_iGlHour", &U::iGlHour},       {"sHeadPor", &U::sHeadPor},       {"iDataOpt", &U::iDataOpt},
};
// The download reads the birth date with kNumberText, which takes decimal text or a number, and
// reads the city under sTqCity rather than under the upload's key; iDataOpt is absent, so reading
// a download leaves that member as it was.
const Field<U> kUserInfoDownloadFields[] = {
    {"szUserName", &U::sUserName},
    {"szLoginID", &U::sLoginID},
    {"szSex", &U::sSex},
    {"szCountry", &U::sCountry},
    {"szProvince", &U::sProvince},
    {"sTqCity", &U::sCity},
    {"szProvince1", &U::sProvince1},
    {"szPlusCity1", &U::sPlusCity1},
    {"szProvince2", &U::sProvince2},
    {"szPlusCity2", &U::sPlusCity2},
    {"szTelephone", &U::sTelephone},
    {"szEmail", &U::sEmail},
    {"iGlYear", &U::iGlYear, Form::kNumberText},
    {"iGlMon", &U::iGlMon, Form::kNumberText},
    {"iGlDay", &U::iGlDay, Form::kNumberText},
    {"iGlHour", &U::iGlHour, Form::kNumberText},
    {"sHeadPor", &U::sHeadPor},
};

using R = RemindInfo;
// Reminder settings: the upload adds iDataOpt, which the download table below does not read, so
// that member keeps whatever it held before a download is read into it.
const Field<R> kRemindUploadFields[] = {
    {"m_iSubjectType", &R::iSubjectType}, {"m_iRemindType", &R::iRemindType},
    {"m_iEmailRemind", &R::iEmailRemind}, {"m_iTeleRemind", &R::iTeleRemind},
    {"iDataOpt", &R::iDataOpt},
};
const Field<R> kRemindDownloadFields[] = {
    {"iSubjectType", &R::iSubjectType},
    {"iRemindType", &R::iRemindType},
    {"iEmailRemind", &R::iEmailRemind},
    {"iTeleRemind", &R::iTeleRemind},
};

using DO = RemindDateInfoOpt;
// Upload of one dated reminder; the auto code travels under m_iAutoCode here but under the plain
// key code in the download table below.
const Field<DO> kRemindDateUploadFields[] = {
    {"m_iAutoCode", &DO::iAutoCode},
    {"m_iSubjectType", &DO::iSubjectType},
    {"m_iEarlyType", &DO::iEarlyType},
    {"m_iEmailRemind", &DO::iEmailRemind},
    {"m_iTeleRemind", &DO::iTeleRemind},
    {"m_sTitle", &DO::sTitle},
    {"m_sSex", &DO::sSex},
    {"m_sRelation", &DO::sRelation},
    {"m_iGlYear", &DO::iGlYear},
    {"m_iGlMon", &DO::iGlMon},
    {"m_iGlDay", &DO::iGlDay},
    {"m_iEarlyDay", &DO::iEarlyDay},
    {"m_iToNowDays", &DO::iToNowDays},
    {"iDataOpt", &DO::iDataOpt},
};
using D = RemindDateInfo;
// The same members as the upload without iDataOpt, each int read as a plain number rather than
// from text.
const Field<D> kRemindDateDownloadFields[] = {
    {"code", &D::iAutoCode},
    {"iSubjectType", &D::iSubjectType},
    {"iEarlyType", &D::iEarlyType},
    {"iEmailRemind", &D::iEmailRemind},
    {"iTeleRemind", &D::iTeleRemind},
    {"szTitle", &D::sTitle},
    {"szSex", &D::sSex},
    {"szRelation", &D::sRelation},
    {"iGlYear", &D::iGlYear},
    {"iGlMon", &D::iGlMon},
    {"iGlDay", &D::iGlDay},
    {"iEarlyDay", &D::iEarlyDay},
    {"iToNowDays", &D::iToNowDays},
};

using P = PepInfoComm;
// One table serves both directions. iVerType is written as 0 whatever it holds but read back as
// the number sent, because Read only looks at kNumberText; dGuid travels as its text, and bLeap
// and bIsHost are read whether they arrive as true/false or as 1/0.
const Field<P> kPersonFields[] = {
    {"dGuid", &P::dGuid},
    {"sPersonName", &P::sPersonName},
    {"sPersonTitle", &P::sPersonTitle},
    {"sSex", &P::sSex},
    {"sBirthplace", &P::sBirthplace},
    {"sTimeZone", &P::sTimeZone},
    {"sWdZone", &P::sWdZone},
    {"sLlHour", &P::sLlHour},
    {"sSaveUserInput", &P::sSaveUserInput},
    {"sHeadPor", &P::sHeadPor},
    {"iTimeZone", &P::iTimeZone},
    {"iLongitude", &P::iLongitude},
    {"iLongitude_ex", &P::iLongitude_ex},
    {"iLatitude", &P::iLatitude},
    {"iLatitude_ex", &P::iLatitude_ex},
    {"iDifRealTime", &P::iDifRealTime},
    {"iYear", &P::iYear},
    {"iMonth", &P::iMonth},
    {"iDay", &P::iDay},
    {"iHour", &P::iHour},
    {"iMinute", &P::iMinute},
    {"iLlYear", &P::iLlYear},
    {"iLlMonth", &P::iLlMonth},
    {"iLlDay", &P::iLlDay},
    {"iGroupId", &P::iGroupId},
    {"iDelFlag", &P::iDelFlag},
    {"iVersion", &P::iVersion},
    {"bLeap", &P::bLeap},
    {"bIsHost", &P::bIsHost},
    {"iVerType", &P::iVerType, Form::kZero},
};

// The option travels under the lower-case key soption, unlike the other keys of this request.
const Field<NameTestParam> kNameTestRequestFields[] = {
    {"sFamilyName", &NameTestParam::sFamilyName},
    {"sSecondName", &NameTestParam::sSecondName},
    {"sSex", &NameTestParam::sSex},
    {"soption", &NameTestParam::sOption},
};
const Field<NameTestResult> kNameTestResultFields[] = {
    {"sXgResult", &NameTestResult::sXgResult}, {"sSyResult", &NameTestResult::sSyResult},
    {"sHyResult", &NameTestResult::sHyResult}, {"sJkResult", &NameTestResult::sJkResult},
    {"sTdResult", &NameTestResult::sTdResult},
};

using CP = CoupleNameParam;
const Field<CP> kCoupleNameRequestFields[] = {
    {"sManXin", &CP::sManXin},
    {"sManMing", &CP::sManMing},
    {"sWomanXin", &CP::sWomanXin},
    {"sWomanMing", &CP::sWomanMing},
};
using CR = CoupleNameResult;
// Fifteen members, all read from one flat object.
const Field<CR> kCoupleNameResultFields[] = {
    {"xgnum", &CR::xgnum}, {"yfnum", &CR::yfnum},     {"qdnum", &CR::qdnum}, {"zsnum", &CR::zsnum},
    {"manxg", &CR::manxg}, {"womanxg", &CR::womanxg}, {"manyf", &CR::manyf}, {"womanyf", &CR::womanyf},
    {"manfd", &CR::manfd}, {"womanfd", &CR::womanfd}, {"manwt", &CR::manwt}, {"womanwt", &CR::womanwt},
    {"manjy", &CR::manjy}, {"womanjy", &CR::womanjy}, {"zsstr", &CR::zsstr},
};

// Only the top-level code and msg; the entries under kFeedbackEntriesKey and the replies inside
// each entry are read with the two tables below.
const Field<FeedbackListInfo> kFeedbackListFields[] = {
    {"code", &FeedbackListInfo::code},
    {"msg", &FeedbackListInfo::msg},
};
const Field<FeedbackInfo> kFeedbackEntryFields[] = {
    {"USER_NAME", &FeedbackInfo::userName},
    {"CONTENT", &FeedbackInfo::content},
    {"SUBMIT_TIME", &FeedbackInfo::submitTime},
};
const Field<FeedbackReplyInfo> kFeedbackReplyFields[] = {
    {"CONTENT", &FeedbackReplyInfo::content},
    {"DATETIME", &FeedbackReplyInfo::dateTime},
};

using L = IpLocationInfo;
// address is read twice: at the top level into address, and inside the content object into
// contentAddress.
const Field<L> kLocationFields[] = {{"address", &L::address}, {"status", &L::status}};
const Field<L> kLocationContentFields[] = {{"address", &L::contentAddress}};
// Read from the address_detail object inside content, a level below the content table's own
// object.
const Field<L> kLocationDetailFields[] = {
    {"city", &L::city},         {"city_code", &L::cityCode}, {"district", &L::district},
    {"province", &L::province}, {"street", &L::street},      {"street_number", &L::streetNumber},
};
const Field<L> kLocationPointFields[] = {{"x", &L::x}, {"y", &L::y}};

}  // namespace

// Each span covers its whole array, so a new entry in an array is walked by Write and Read with no
// further change here.
const Table<ServiceUserInfo> kUserInfoUpload = kUserInfoUploadFields;
const Table<ServiceUserInfo> kUserInfoDownload = kUserInfoDownloadFields;
const Table<RemindInfo> kRemindUpload = kRemindUploadFields;
const Table<RemindInfo> kRemindDownload = kRemindDownloadFields;
const Table<RemindDateInfoOpt> kRemindDateUpload = kRemindDateUploadFields;
const Table<RemindDateInfo> kRemindDateDownload = kRemindDateDownloadFields;
const Table<PepInfoComm> kPerson = kPersonFields;
const Table<NameTestParam> kNameTestRequest = kNameTestRequestFields;
const Table<NameTestResult> kNameTestResult = kNameTestResultFields;
const Table<CoupleNameParam> kCoupleNameRequest = kCoupleNameRequestFields;
const Table<CoupleNameResult> kCoupleNameResult = kCoupleNameResultFields;
const Table<FeedbackListInfo> kFeedbackList = kFeedbackListFields;
const Table<FeedbackInfo> kFeedbackEntry = kFeedbackEntryFields;
const Table<FeedbackReplyInfo> kFeedbackReply = kFeedbackReplyFields;
const Table<IpLocationInfo> kLocation = kLocationFields;
const Table<IpLocationInfo> kLocationContent = kLocationContentFields;
const Table<IpLocationInfo> kLocationDetail = kLocationDetailFields;
const Table<IpLocationInfo> kLocationPoint = kLocationPointFields;

}  // namespace account::wire
