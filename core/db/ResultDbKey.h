#pragma once
#include <string>

// The key of the shipped result databases (a build setting, QTV_RESULT_DB_KEY). Never used for
// the user's own data.
const std::string& ResultDbKey();
