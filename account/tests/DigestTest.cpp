// Known-answer tests of MD5, Base64, DES-CBC and the hex helpers.
#include <gtest/gtest.h>

#include "account/Digest.h"

namespace {

TEST(Md5, KnownAnswers) {
  struct Case {
    std::string input, digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  // Each input is digested both by the class's static helper and by the C function that writes hex
  // into a buffer; both must give the same lowercase hex.
  for (const Case& c : cases) {
    EXPECT_EQ(CMD5Checksum::GetMD5(c.input), c.digest) << c.input;
    // Zero-filled, so the string built from the buffer ends right after the 32 digits.
    char buffer[40] = {};
    GetMD5Hex(buffer, static_cast<int>(c.input.size()), c.input.data());
    EXPECT_EQ(std::string(buffer), c.digest);
  }
}

TEST(Md5, PiecesGiveTheSameDigestAsTheWhole) {
  CMD5Checksum md5;
  // Four bytes and then ten make up "message digest", so the digest must equal that vector's
  // digest above.
  md5.Update("mess", 4);
  md5.Update("age digest", 10);
  EXPECT_EQ(md5.Final(), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Base64, EncodesAndDecodesRfc4648Vectors) {
  const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},
                                                       {"foob", "Zm9vYg=="},
                                                       {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"},
                                                       {"\xff\xfe", "//4="}};
  CBase64 base64;
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(base64.Encode(plain), encoded);
    std::string decoded;
    ASSERT_TRUE(base64.Decode(encoded, decoded));
    EXPECT_EQ(decoded, plain);
  }
  // 58 bytes make 20 groups of three, which give 80 characters. An exact 80 means no line break
  // was added.
  EXPECT_EQ(base64.Encode(std::string(58, 'x')).size(), 80u);  // one line, no breaks
  std::string out;
  // These are refused: a short padded quad, a quad with three pad signs, a character outside the
  // alphabet, and padding at the start.
  for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "=Zg="}) EXPECT_FALSE(base64.Decode(bad, out)) << bad;
}

TEST(Des, CbcMatchesTheFipsKnownAnswer) {
  // FIPS 81 ECB vector: key 0123456789ABCDEF, "Now is t" -> 3FA40E8A984D4815. In CBC with IV = key the
  // first block is E(P xor IV), so P xor IV is fed to get the same cipher block.
  const std::string key("\x01\x23\x45\x67\x89\xAB\xCD\xEF", 8);
  // Each byte is the text byte xor the key byte. For example, 'N' (0x4E) xor 0x01 gives 0x4F.
  const std::string plain("\x4F\x4C\x32\x47\xE0\xD8\xED\x9B", 8);
  std::vector<uint8_t> cipher = zukclient::DesEncrypt(plain, key);
  // A plaintext that fills whole blocks still gets one full padding block, so 8 bytes come out as
  // 16.
  ASSERT_EQ(cipher.size(), 16u);  // a full padding block follows
  EXPECT_EQ(zukclient::BytesToHex({cipher.begin(), cipher.begin() + 8}), "3FA40E8A984D4815");
  EXPECT_EQ(zukclient::DesDecrypt(cipher, key), plain);
}

TEST(Des, PaddingAndDecryptionFailures) {
  // Padding always adds 1 to 8 bytes, so empty input gives one block and 8 bytes give two. A
  // one-byte key is accepted.
  EXPECT_EQ(zukclient::DesEncrypt("", "k").size(), 8u);
  EXPECT_EQ(zukclient::DesEncrypt("12345678", "k").size(), 16u);
  EXPECT_EQ(zukclient::BytesToHex(zukclient::DesEncrypt("", "k")).size(), 16u);
  std::vector<uint8_t> cipher = zukclient::DesEncrypt("张三 secret", "session1");
  EXPECT_EQ(zukclient::DesDecrypt(cipher, "session1"), "张三 secret");
  // Decryption reports every failure as an empty string, not as an error.
  EXPECT_EQ(zukclient::DesDecrypt(cipher, "another!"), "");  // padding check fails
  cipher.pop_back();
  EXPECT_EQ(zukclient::DesDecrypt(cipher, "session1"), "");  // not a multiple of 8
  EXPECT_EQ(zukclient::DesDecrypt({}, "session1"), "");
}

TEST(Hex, ReadsPairsTheWayThePacketRuleSays) {
  const std::pair<std::string, std::vector<uint8_t>> cases[] = {
      {"0A1b", {0x0A, 0x1B}}, {"G1", {0}}, {"1G", {1}}, {"ABC", {0xAB, 0x0C}}, {"", {}}};
  for (const auto& [hex, bytes] : cases) EXPECT_EQ(zukclient::HexToBytes(hex), bytes) << hex;
  // The output is uppercase, with a leading zero kept on each byte.
  EXPECT_EQ(zukclient::BytesToHex({0x00, 0x05, 0xFF}), "0005FF");
  EXPECT_EQ(zukclient::HexDigitValue('g'), 0);
  // Anything outside the ASCII hex digits, even a fullwidth digit, yields 0.
  EXPECT_EQ(zukclient::HexDigitValue(U'０'), 0);
  EXPECT_EQ(zukclient::HexDigitValue('f'), 15);
}

}  // namespace
