// The invite service's wire: the SOAP envelopes, the check code and the contact list.
#include <gtest/gtest.h>

#include "invite/core/InviteWire.h"

namespace invite {
namespace {

constexpr char kNs[] = "https://127.0.0.1:18443/";

TEST(InviteWireTest, RequestEnvelopeIsDocumentLiteralWrapped) {
  const std::string envelope = BuildSoapRequest(
      kNs, kGetMailContact, {{"email", "a&b@163.com"}, {"password", "p<w>"}, {"checkCode", "c"}});
  EXPECT_EQ(envelope,
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>"
            "<GetMailContact xmlns=\"https://127.0.0.1:18443/\"><email>a&amp;b@163.com</email>"
            "<password>p&lt;w&gt;</password><checkCode>c</checkCode></GetMailContact>"
            "</soap:Body></soap:Envelope>\n");
  EXPECT_EQ(SoapAction(kNs, kGetMsnContact), "\"https://127.0.0.1:18443/GetMsnContact\"");

  const auto request = ReadSoapRequest(envelope);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->operation, "GetMailContact");
  EXPECT_EQ(request->ns, kNs);
  EXPECT_EQ(request->params,
            (SoapParams{{"email", "a&b@163.com"}, {"password", "p<w>"}, {"checkCode", "c"}}));
}

TEST(InviteWireTest, ResponseEnvelopeCarriesTheResultText) {
  const std::string reply = BuildSoapResponse(kNs, kGetMsnContact, "<DocumentElement />");
  EXPECT_NE(reply.find("<GetMsnContactResponse xmlns=\"https://127.0.0.1:18443/\">"
                       "<GetMsnContactResult>&lt;DocumentElement /&gt;</GetMsnContactResult>"),
            std::string::npos);
  std::string error;
  EXPECT_EQ(ReadSoapResult(reply, kGetMsnContact, &error), "<DocumentElement />");

  // Not an answer: broken XML, HTML, a fault, another operation's answer.
  struct Case {
    std::string text;
    const char* reason;
  } failures[] = {
      {"<soap:Envelope", "不是 XML"},
      {"<html><body>502 Bad Gateway</body></html>", "不是 GetMailContact 的结果"},
      {"<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
       "<faultcode>soap:Client</faultcode><faultstring>check code</faultstring></soap:Fault></soap:Body>"
       "</soap:Envelope>",
       "check code"},
      {reply, "不是 GetMailContact 的结果"},
  };
  for (const Case& c : failures) {
    error.clear();
    EXPECT_FALSE(ReadSoapResult(c.text, kGetMailContact, &error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(InviteWireTest, CheckCodeIsMd5OfTheGbkText) {
  // Reference values: MD5 of the same texts encoded in GBK by Python's codec.
  EXPECT_EQ(CheckCode("demo@163.comdemo1233f6c2a91-7d4e-4b08-a5c3-e19d62f07b45", "【】QarnInvite7"),
            "a6de5d16d73e3b59a08fb5c0f1e110aa");
  EXPECT_EQ(CheckCode("张三", "【】QarnInvite7"), "04350d894583b794d57eb88032abe613");
}

TEST(InviteWireTest, ContactsAreReadByPositionFromTheFirstRecordOn) {
  const std::vector<InviteContact> contacts{{"wangfang@example.com", "王芳"}, {"a&b@example.com", "<Bob>"}};
  std::vector<InviteContact> read;
  std::string error;
  ASSERT_TRUE(ReadContactXml(BuildContactXml(contacts), read, &error)) << error;
  EXPECT_EQ(read, contacts);
  EXPECT_EQ(BuildContactXml({}), kNoContacts);

  struct Case {
    const char* xml;
    bool ok;
    std::vector<InviteContact> contacts;
  } cases[] = {
      // The children's names are not looked at; nested documents are searched for the first record.
      {"<NewDataSet><Table><ContactInfo><M>x@a.cn</M><N>X</N></ContactInfo>"
       "<ContactInfo><E>y@a.cn</E><F>Y</F><G>extra</G></ContactInfo></Table></NewDataSet>",
       true,
       {{"x@a.cn", "X"}, {"y@a.cn", "Y"}}},
      {"<DocumentElement />", true, {}},
      {"<DocumentElement><ContactInfo><Email>x@a.cn</Email><Name>X</Name></ContactInfo>"
       "<ContactInfo><Email>only@a.cn</Email></ContactInfo></DocumentElement>",
       false,
       {{"x@a.cn", "X"}}},
      {"<DocumentElement><ContactInfo>", false, {}},
      // A document type declaration is refused before its entities are read.
      {"<!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><d><ContactInfo><E>&x;</E><N>n</N>"
       "</ContactInfo></d>",
       false,
       {}},
      // Only an element's own text counts; a child element's text is not part of it.
      {"<d><ContactInfo><E>x@a.cn<b>hidden</b></E><N><![CDATA[<X>]]></N></ContactInfo></d>",
       true,
       {{"x@a.cn", "<X>"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadContactXml(c.xml, read, &error), c.ok) << c.xml;
    EXPECT_EQ(read, c.contacts) << c.xml;
  }
}

// A document type whose entity `b` stands for 100 references to a 100-byte entity `a`, and a text
// of 1,000 references to `b`: 4 KB that read as 10 MB wherever the entities are expanded (the
// shape that passes the XML library's own check, which counts references rather than bytes).
std::string EntityDoctype(const std::string& root) {
  std::string refs;
  for (int i = 0; i < 100; ++i) refs += "&a;";
  return "<?xml version=\"1.0\"?><!DOCTYPE " + root + " [<!ENTITY a \"" + std::string(100, 'x') +
         "\"><!ENTITY b \"" + refs + "\">]>";
}
std::string EntityText() {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "&b;";
  return text;
}

// Hostile documents: entities that expand a few kilobytes into megabytes, and over-long fields.
// Each is refused with a reason, and nothing it holds is read.
TEST(InviteWireTest, HostileDocumentsAreRefusedUnread) {
  const std::string envelopeOpen =
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>";
  const std::string envelopeClose = "</soap:Body></soap:Envelope>";
  const std::string bomb = EntityDoctype("soap:Envelope");
  const std::string longText(kMaxFieldBytes + 1, 'x');

  const std::string requests[] = {
      bomb + envelopeOpen + "<GetMailContact xmlns=\"" + kNs + "\"><email>" + EntityText() +
          "</email><password>p</password>"
          "</GetMailContact>" +
          envelopeClose,
      bomb + envelopeOpen + "<GetMailContact xmlns=\"" + kNs + "\"><email>a</email></GetMailContact>" +
          envelopeClose,
      BuildSoapRequest(kNs, kGetMailContact, {{"email", longText}, {"password", "p"}}),
  };
  for (const std::string& r : requests) EXPECT_FALSE(ReadSoapRequest(r)) << r.substr(0, 300);
  EXPECT_TRUE(ReadSoapRequest(BuildSoapRequest(kNs, kGetMailContact, {{"email", longText.substr(1)}})));

  std::string error;
  const std::string result = bomb + envelopeOpen + "<GetMailContactResponse xmlns=\"" + kNs +
                             "\"><GetMailContactResult>" + EntityText() +
                             "</GetMailContactResult></GetMailContactResponse>" + envelopeClose;
  EXPECT_FALSE(ReadSoapResult(result, kGetMailContact, &error));
  EXPECT_NE(error.find("文档类型声明"), std::string::npos) << error;

  struct Case {
    std::string xml;
    const char* reason;
  } contactCases[] = {
      {EntityDoctype("d") + "<d><ContactInfo><E>" + EntityText() + "</E><N>n</N></ContactInfo></d>",
       "文档类型声明"},
      {"<d><ContactInfo><E>a@b.cn</E><N>" + longText + "</N></ContactInfo></d>", "太长"},
  };
  std::vector<InviteContact> read{{"old@a.cn", "old"}};
  for (const Case& c : contactCases) {
    error.clear();
    EXPECT_FALSE(ReadContactXml(c.xml, read, &error));
    EXPECT_TRUE(read.empty());
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace invite
