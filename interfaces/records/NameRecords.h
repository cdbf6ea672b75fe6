#pragma once
// A Chinese name, the dictionary data of its characters and the results of testing it: the input and
// output records of the name-test requests, and two rows of the people store (saved names and
// name pairings).
// Code: core/records/NameRecords.cpp.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/records/IAstroData.h"
#include "platform/core/Guid.h"

// One character's dictionary data (the naming engine's record; no type code).
struct CHARACTER {
  std::string sCharacter;    // simplified form
  std::string sTraditChar;   // traditional form
  std::string sPhonetic;     // pinyin readings separated by '|'
  std::string sFiveElement;  // element name
  std::string sGoodAndBad;   // luck word
  int iWordCount = -1;       // stroke count from the stroke column in use
  int iJtWordCount = -1;     // stroke count of the simplified form; not in the JSON form
  std::string sTone;         // tone of each reading, separated by '|'
  int iUseFrequency = -1;    // 1 = frequently used
  int iWordKind = -1;        // 1 = ordinary character, 0 = uncommon
  std::string sWordMean;
  std::string sPronunciation;
  std::string sSimpleWordMean;
  std::string sBuShou;  // radical

  QTV_PLAIN_RECORD();
};

// One looked-up character with both stroke counts (no type code).
struct SIMPLE_CHARACTER {
  std::string sCharacter;   // simplified form
  std::string sTraditChar;  // traditional form
  int iJtCount = -1;        // strokes of the simplified form
  int iFtCount = -1;        // strokes of the traditional form

  QTV_PLAIN_RECORD();
};
using DictStrokeInfo = SIMPLE_CHARACTER;

struct PEP_NAME : IAstroData {
  std::string sFamilyName;  // one or two characters
  std::string sSecondName;  // one to three characters

  PEP_NAME() = default;
  // Reads sFamilyName and sSecondName; on a value of the wrong type the record stays empty and
  // *ok, when given, is set false.
  explicit PEP_NAME(const Json::Value& json, bool* ok = nullptr);
  QTV_ASTRO_RECORD(3);
};

// The Kangxi dictionary data of a name; an entry no character fills keeps the default CHARACTER.
struct PEP_KXNAME : IAstroData {
  std::array<CHARACTER, 2> chrKxFamilyName;
  std::array<CHARACTER, 3> chrKxSecondName;
  QTV_ASTRO_RECORD(3);
};

struct FIVE_PATTERN_NUMS : IAstroData {
  int iTianPatternNum = -1;       // heaven
  int iDiPatternNum = -1;         // earth
  int iRenPatternNum = -1;        // person
  int iWaiPatternNum = -1;        // outer
  int iZongPatternNum = -1;       // total
  std::string sTianPatternFiveE;  // element of each pattern number, same order
  std::string sDiPatternFiveE;
  std::string sRenPatternFiveE;
  std::string sWaiPatternFiveE;
  std::string sZongPatternFiveE;
  QTV_ASTRO_RECORD(8001);
};

// A titled explanation; the texts may hold HTML.
struct TITLE_EXP : IAstroData {
  std::string sTitle;
  std::string sExplain;

  TITLE_EXP() = default;
  TITLE_EXP(std::string title, std::string explain)
      : sTitle(std::move(title)), sExplain(std::move(explain)) {}
  QTV_ASTRO_RECORD(4);
};

struct NT_PLATE_INFO : IAstroData {
  PEP_KXNAME pep_kxname;
  FIVE_PATTERN_NUMS five_pattern_nums;
  QTV_ASTRO_RECORD(8000);
};

struct NT_EXPLAIN_INFO : IAstroData {
  std::vector<TITLE_EXP> vecFivePatternExp;
  std::vector<TITLE_EXP> vecThreeTalentExp;
  std::vector<TITLE_EXP> vecMathHintExp;  // numerology hints of the pattern numbers
  std::vector<TITLE_EXP> vecFiveElementsExp;
  std::string strNameComments;
  double dNameScore = 0.0;  // 0 to 100
  double dGejuScore = 0.0;  // patterns before bonus points
  int iBzAddOrMinus = 0;    // points from the owner's eight characters
  int iSymAddOrMinus = 0;   // points from the characters' rating 1..5: -3 -2 -1 +1 +3
  int iZyAddOrMinus = 0;    // -40 per given-name character of dictionary kind 0
  int iThScore = 0;         // rating of the five pattern numbers, 1 to 7
  QTV_ASTRO_RECORD(8001);
};

struct NtPlateExpInfo : IAstroData {
  NT_PLATE_INFO ntPlate;
  NT_EXPLAIN_INFO ntExplain;
  QTV_ASTRO_RECORD(8001);
};

struct NtSimpleInfo : IAstroData {
  PEP_KXNAME pep_kxname;
  double dNameScore = 0.0;
  double dGejuScore = 0.0;
  int iBzAddOrMinus = 0;
  int iSymAddOrMinus = 0;
  int iZyAddOrMinus = 0;
  int iThScore = 0;
  QTV_ASTRO_RECORD(8001);
};

// The characters to look up, one per entry.
struct SP_CHARACTER_PARAM : IAstroData {
  std::vector<std::string> vecCharacter;

  SP_CHARACTER_PARAM() = default;
  // Reads the array vecCharacter (missing or null: empty); on a value of the wrong type the list
  // stays empty and *ok, when given, is set false.
  explicit SP_CHARACTER_PARAM(const Json::Value& json, bool* ok = nullptr);
  QTV_ASTRO_RECORD(3);
};

struct SP_CHARACTER_LIST : IAstroData {
  std::vector<SIMPLE_CHARACTER> vecSimpleCharacter;  // one per requested character, in order
  QTV_ASTRO_RECORD(3);
};

struct NAME_MOBILE_PARAM : IAstroData {
  std::string sFamilyName;
  std::string sSecondName;
  std::string sSex;

  NAME_MOBILE_PARAM() = default;
  // Reads the three texts; on a value of the wrong type the record stays empty and *ok, when
  // given, is set false.
  explicit NAME_MOBILE_PARAM(const Json::Value& json, bool* ok = nullptr);
  QTV_ASTRO_RECORD(3);
};

struct NAME_MOBILE_TEST_RESULT : IAstroData {
  std::string sXgResult;  // on character (personality)
  std::string sSyResult;  // on career
  std::string sHyResult;  // on marriage
  double dNameScore = 0.0;
  int iThScore = 0;
  QTV_ASTRO_RECORD(8001);
};

// A name saved for a person (a row of the people store's NameRecord table).
struct MV_NAEMTEST : IAstroData {
  GUID dSelfGuid;
  std::string sPersonName;
  QTV_ASTRO_RECORD(1);
};

// A name pairing saved for a person (a row of NamePdRecord).
struct MV_NTPD : IAstroData {
  GUID dSelfGuid;
  std::string sSelfSex;
  std::string sPersonName;
  QTV_ASTRO_RECORD(1);
};
