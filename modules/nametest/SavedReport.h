#pragma once
// The report as the user saves it: one whole HTML document in UTF-8 that declares its charset, with
// the style sheet and the pictures written into it, so that a browser shows it as the program does
// without the program's resources.
#include <functional>
#include <optional>
#include <string>

namespace nametest {

// The path a chosen file name is saved under: ".html" is appended when the name holds no "." at all.
std::string SavePathFor(const std::string& chosen);

// What the save dialog proposes: "<folder>/<tested name> 姓名测试.html" ("姓名测试.html" without a
// name), in the user's documents folder when it is there, else in the home folder. A "/" in the name
// is left out, so the name never points into another folder.
std::string ProposedSavePath(const std::string& documentsDir, const std::string& homeDir,
                             const std::string& testedName);

// A picture of the page by its file name ("peach.png"), as a data: URL; nothing when unknown.
using PictureUrl = std::function<std::optional<std::string>(const std::string& fileName)>;

// The document around the report's body (the body element's outer HTML), with `css` as its style,
// `script` as its script and every picture the body or the style names by a bare file name replaced
// through `picture`.
std::string SavedDocument(const std::string& bodyHtml, const std::string& css, const std::string& script,
                          const std::string& title, const PictureUrl& picture);

}  // namespace nametest
