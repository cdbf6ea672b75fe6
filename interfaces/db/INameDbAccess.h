#pragma once
// The name result database (type 4): the character dictionary, the name-test verdicts and the
// refused words (IRefusedWords); the name test reads the database through nothing else.
// Every query below is false, with its outputs untouched, when no row matches or the database
// fails; the refused words tell the two apart.
#include <string>

#include "interfaces/db/IRefusedWords.h"
#include "interfaces/db/IResultAccessor.h"
#include "interfaces/records/NameRecords.h"

class INameDbAccess : public IResultAccessor, public IRefusedWords {
public:
  // Fills the dictionary fields of a simplified character; the record's other fields stay.
  virtual bool GetDictInfo(const std::string& word, CHARACTER& out) = 0;
  virtual bool GetResultNum(int number, std::string& luck, std::string& verdict) = 0;
  virtual bool GetResultJgWuXing(const std::string& code, TITLE_EXP& out) = 0;
  virtual bool GetResultAnShi(int number, std::string& hint) = 0;
  virtual bool GetResultSanCai(int kind, const std::string& code, std::string& luck,
                               std::string& verdict) = 0;
  // The verdict of the range that holds the score strictly inside its bounds.
  virtual bool GetResultTotal(double score, std::string& verdict) = 0;
  virtual bool GetDictStrokes(const std::string& word, SIMPLE_CHARACTER& out) = 0;
  virtual bool GetResultNumJiXiong(int number, std::string& luck) = 0;

  // Ours, after the accessor's own operations: a module built apart from the host calls those by
  // their places in the table (slots 1 to 10, pinned by interfaces_tests).
  // The same range's verdict for a name that reads as a refused word heard so (a tease, an omen, a
  // name near an ill word, an everyday word, a well-known name, a sound many real names share; not
  // kNone), "{word}" standing for the word.
  virtual bool GetResultTotalHeard(double score, HeardKind kind, std::string& verdict) = 0;
};
