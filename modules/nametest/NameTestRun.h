#pragma once
// One name test through the host: the plate (API id 2001) and the explanation (API id 2002) of a
// name, each written into a record the caller keeps. Before a run both records go back to their
// freshly made state, so nothing of an earlier name survives; after it the run says whether there is
// a report to show or why there is none.
#include <string>

#include "interfaces/records/NameRecords.h"

class IAstroContext;

namespace nametest {

// The host's name-test requests, their usage event and the main-window notices around a run.
constexpr int kPlateApi = 2001;
constexpr int kExplainApi = 2002;
constexpr int kStrokesApi = 2102;  // the dictionary's strokes of up to ten characters
constexpr int kTestEvent = 0x3000001;
constexpr int kTestStarting = 0x10000002;
constexpr int kTestFinished = 0x10000005;

enum class Outcome {
  kReport,            // an explanation with its five patterns
  kNotLoggedIn,       // no explanation, and nobody is logged in
  kNoService,         // the host has no name-test API to ask
  kNoAnswer,          // asked while logged in, but no explanation came back
  kUnknownCharacter,  // a Chinese character of the name is not in the program's dictionary
};

// "surname-given name" split at the first "-": the rest, later "-" included, is the given name;
// either part may be empty. False, with `out` untouched, when there is no "-".
bool SplitPersonName(const std::string& fullName, PEP_NAME& out);

// Runs the test of `name` on the UI thread: the usage event and the starting notice, both requests,
// the finished notice. A null host counts as no service. When no explanation comes back, the
// dictionary is asked for the name's characters: the first Chinese character it lacks goes into
// `unknown` (emptied otherwise) and is the reason, whoever is logged in, since the family can only
// mend the name.
Outcome RunNameTest(IAstroContext* host, const PEP_NAME& name, NT_PLATE_INFO& plate, NT_EXPLAIN_INFO& explain,
                    std::string& unknown);

}  // namespace nametest
