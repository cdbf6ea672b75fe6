#pragma once
// The answers of the service's two name tests, made by the program's own name test (the host's
// API object) so that the online tests agree with the local one.
#include <json/value.h>

#include <string>

#include "interfaces/shell/IAstroApiFacader.h"

namespace server {

// The five texts of one name under "sXgResult", "sSyResult", "sHyResult", "sJkResult" and
// "sTdResult"; false when the name is refused (more than two and three characters, or not Chinese)
// or the name database cannot be read.
bool SingleNameAnswer(IAstroApiFacader& names, const std::string& surname, const std::string& given,
                      Json::Value& out);

// The four numbers and eleven texts of a couple's names; false as above for either name.
bool CoupleNamesAnswer(IAstroApiFacader& names, const std::string& manSurname, const std::string& manGiven,
                       const std::string& womanSurname, const std::string& womanGiven, Json::Value& out);

}  // namespace server
