#pragma once
// The checks of the naming module's input panels, kept apart from the windows so that they run
// headless. A failed check names the message for the user and the control to focus. Lengths are
// counted in GBK bytes (2 per Chinese character) and every test looks at whole characters.
#include <optional>
#include <string>
#include <vector>

#include "interfaces/engine/TovinRecords.h"

namespace naming {

struct InputFault {
  int controlId = 0;
  std::string message;
};

// The text without ",", "，" and blanks: disliked characters run together.
std::string StripSeparators(const std::string& text);

// Control ids of the child's data panel the checks name.
enum ChildInputControl {
  kIdSurnameEdit = 2073,
  kIdFixedFirstEdit = 2081,
  kIdFixedLastEdit = 2082,
  kIdDislikeEdit = 2084,
};

// What the child's data panel holds, as typed (untrimmed).
struct ChildForm {
  std::string surname;
  bool boy = true;
  bool singleName = false;
  bool fixedChar = false;   // "指定字"
  bool fixedFirst = false;  // "定首字"
  bool fixedLast = false;   // "定末字"
  std::string firstText;    // the fixed first character
  std::string lastText;     // the fixed last character
  bool dislike = false;     // "忌用字"
  std::string dislikeText;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;  // solar birth moment
  std::string province;
  std::string city;
  std::vector<int> wishCodes;
};

std::optional<InputFault> CheckChildForm(const ChildForm& form);
// The naming request of a checked form.
TOVIN_USER_INFO BuildChildRequest(const ChildForm& form);

// Control ids of the name-test panel.
enum TestInputControl {
  kIdTestSurnameEdit = 2037,
  kIdTestGivenEdit = 2038,
};
// Checks the surname and given name of a name test; on success `fullName` is "surname-given".
std::optional<InputFault> CheckTestName(const std::string& surname, const std::string& given,
                                        std::string& fullName);

}  // namespace naming
