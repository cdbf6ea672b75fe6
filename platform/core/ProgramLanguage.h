#pragma once
// The program's language: Chinese, whatever the desktop's locale says (a fresh machine, and many a
// family's, runs under C.UTF-8 or an English one). Every text of the program is Chinese, so the texts
// Qt and the web engine put around them (file and print dialogs, standard buttons, a page's form
// checks, menus and dialogs), and the dates, numbers and names of file kinds Qt writes, are taken in
// this language as well: InstallQtTranslations and PrepareWebEngine read it here.

namespace platform {

// As Qt names the language (QLocale, its translation files: qtbase_zh_CN.qm).
inline constexpr char kProgramLocale[] = "zh_CN";
// As the web engine names it (its locale packs, qtwebengine_locales/zh-CN.pak, and its --lang).
inline constexpr char kProgramWebLanguage[] = "zh-CN";

}  // namespace platform
