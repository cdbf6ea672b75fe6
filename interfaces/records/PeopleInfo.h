#pragma once
// A person whose names and fortunes the user works with, and the two bookkeeping forms of the
// people store and the service. All three have type code 0 and one JSON form (the 29 person fields).
// Code: core/records/PeopleInfo.cpp.
#include <string>
#include <vector>

#include "interfaces/records/IAstroData.h"
#include "platform/core/Guid.h"

struct PeopleInfo : IAstroData {
  int ipeopleId = -1;       // row number in the people store; -1 until stored
  int iGroupId = 0;         // group in the people store
  GUID dGuid;               // the person's identity across store, list file and service
  std::string sPersonName;  // surname, "-", given name
  std::string sPersonTitle;
  bool bIsHost = false;                // the person is the user
  bool iVerType = false;               // edition flag (the store's bIsMirova column)
  std::string sHeadPor = "000-1.png";  // head portrait file name
  std::string sSex;                    // "男" or "女"
  std::string sBirthplace;             // parts joined by '|': third the province, fourth the city
  std::string sTimeZone;
  std::string sWdZone;  // latitude side letter
  int iTimeZone = -8;   // -8 is Beijing time
  int iLongitude = -1;
  int iLongitude_ex = -1;
  int iLatitude = -1;
  int iLatitude_ex = -1;
  int iDifRealTime = 0;  // true-solar-time difference of the birthplace
  bool bLeap = false;    // the lunar birth month is a leap month
  int iYear = -1;        // solar birth date and time
  int iMonth = -1;
  int iDay = -1;
  int iHour = -1;
  int iMinute = -1;
  int iLlYear = -1;  // lunar birth date, derived from the solar one
  int iLlMonth = -1;
  int iLlDay = -1;
  std::string sLlHour;  // birth hour as the name of its branch
  std::string sSaveUserInput;

  PeopleInfo() = default;
  // Reads the JSON form (a missing key gives the empty text, 0 or false, not the defaults; a null
  // value gives the defaults). On a value of the wrong type the person keeps the defaults and *ok,
  // when given, is set false.
  explicit PeopleInfo(const Json::Value& json, bool* ok = nullptr);

  QTV_ASTRO_RECORD(0);

  // Persons are equal when all 29 person fields are; fields added by derived classes are ignored.
  friend bool operator==(const PeopleInfo& a, const PeopleInfo& b);
};

// A person as the service's people list carries it.
struct PepInfoComm : PeopleInfo {
  int iDelFlag = 0;  // the service's deletion flag
  int iVersion = 0;  // the service's version of the entry
};

// A person with the people store's save state.
struct PeopleInfoOpt : PeopleInfo {
  int iDataOpt = 0;      // 0 unchanged since the last sync, 1 changed, 2 deleted (tombstone)
  int iVersion = 0;      // list version when loaded or merged
  int iSynchronize = 0;  // 0 never synchronised, 1 synchronised
  int iOrigin = 5;       // 1 store, 2 added this run, 4 imported, 5 constructed, 0 soft-deleted
  int iSaveOpt = 3;      // 0 insert, 1 update, 2 delete, 3 nothing to save

  PeopleInfoOpt() = default;
  explicit PeopleInfoOpt(const PeopleInfo& person) : PeopleInfo(person) {}
};

// A list of persons as JSON: {"vecPepList": [person, ...]} (null for an empty list).
template <class Person>
Json::Value PeopleListToJson(const std::vector<Person>& people) {
  Json::Value list;
  for (const Person& person : people) list.append(person.ToJson());
  Json::Value out(Json::objectValue);
  out["vecPepList"] = list;
  return out;
}
