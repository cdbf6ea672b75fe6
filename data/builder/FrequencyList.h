#pragma once
// The third word list of the sound check: the dictionary of Debian's python3-jieba (dict.txt, "word
// frequency part-of-speech" lines, simplified), about 349,000 words with how often a corpus of
// modern text uses them. It holds common words the other two lack (浮尸) and measures their use; it
// has no readings, so a word only it holds is read by its characters. Its names of people, public
// figures of the last century, stand beside the published lists of given names of the generations
// born before 1990 when the builder estimates how many people bear a name of a sound (RealNames.h),
// once what are no names people bear are out of them (PersonNameFilter.h).
#include <map>
#include <string>
#include <vector>

namespace databuild {

class FrequencyList {
public:
  // Reads the file; throws std::runtime_error when it cannot be read or holds no entry.
  static FrequencyList Load(const std::string& path);

  // The common words of two and three Chinese characters and their frequencies; names of people,
  // places and organisations (parts of speech nr, ns, nt, nz) are left out, as a name reading like
  // some person's or some place's name is no mockery.
  const std::map<std::string, long>& Words() const { return words_; }
  // How often the corpus uses a written form of two or three characters, whatever its part of
  // speech (麻风 25, which the list tags as a name); 0 for one it lacks.
  long Uses(const std::string& word) const;
  // The names of people of three Chinese characters (part of speech nr: 任志强, 朱鸿宇), in the
  // file's order, each once.
  const std::vector<std::string>& PersonNames() const { return personNames_; }

private:
  std::map<std::string, long> words_;
  std::map<std::string, long> uses_;
  std::vector<std::string> personNames_;
};

}  // namespace databuild
