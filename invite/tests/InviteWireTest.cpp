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
      {"<!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><d><ContactInfo><E>&x;</E><N>n</N>"
       "</ContactInfo></d>",
       true,
       {{"", "n"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadContactXml(c.xml, read, &error), c.ok) << c.xml;
    EXPECT_EQ(read, c.contacts) << c.xml;
  }
}

}  // namespace
}  // namespace invite
