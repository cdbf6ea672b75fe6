/*
 * Builds the saved report: the file path from a chosen or proposed name, and a standalone HTML
 * document whose style and body have their bare picture names swapped for URLs the caller
 * supplies. InlinePictures scans for each opener up to its closer and asks `picture` only for
 * names that pass IsBareFileName, keeping any other name as written. SavedDocument escapes only
 * the title; the script goes in as given.
 */
#include "modules/nametest/SavedReport.h"

#include <filesystem>
#include <system_error>

#include "platform/html/Html.h"

namespace nametest {

namespace {

// A bare name is non-empty and has no colon, slash, backslash, quote, parenthesis or space, so
// "peach.png" passes while "qrc:/peach.png" or a data: URL does not.
bool IsBareFileName(const std::string& name) {
  return !name.empty() && name.find_first_of(":/\\\"'() ") == std::string::npos;
}

// Replaces the picture names that follow `opener` up to `closer` (src="…" or url(…)).
std::string InlinePictures(const std::string& text, const std::string& opener, char closer,
                           const PictureUrl& picture) {
  std::string out;
  size_t from = 0;
  // For `<img src="peach.png" />` with opener `src="`, the text up to and including the opener is
  // copied, the name is replaced, and `from` is set to the closing quote so that quote goes out
  // with the text after it.
  for (size_t at; (at = text.find(opener, from)) != std::string::npos;) {
    const size_t start = at + opener.size();
    const size_t end = text.find(closer, start);
    // An opener with no closer ends the scan; the rest, opener included, goes out unchanged
    // through the final append.
    if (end == std::string::npos) break;
    out.append(text, from, start - from);
    const std::string name = text.substr(start, end - start);
    const auto url = IsBareFileName(name) && picture ? picture(name) : std::nullopt;
    out += url ? *url : name;
    from = end;
  }
  out.append(text, from, std::string::npos);
  return out;
}

}  // namespace

std::string SavePathFor(const std::string& chosen) {
  // "report" becomes "report.html", but a dot anywhere, even in a folder part such as
  // "a.b/report", leaves the name as it is.
  return chosen.find('.') == std::string::npos ? chosen + ".html" : chosen;
}

std::string ProposedSavePath(const std::string& documentsDir, const std::string& homeDir,
                             const std::string& testedName) {
  std::error_code error;
  // The error_code overload makes a missing or unreadable folder count as absent instead of
  // throwing.
  const bool hasDocuments = !documentsDir.empty() && std::filesystem::is_directory(documentsDir, error);
  const std::string& folder = hasDocuments ? documentsDir : homeDir;
  std::string name;
  for (const char c : testedName)
    if (c != '/') name += c;
  // "张三" gives "张三 姓名测试.html"; with both folders empty the file name alone is returned.
  name += name.empty() ? "姓名测试.html" : " 姓名测试.html";
  return folder.empty() ? name : folder + "/" + name;
}

std::string SavedDocument(const std::string& bodyHtml, const std::string& css, const std::string& script,
                          const std::string& title, const PictureUrl& picture) {
  std::string doc = "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                    platform::html::Escape(title) + "</title>\n<style>\n";
  doc += InlinePictures(css, "url(", ')', picture);
  doc += "\n</style>\n<script>\n" + script + "\n</script>\n</head>\n";
  doc += InlinePictures(bodyHtml, "src=\"", '"', picture);
  doc += "\n</html>\n";
  return doc;
}

}  // namespace nametest
