/*
 * Answers the naming engine's questions from the name result database: dictionary rows of single
 * characters, the verdicts for stroke numbers, element codes and score ranges, and the
 * refused-word tables. Character rows go through OnDictRow, so a character is found by its
 * simplified form or else its traditional one; the other lookups take the first row of a
 * parameterised query. The refused-word questions are forwarded to a helper probed once in Init,
 * after the base class has taken the database.
 */
#include "core/db/NameDbAccess.h"

#include "core/db/DbText.h"
#include "platform/strings/StringHelpers.h"

bool CNameDbAccess::Init(IDbAccess* db) {
  if (!CResultAccessor::Init(db)) return false;
  // Runs only when the base Init accepted the database, so the probe always has a database to
  // read.
  refused_ = namerules::DbRefusedWords(db);
  return true;
}

bool CNameDbAccess::GetDictInfo(const std::string& word, CHARACTER& out) {
  return OnDictRow(
      "select sJtWord,sFtWord,sPinYin,sWuXing,sJiXion,iBhNum,iJtBhNum,sTone,sPronunciation,iWordKind from "
      "DictInfo where ",
      word, [&](const DbRow& r) {
        out.sCharacter = r[0];
        out.sTraditChar = r[1];
        std::string readings = r[2];
        out.sPhonetic = RemoveDuplicates(readings, "|");
        out.sFiveElement = r[3];
        out.sGoodAndBad = r[4];
        out.iWordCount = LeadingInt(r[5]);
        out.iJtWordCount = LeadingInt(r[6]);
        out.sTone = r[7];
        out.sPronunciation = r[8];
        out.iWordKind = LeadingInt(r[9]);
      });
}

bool CNameDbAccess::GetResultNum(int number, std::string& luck, std::string& verdict) {
  // The columns come in the opposite order to the out parameters: sResult fills verdict and
  // sJiXion fills luck. GetResultSanCai does the same.
  return FirstRow("select sResult,sJiXion from ResultNum where iNum = ? ", {number}, [&](const DbRow& r) {
    verdict = r[0];
    luck = r[1];
  });
}

bool CNameDbAccess::GetResultJgWuXing(const std::string& code, TITLE_EXP& out) {
  return FirstRow("select sName,sResult from ResultJgWuXing where sCode = ?", {code}, [&](const DbRow& r) {
    out.sTitle = r[0];
    out.sExplain = r[1];
  });
}

bool CNameDbAccess::GetResultAnShi(int number, std::string& hint) {
  return FirstRow("select sResult from ResultAnShi where iNum = ?", {number},
                  [&](const DbRow& r) { hint = r[0]; });
}

bool CNameDbAccess::GetResultSanCai(int kind, const std::string& code, std::string& luck,
                                    std::string& verdict) {
  return FirstRow("select sResult,sJiXion from ResultSanCai where iType = ? and sCode = ?", {kind, code},
                  [&](const DbRow& r) {
                    verdict = r[0];
                    luck = r[1];
                  });
}

bool CNameDbAccess::GetResultTotal(double score, std::string& verdict) {
  // Both bounds are exclusive: with rows 60–70 and 70–80, a score of exactly 70 falls in neither.
  return FirstRow("select sResult from ResultTotal where fScoreBegin < ? and fScoreEnd > ? ", {score, score},
                  [&](const DbRow& r) { verdict = r[0]; });
}

bool CNameDbAccess::GetResultTotalHeard(double score, HeardKind kind, std::string& verdict) {
  // Each kind maps to one fixed column name. That name is the only part of the statement built
  // from text; the score goes in as a parameter.
  const char* column = kind == HeardKind::kTease          ? "sTeasedResult"
                       : kind == HeardKind::kOmen         ? "sOmenResult"
                       : kind == HeardKind::kEverydayWord ? "sWordResult"
                       : kind == HeardKind::kPerson       ? "sPersonResult"
                       : kind == HeardKind::kNear         ? "sNearResult"
                       : kind == HeardKind::kShared       ? "sSharedResult"
                                                          : nullptr;
  // A kind outside the list answers false before any query runs.
  if (column == nullptr) return false;
  return FirstRow(
      std::string("select ") + column + " from ResultTotal where fScoreBegin < ? and fScoreEnd > ? ",
      {score, score}, [&](const DbRow& r) { verdict = r[0]; });
}

bool CNameDbAccess::GetDictStrokes(const std::string& word, SIMPLE_CHARACTER& out) {
  // iJtBhNum is read as the simplified count and iBhNum as the traditional one, the same columns
  // GetDictInfo stores in iJtWordCount and iWordCount.
  return OnDictRow("select sJtWord,sFtWord,iJtBhNum,iBhNum from DictInfo where ", word, [&](const DbRow& r) {
    out.sCharacter = r[0];
    out.sTraditChar = r[1];
    out.iJtCount = LeadingInt(r[2]);
    out.iFtCount = LeadingInt(r[3]);
  });
}

bool CNameDbAccess::GetResultNumJiXiong(int number, std::string& luck) {
  return FirstRow("select sJiXion from ResultNum where iNum = ? ", {number},
                  [&](const DbRow& r) { luck = r[0]; });
}

// These five forward to refused_, so they answer from what Init probed rather than probing again.
TableAnswer CNameDbAccess::GetBannedWord(const std::string& word, int places, HeardWord& heard) {
  return refused_.GetBannedWord(word, places, heard);
}

TableAnswer CNameDbAccess::GetRefusedSound(const std::string& toneless, const std::string& toned,
                                           HeardWord& heard) {
  return refused_.GetRefusedSound(toneless, toned, heard);
}

TableAnswer CNameDbAccess::GetReadings(const std::string& ch, CharReadings& readings) {
  return refused_.GetReadings(ch, readings);
}

TableAnswer CNameDbAccess::GetUnproposedSound(const std::string& toned, HeardWord& heard) {
  return refused_.GetUnproposedSound(toned, heard);
}

TableAnswer CNameDbAccess::GetSurnameReading(const std::string& surname, std::vector<CharReading>& reading) {
  return refused_.GetSurnameReading(surname, reading);
}
