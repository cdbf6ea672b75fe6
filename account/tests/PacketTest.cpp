// The packet layouts: sizes, field widths, signatures and the length checks of replies.
#include <gtest/gtest.h>

#include "account/Digest.h"
#include "account/Packet.h"

namespace pk = zukclient::packet;

namespace {

TEST(Packet, InitialisationRequestAndSignature) {
  // The signature must equal the MD5 of a fixed literal that ends in the key, so any change to
  // field order or padding fails here.
  EXPECT_EQ(pk::InitSignature(1500000000, 367, "Qv7#Lp2x"),
            CMD5Checksum::GetMD5("1300115000000003671Qv7#Lp2x"));
  pk::InitRequest request{1500000000, 367, pk::InitSignature(1500000000, 367, "Qv7#Lp2x")};
  std::string bytes = pk::BuildInit(request);
  // The request is exactly 49 bytes. Its first two bytes hold 13001 low byte first, and byte 16 is
  // 1.
  ASSERT_EQ(bytes.size(), 49u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8), 13001);
  EXPECT_EQ(bytes[16], '\1');
  auto parsed = pk::ParseInit(bytes);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->time, 1500000000u);
  EXPECT_EQ(parsed->clientCode, 367);
  // One byte short of 49, parsing is refused.
  EXPECT_FALSE(pk::ParseInit(bytes.substr(0, 48)));
}

TEST(Packet, LoginFieldsHaveTheSpecifiedWidths) {
  const std::string key = "k3y4des!";
  std::string u = zukclient::BytesToHex(zukclient::DesEncrypt("8bytes!!", key));
  std::string p = zukclient::BytesToHex(zukclient::DesEncrypt(pk::PasswordProof("secret"), key));
  std::string c = zukclient::BytesToHex(zukclient::DesEncrypt("", key));
  // The widths follow from the padding. Eight plaintext bytes give 32 hex characters, which means
  // a whole block is added, and the empty string still yields one block of 16 hex characters.
  EXPECT_EQ(u.size(), 32u);
  EXPECT_EQ(p.size(), 80u);
  EXPECT_EQ(c.size(), 16u);
  pk::LoginRequest request{pk::kCmdLogin, 7, "abc", 367, u, p, c, ""};
  request.signature = pk::LoginSignature(request, key);
  auto bytes = pk::BuildLogin(request);
  ASSERT_TRUE(bytes);
  // Bytes 6 to 13 hold the token, padded with zeros to eight.
  EXPECT_EQ(bytes->substr(6, 8), std::string("abc\0\0\0\0\0", 8));  // token zero-padded
  auto parsed = pk::ParseLogin(*bytes);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->token, "abc");
  EXPECT_EQ(parsed->user, u);
  EXPECT_EQ(parsed->signature, request.signature);
  request.user = std::string(1000, 'A');
  EXPECT_FALSE(pk::BuildLogin(request));  // over 1024 bytes: refused, not built
}

TEST(Packet, PasswordProofIsMd5OfGbkBytes) {
  // "；：" are A3BB A3BA in GBK.
  EXPECT_EQ(pk::PasswordProof("pw"), CMD5Checksum::GetMD5(std::string("pw\xA3\xBB\xA3\xBAwumr,tesqzo")));
}

TEST(Packet, RepliesAreCheckedAgainstTheBytesReceived) {
  pk::Reply reply{pk::kInitOk, "tok12345", "ABCDEF0123456789", "PICTURE"};
  std::string bytes = pk::BuildReply(reply, true);
  auto parsed = pk::ParseReply(bytes, true);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->token, "tok12345");
  EXPECT_EQ(parsed->payloadHex, "ABCDEF0123456789");
  EXPECT_EQ(parsed->picture, "PICTURE");
  // Cuts at 0, 5, 17 and 20 bytes, and at one short of the whole, are each refused.
  for (size_t cut : {0ul, 5ul, 17ul, 20ul, bytes.size() - 1})
    EXPECT_FALSE(pk::ParseReply(bytes.substr(0, cut), true)) << cut;
  std::string longPayload = bytes;
  longPayload[16] = '\xE9';  // N = 1001 + ...: beyond the bytes and the 1000-character limit
  longPayload[17] = '\x03';
  EXPECT_FALSE(pk::ParseReply(longPayload, true));
  // A buffer of 60001 zero bytes is refused as well.
  EXPECT_FALSE(pk::ParseReply(std::string(60001, '\0'), true));
}

}  // namespace
