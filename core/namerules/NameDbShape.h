#pragma once
// What a name database holds of the tables a naming run and the name checks read: the tables and
// columns every name database has, and which of the columns and tables we added to them it has. A
// name database may be one cut to the first (no kinds or places of the refused words, no readings
// a listener may take, no places of the characters): each check then restricts only by what is
// there. One probe answers every caller, so no statement needs a second form for an older file.
#include "interfaces/db/IDbAccess.h"

namespace namerules {

// What a naming run says when the name database cannot answer it at all (a table missing or
// unreadable): no filter or fixed character is to blame, and only a new copy of the program mends it.
inline constexpr char kNameDbCannotAnswer[] =
    "起名所需的字库数据缺失或已损坏，暂时无法起名。请重新安装本软件后再试。";

struct NameDbShape {
  // Every name database's: each with the columns the engine and the name test read.
  bool readings = false;     // DICTINFO: sJtWord, sPinYin, sTone (what the name checks read)
  bool dictionary = false;   // DICTINFO with every column of a naming run
  bool numbers = false;      // RESULTNUM: the luck of pattern numbers
  bool relations = false;    // RESULTSANCAI: the luck of the relation codes
  bool curated = false;      // NameLevel, NameLevelJt, NameLevels: the curated names
  bool bannedWords = false;  // DEROGATORYWORD.sBadWord: one banned two-character word a row
  // Ours.
  bool wordPlaces = false;     // DEROGATORYWORD.iScope, sWord, iKind: where a word is refused, how heard
  bool refusedSounds = false;  // DEROGATORYSOUND: refused whole-name sounds
  // DEROGATORYSOUND.iProposalsOnly: sounds the engine alone keeps from its proposals, which the name
  // test does not hear
  bool unproposedSounds = false;
  bool heardReadings = false;    // DICTINFO.sHeardReadings: every reading a listener may take
  bool surnameReadings = false;  // DICTINFO.sSurnameReadings: the readings families say a surname in
  bool nameAlone = false;        // DICTINFO.iNameAlone: characters that stand alone as a name
  bool namePlace = false;        // DICTINFO.iNamePlace: where in a name a character reads well
  bool surnameReading = false;   // ChinaFamilyName.sReading: the whole surname's reading (万俟 mò qí)

  // Whether a Chinese naming run can be answered on every road.
  bool CanName() const { return dictionary && numbers && relations && curated && bannedWords; }
};

// Asks the database (null: nothing is there) with one statement per table or group of columns,
// each reading no row.
NameDbShape ProbeNameDb(IDbAccess* db);

}  // namespace namerules
