#include "modules/nametest/NameTestRun.h"

#include "interfaces/account/IPlayer.h"
#include "interfaces/shell/IAstroApiFacader.h"
#include "interfaces/shell/IAstroContext.h"
#include "platform/core/Codepage.h"
#include "platform/strings/StringHelpers.h"

namespace nametest {

namespace {

bool LoggedIn(IAstroContext& host) {
  IPlayer* player = nullptr;
  return host.GetPlayer(&player) && player && player->IsLogin();
}

// The first Chinese character of the name the dictionary has no entry for; empty when it has them
// all, when the name holds another kind of character, or when the dictionary cannot be asked.
std::string CharacterTheDictionaryLacks(IAstroApiFacader& api, const PEP_NAME& name) {
  SP_CHARACTER_PARAM asked;
  asked.vecCharacter = SplitCharacters(name.sFamilyName + name.sSecondName);
  SP_CHARACTER_LIST known;
  if (asked.vecCharacter.empty() || !api.Call(kStrokesApi, &asked, &known) ||
      known.vecSimpleCharacter.size() != asked.vecCharacter.size())
    return {};
  for (size_t i = 0; i < asked.vecCharacter.size(); ++i) {
    const std::string& ch = asked.vecCharacter[i];
    if (known.vecSimpleCharacter[i].sCharacter.empty() && platform::AllChinese(ch)) return ch;
  }
  return {};
}

}  // namespace

bool SplitPersonName(const std::string& fullName, PEP_NAME& out) {
  const size_t dash = fullName.find('-');
  if (dash == std::string::npos) return false;
  out.sFamilyName = fullName.substr(0, dash);
  out.sSecondName = fullName.substr(dash + 1);
  return true;
}

Outcome RunNameTest(IAstroContext* host, const PEP_NAME& name, NT_PLATE_INFO& plate, NT_EXPLAIN_INFO& explain,
                    std::string& unknown) {
  plate = NT_PLATE_INFO();
  explain = NT_EXPLAIN_INFO();
  unknown.clear();
  if (!host) return Outcome::kNoService;
  host->ReportEvent(kTestEvent);
  host->NotifyMainWnd(kTestStarting);
  // The records are the caller's; the API writes into them and answers whether it could.
  PEP_NAME input = name;
  IAstroApiFacader* api = nullptr;
  Outcome outcome = Outcome::kNoService;
  if (host->GetAstroApi(&api) && api) {
    api->Call(kPlateApi, &input, &plate);
    const bool answered = api->Call(kExplainApi, &input, &explain);
    if (!answered) explain = NT_EXPLAIN_INFO();  // half-written lists are no report
    if (!explain.vecFivePatternExp.empty())
      outcome = Outcome::kReport;
    else if (!(unknown = CharacterTheDictionaryLacks(*api, input)).empty())
      outcome = Outcome::kUnknownCharacter;
    else
      outcome = LoggedIn(*host) ? Outcome::kNoAnswer : Outcome::kNotLoggedIn;
  }
  host->NotifyMainWnd(kTestFinished);
  return outcome;
}

}  // namespace nametest
