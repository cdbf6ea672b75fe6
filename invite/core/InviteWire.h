#pragma once
// The invite service's wire, shared by the inviter and the stand-in server: SOAP 1.1 envelopes in
// document/literal style with wrapped parameters, the contact list the service answers with, and
// the check code every request carries.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace invite {

// The service's path under its origin (two slashes, as the service publishes it).
inline constexpr char kServicePath[] = "//ws/InviteService.asmx";
inline constexpr char kGetMailContact[] = "GetMailContact";
inline constexpr char kGetMsnContact[] = "GetMsnContact";
// The client key and the check code's salt of a fresh install, shared by the inviter and the
// service (both read them from their settings).
inline constexpr char kDefaultClientKey[] = "3f6c2a91-7d4e-4b08-a5c3-e19d62f07b45";
inline constexpr char kDefaultSalt[] = "【】QarnInvite7";
// How a fault's reason is introduced in ReadSoapResult's error.
inline constexpr char kServiceError[] = "邀请服务出错：";
// The longest text a request parameter, a fault's reason or a contact's address or name may have:
// far above any address, password or name, far below what would cost the reader anything.
inline constexpr size_t kMaxFieldBytes = 4096;
// The answer for an account without contacts.
inline constexpr char kNoContacts[] = "<DocumentElement />";

struct InviteContact {
  std::string strEmail;
  std::string strName;
  bool operator==(const InviteContact&) const = default;
};

using SoapParams = std::vector<std::pair<std::string, std::string>>;

// The request envelope: <operation xmlns="namespace"> holding one element per parameter, in order.
std::string BuildSoapRequest(const std::string& ns, const std::string& operation, const SoapParams& params);
// Every reader below refuses a document with a document type declaration (SOAP 1.1 messages and
// the contact list have none, and its entities could make a small document a huge text) and reads
// an element's own text children only.
// The operation and its parameters from a request envelope; nothing when it is not one or a
// parameter is longer than kMaxFieldBytes.
struct SoapRequest {
  std::string operation;
  std::string ns;
  SoapParams params;
};
std::optional<SoapRequest> ReadSoapRequest(std::string_view xml);
// The answer envelope: <operationResponse><operationResult>result</...></...>.
std::string BuildSoapResponse(const std::string& ns, const std::string& operation, const std::string& result);
// The text of <operationResult> in an answer; nothing when the answer is not one (a fault, HTML,
// broken XML), with the reason in `error`.
std::optional<std::string> ReadSoapResult(std::string_view xml, const std::string& operation,
                                          std::string* error);
// "namespace" + "operation", between double quotes.
std::string SoapAction(const std::string& ns, const std::string& operation);

// The contact answer: <DocumentElement><ContactInfo><Email/><Name/></ContactInfo>...; kNoContacts
// for an empty list.
std::string BuildContactXml(const std::vector<InviteContact>& contacts);
// The contacts of an answer: every ContactInfo element from the first one on and its following
// siblings; the first child element's text is the address, the second one's the name. False, with
// the contacts read so far and the reason in `error`, for text that is not XML, a record without
// its two children or with a text longer than kMaxFieldBytes.
bool ReadContactXml(std::string_view xml, std::vector<InviteContact>& contacts, std::string* error);

// 32 lowercase hex digits: the MD5 of the text and the salt, both in GBK.
std::string CheckCode(std::string_view utf8Text, std::string_view utf8Salt);

}  // namespace invite
