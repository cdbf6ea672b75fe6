#include "core/namerules/NameDbShape.h"

namespace namerules {

namespace {

// Whether the columns can be read from the table: a statement that reads no row prepares only when
// both are there.
bool Readable(IDbAccess& db, const char* table, const char* columns) {
  DbRowList rows;
  return db.Query(std::string("select ") + columns + " from " + table + " limit 0", {}, rows);
}

}  // namespace

NameDbShape ProbeNameDb(IDbAccess* db) {
  NameDbShape shape;
  if (db == nullptr) return shape;
  shape.readings = Readable(*db, "DICTINFO", "sJtWord, sPinYin, sTone");
  shape.dictionary = Readable(*db, "DICTINFO",
                              "sJtWord, sFtWord, sPinYin, sWuXing, sJiXion, iBhNum, iJtBhNum, sTone, "
                              "iUseFrequency, iwordkind, sWordMean, sPronunciation, sBuShou, iTovinUseful, "
                              "iSexFlag, sWishCode");
  shape.numbers = Readable(*db, "RESULTNUM", "iNum, sJiXion");
  shape.relations = Readable(*db, "RESULTSANCAI", "iType, sJiXion, sCode");
  shape.curated = Readable(*db, "NameLevel", "iCode, iNameNumber, iFirstNameNum, iSecNameNum, sSex") &&
                  Readable(*db, "NameLevelJt", "iCodeJt, iNameNumber, iFirstNameNum, iSecNameNum, sSex") &&
                  Readable(*db, "NameLevels",
                           "iCode, iCodeJt, sFirstName, sFirstNameBs, sSecName, sSecNameBs, sFirstNameWx, "
                           "sSecNameWx, iUseLevel");
  shape.bannedWords = Readable(*db, "DEROGATORYWORD", "sBadWord");
  shape.wordPlaces = Readable(*db, "DEROGATORYWORD", "iScope, sWord, iKind");
  shape.refusedSounds = Readable(*db, "DEROGATORYSOUND", "sSound, iTones, sWord, iKind");
  shape.unproposedSounds = shape.refusedSounds && Readable(*db, "DEROGATORYSOUND", "iProposalsOnly");
  shape.heardReadings = Readable(*db, "DICTINFO", "sHeardReadings");
  shape.surnameReadings = Readable(*db, "DICTINFO", "sSurnameReadings");
  shape.nameAlone = Readable(*db, "DICTINFO", "iNameAlone");
  shape.namePlace = Readable(*db, "DICTINFO", "iNamePlace");
  shape.surnameReading = Readable(*db, "ChinaFamilyName", "sFamilyName, sReading");
  return shape;
}

}  // namespace namerules
