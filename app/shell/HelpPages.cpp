/*
 * Copies the help pages built into the program's resources into a help folder under a given folder
 * and opens the page that a topic number picks. WritePages rewrites only the files whose bytes
 * differ from the resource, then answers the page's path if that file exists. OpenHelp writes into
 * the user cache folder and opens the page's path.
 */
#include "app/shell/HelpPages.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "platform/core/AppPaths.h"
#include "skinctl/OpenOrSay.h"

namespace help {

namespace {

struct Topic {
  int id;
  const char* page;
};
const Topic kTopics[] = {{10000, "index.html"}};

// True only when the file opens and matches in both size and bytes; the size check avoids reading
// a file that cannot match.
bool SameContent(const QString& file, const QByteArray& content) {
  QFile existing(file);
  return existing.open(QIODevice::ReadOnly) && existing.size() == content.size() &&
         existing.readAll() == content;
}

}  // namespace

// Any topic not in kTopics falls back to the contents page.
std::string PageOfTopic(int topic) {
  for (const Topic& t : kTopics)
    if (t.id == topic) return t.page;
  return "index.html";
}

namespace {
// Where the topic's page lies once the pages are written into `folder`.
std::string PagePath(const std::string& folder, int topic) {
  return folder + "/help/" + PageOfTopic(topic);
}
}  // namespace

std::string WritePages(const std::string& folder, int topic) {
  const QString target = QString::fromStdString(folder) + QStringLiteral("/help");
  // A failure to make the folder, read a resource or write a file ends the copy with "", and files
  // already written stay in place.
  if (!QDir().mkpath(target)) return {};
  QDirIterator pages(QStringLiteral(":/help"), QDir::Files);
  while (pages.hasNext()) {
    const QString source = pages.next();
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return {};
    const QByteArray content = in.readAll();
    const QString file = target + QLatin1Char('/') + pages.fileName();
    // Unchanged files are left untouched, so repeat calls write nothing.
    if (SameContent(file, content)) continue;
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size())
      return {};
  }
  const std::string page = PagePath(folder, topic);
  return QFile::exists(QString::fromStdString(page)) ? page : std::string();
}

bool OpenHelp(int topic) {
  // Pages that could not be written are missing: the family is told so, with where they belong.
  const std::string folder = platform::UserCacheDir();
  WritePages(folder, topic);
  return skinctl::OpenLocalFileOrSay(PagePath(folder, topic));
}

}  // namespace help
