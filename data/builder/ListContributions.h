#pragma once
// How many listed words each of the sound check's three word lists gave, and the check that each gave
// as many as a list read right gives: a list read wrongly (a wrong file, a changed format, a cut-down
// copy) would otherwise leave its words unread while the build goes on.
#include <string>
#include <vector>

namespace databuild {

// Each list gives tens of thousands of the words a name can read as (the lexicon about 39,000, the
// second word list about 64,000, the third about 133,000); one giving fewer than this was
// not read as the builder reads it, and the words only it holds would go unread (the ill words of
// the third list among them: 浮尸, 寿衣).
constexpr long kLeastWordsOfAList = 20000;

struct ListContributions {
  long lexicon = 0;
  long secondList = 0;
  long thirdList = 0;
};

// A line for each list that gave fewer than `least` words, naming it; empty when every list gave enough.
std::vector<std::string> ListsGivingTooFew(const ListContributions& given, long least = kLeastWordsOfAList);

}  // namespace databuild
