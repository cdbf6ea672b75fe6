// VhHelp: code-page conversions, paths against the program folder, GUID text, splitting.
#include <cstring>

#include "helperkit/VhHelp.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Codepage.h"
#include "platform/strings/StringHelpers.h"

namespace {

template <typename Char>
Char* CopyOut(const std::basic_string<Char>& text) {
  Char* out = new Char[text.size() + 1];
  std::memcpy(out, text.c_str(), (text.size() + 1) * sizeof(Char));
  return out;
}

}  // namespace

void VhHelp::UNICODE_TO_ACP(const wchar_t* source, char*& result) {
  std::string text;
  if (source) WideToAnsi(source, text);
  result = CopyOut(text);
}

void VhHelp::UNICODE_TO_ACP(const std::wstring& source, std::string& result) {
  WideToAnsi(source, result);
}

void VhHelp::UNICODE_TO_UTF8(const std::wstring& source, std::string& result) {
  WideToUtf8(source, result);
}

void VhHelp::ACP_TO_UNICODE(const char* source, wchar_t*& result) {
  std::wstring text;
  if (source) AnsiToWide(source, text);
  result = CopyOut(text);
}

void VhHelp::ACP_TO_UNICODE(std::string source, std::wstring& result) {
  AnsiToWide(source, result);
}

void VhHelp::UTF8_TO_UNICODE(std::string source, std::wstring& result) {
  Utf8ToWide(source, result);
}

void VhHelp::UTF8_TO_ACP(std::string source, std::string& result) {
  Utf8ToAnsi(source, result);
}

void VhHelp::ACP_TO_UTF8(std::string source, std::string& result) {
  AnsiToUtf8(source, result);
}

std::string VhHelp::GUID2CSTR(const GUID& guid) {
  return platform::GuidToText(guid);
}

GUID VhHelp::CSTR2GUID(const std::string& text) {
  return platform::TextToGuid(text);
}

const char* const VhHelp::kHelpFileName = "Qarn算命帮助文档.chm";

void VhHelp::TransExeAbPath(std::string& path, int /*slashMode*/) {
  std::string folder = platform::ProgramDir();
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  path = (!path.empty() && path[0] == '/') ? folder + path : folder + "/" + path;
}

void VhHelp::GetHelpFilePath(std::string& path) {
  TransExeAbPath(path, 1);
  path += kHelpFileName;
}

int VhHelp::DivideSubStr(const std::string& text, const std::string& delimiters,
                         std::vector<std::string>& pieces) {
  if (text.empty()) return 0;
  std::vector<std::string> found;
  SplitString(found, text, delimiters, true);
  if (delimiters.empty()) found.push_back(text);
  if (found.size() == 1 && found[0] == text) {
    pieces.emplace_back();  // no delimiter in the text
  } else {
    pieces.insert(pieces.end(), found.begin(), found.end());
  }
  return 1;
}
