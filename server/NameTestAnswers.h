#pragma once
// The answers of the service's two name tests, made by the program's own name test (the host's
// API object) so that the online tests agree with the local one.
#include <string>

#include "interfaces/account/ServiceRecords.h"
#include "interfaces/shell/IAstroApiFacader.h"

namespace server {

// Whether the name test knows the stroke count of every character of the name (the dictionary
// lacks 𠀀 and 丶): a name it cannot score is refused, not answered as unavailable.
bool NameCanBeScored(IAstroApiFacader& names, const std::string& surname, const std::string& given);

// The five texts of one name (sent as the client reads them: account/WireMessages.h); false,
// with `out` untouched, when the name is refused (more than two and three characters, not Chinese,
// or a character the dictionary lacks) or the name database cannot be read.
bool SingleNameAnswer(IAstroApiFacader& names, const std::string& surname, const std::string& given,
                      account::NameTestResult& out);

// The four numbers and eleven texts of a couple's names; false as above for either name.
bool CoupleNamesAnswer(IAstroApiFacader& names, const std::string& manSurname, const std::string& manGiven,
                       const std::string& womanSurname, const std::string& womanGiven,
                       account::CoupleNameResult& out);

}  // namespace server
