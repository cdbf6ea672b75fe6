#pragma once
// What a name-test request must satisfy before any record is filled: names that fit the record's
// slots (two surname and three given-name characters), and for the person requests a name of the
// form surname-given and a birth date the chart can be made from.
#include <string>

#include "interfaces/records/NameRecords.h"
#include "interfaces/records/PeopleInfo.h"

namespace nameapi {

// At most two surname and three given-name characters.
bool FitsRecord(const std::string& surname, const std::string& given);
// The check of names that arrive as JSON: they fit the record and every character is a Chinese
// character. Empty names pass.
bool CheckPepName(const PEP_NAME& name);

// Splits "surname-given" at the first '-' into a name that fits the record; false without '-' or
// for a name that does not fit.
bool SplitPersonName(const std::string& personName, PEP_NAME& out);

// Whether the solar birth date and hour (1800 to 2099) can give a chart; the minute is not read.
bool HasChartDate(const PeopleInfo& person);

// For a person that arrives as JSON: false for an invalid solar date and time; otherwise the lunar
// date, its leap flag and the hour's branch are recomputed from it.
bool PreparePersonInfo(PeopleInfo& person);
// The person a request may run on: an identity, a valid birth, a sex of "男" or "女", and lunar
// fields that are unset or in range.
bool CheckPersonInfo(const PeopleInfo& person);

}  // namespace nameapi
