#pragma once
// The program's help: pages built into the program (Qt resources under ":/help") that are copied
// into the user's cache folder and opened in the user's browser. A topic number picks the page.
#include <string>

namespace help {

// The page of a help topic (10000: the contents), "index.html" for a topic it does not know.
std::string PageOfTopic(int topic);
// Copies the pages into <folder>/help (only those that changed) and answers the topic's file; ""
// when they could not be written.
std::string WritePages(const std::string& folder, int topic);
// Writes the pages into the user's cache folder and opens the topic's page; false, and the family
// told why in the message box, when that failed.
bool OpenHelp(int topic);

}  // namespace help
