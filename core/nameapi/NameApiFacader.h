#pragma once
// The facade of the name-test requests (ids 2000 to 2500) over the name database: it finds the
// topic of a request and runs it, with records or with JSON values.
#include <memory>

#include "core/nameapi/NameTopic.h"
#include "interfaces/shell/IAstroApiFacader.h"

class CNameApiFacader : public IAstroApiFacader {
public:
  bool Init() override;
  bool UnInit() override;
  bool CallJson(int apiId, const Json::Value& in, Json::Value& out) override;
  bool Call(int apiId, IAstroData* in, IAstroData* out) override;

  // Borrows the name database's accessor and makes the topic manager over it.
  bool SetNameDbAccess(INameDbAccess* db);

  // The input record read from `in` and a fresh output record of a request; false when the id
  // takes no JSON request, the JSON cannot be read into the record, or the input is refused (names
  // that do not fit or are not Chinese, a person whose birth or identity is not valid).
  static bool MakeApiRecords(int apiId, const Json::Value& in, std::unique_ptr<IAstroData>& newIn,
                             std::unique_ptr<IAstroData>& newOut);

private:
  INameDbAccess* db_ = nullptr;
  std::unique_ptr<INameTopicFactory> topics_;
};
