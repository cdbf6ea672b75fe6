// qtv-nametest: the name test of one name on the shipped name database, printed as JSON for
// checking by eye.
//
//   qtv-nametest <surname-given>
//
// Prints {"plate": ..., "explain": ...}: the plate (Kangxi characters and the five pattern
// numbers) and the explanation (verdict lists, scores and comment) of the name.
#include <cstdio>
#include <string>

#include "core/db/DbAccessMgr.h"
#include "core/nameapi/AstroApiMgr.h"
#include "interfaces/shell/IAstroApiFacader.h"
#include "platform/json/JsonText.h"

int main(int argc, char** argv) {
  const std::string full = argc == 2 ? argv[1] : "";
  const size_t dash = full.find('-');
  if (dash == std::string::npos) {
    std::fprintf(stderr, "usage: qtv-nametest <surname-given>, e.g. qtv-nametest 张-明轩\n");
    return 2;
  }
  Json::Value name(Json::objectValue);
  name["sFamilyName"] = full.substr(0, dash);
  name["sSecondName"] = full.substr(dash + 1);

  CDbAccessMgr databases;
  CAstroApiMgr api(&databases);
  api.Init();
  Json::Value plate;
  Json::Value explain;
  const bool answered =
      api.CallJson(kApiNamePlate, name, plate) && api.CallJson(kApiNameExplain, name, explain);
  api.UnInit();
  if (!answered) {
    // The requests refuse names that do not fit, names holding a character without a stroke count
    // (the dictionary lacks it) and an unreadable database.
    std::fprintf(stderr,
                 "qtv-nametest: cannot test \"%s\": not a name of at most two and three Chinese characters, "
                 "a character the dictionary lacks (no stroke count), or an unreadable name database\n",
                 full.c_str());
    return 1;
  }
  Json::Value out(Json::objectValue);
  out["plate"] = plate;
  out["explain"] = explain;
  std::printf("%s\n", platform::json::Write(out).c_str());
  return 0;
}
