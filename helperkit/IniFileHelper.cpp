#include "helperkit/IniFileHelper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "helperkit/PrivateProfile.h"
#include "helperkit/VhHelp.h"
#include "platform/core/Codepage.h"
#include "platform/strings/StringHelpers.h"

namespace {

// Values are read into a buffer of 255 units, so at most 254 come back; here a unit is a GBK
// byte (two per Chinese character) and a character is never cut in half.
constexpr size_t kMaxValueWidth = 254;

std::string CutToWidth(const std::string& value) {
  return platform::CutToGbkWidth(value, kMaxValueWidth);
}

}  // namespace

CIniFileHelper::CIniFileHelper() {
  m_strFilePath = "config.ini";
  VhHelp::TransExeAbPath(m_strFilePath, 0);
}

int CIniFileHelper::SetFilePath(std::string path, int create) {
  if (m_strBaseFolder.empty())
    VhHelp::TransExeAbPath(path, 0);
  else
    path = m_strBaseFolder + "/" + path;
  m_strFilePath = path;
  struct stat st {};
  if (stat(m_strFilePath.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return 1;
  if (!create) return 0;
  int fd = open(m_strFilePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return 0;
  close(fd);
  return 1;
}

std::string CIniFileHelper::GetKeyString(std::string key, std::string section) {
  std::string value =
      CutToWidth(helperkit::ReadProfileString(m_strFilePath, section, key).value_or(m_strDefaultStr));
  m_iLastResult = static_cast<int>(value.size());
  return value;
}

int CIniFileHelper::GetKeyInt(std::string key, std::string section) {
  auto value = helperkit::ReadProfileString(m_strFilePath, section, key);
  return value ? helperkit::ParseProfileInt(*value, m_iDefaultInt) : m_iDefaultInt;
}

int64_t CIniFileHelper::GetKeytime_t(std::string key, std::string section) {
  return static_cast<int64_t>(static_cast<uint32_t>(GetKeyInt(std::move(key), std::move(section))));
}

long CIniFileHelper::SetKeyValue(std::string key, std::string section, std::string value) {
  m_iLastResult = helperkit::WriteProfileString(m_strFilePath, section, key, value) ? 1 : 0;
  return m_iLastResult;
}

long CIniFileHelper::SetKeyValue(std::string key, std::string section, int value) {
  return SetKeyValue(std::move(key), std::move(section), std::to_string(value));
}
