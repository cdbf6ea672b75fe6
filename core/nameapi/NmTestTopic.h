#pragma once
// The name-test topic: runs the name-test requests (plate, explanation, pattern numbers, short
// score, stroke lookup and the two person requests) into the caller's output record.
#include "core/nameapi/NameTopic.h"

class CNmTestTopic : public INameTopic {
public:
  bool Init(INameDbAccess* db) override;
  bool UnInit() override;
  // False for an id it does not serve, for records of another kind than the request takes, and for
  // input the request refuses; the output is then left as it was.
  bool Execute(int apiId, IAstroData* in, IAstroData* out) override;

private:
  bool GetPlate(IAstroData* in, IAstroData* out);
  bool GetExplain(IAstroData* in, IAstroData* out);
  bool GetFivePatternNums(IAstroData* in, IAstroData* out);
  bool TestMobile(IAstroData* in, IAstroData* out);
  bool GetSpecialChars(IAstroData* in, IAstroData* out);
  bool GetPersonPlateExp(IAstroData* in, IAstroData* out);
  bool GetPersonSimpleInfo(IAstroData* in, IAstroData* out);

  INameDbAccess* db_ = nullptr;
};
