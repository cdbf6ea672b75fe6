// The check that each of the sound check's word lists gave its words: one read wrongly (jieba's words
// skipped, a cut-down copy) stops the build, naming the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/builder/ListContributions.h"

namespace {

using databuild::kLeastWordsOfAList;
using databuild::ListContributions;

TEST(ListContributions, NamesEachListThatGaveTooFewWords) {
  const long enough = kLeastWordsOfAList;
  const struct {
    const char* what;
    ListContributions given;
    std::vector<std::string> named;  // the start of each line
  } cases[] = {
      {"as built", {38973, 64411, 133336}, {}},
      {"each at the least", {enough, enough, enough}, {}},
      {"the third list's words skipped",
       {38972, 64411, 833},
       {"the third word list (QTV_FREQLIST) gave 833 words"}},
      {"the second list empty", {38973, 0, 133336}, {"the second word list (QTV_WORDLIST) gave 0 words"}},
      {"one short of the least",
       {enough - 1, enough, enough},
       {"the lexicon (QTV_LEXICON) gave 19999 words"}},
      {"none read",
       {0, 0, 0},
       {"the lexicon (QTV_LEXICON) gave 0 words", "the second word list (QTV_WORDLIST) gave 0 words",
        "the third word list (QTV_FREQLIST) gave 0 words"}},
  };
  for (const auto& c : cases) {
    const auto lines = databuild::ListsGivingTooFew(c.given);
    ASSERT_EQ(c.named.size(), lines.size()) << c.what;
    for (size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(0u, lines[i].rfind(c.named[i], 0)) << c.what << ": " << lines[i];
  }
}

}  // namespace
