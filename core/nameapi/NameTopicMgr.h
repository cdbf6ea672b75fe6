#pragma once
// Hands out the topic that serves a name-test id; the one topic (the name test) is made at its first
// request and kept until UnInit.
#include <map>
#include <memory>

#include "core/nameapi/NameTopic.h"

class CNameTopicMgr : public INameTopicFactory {
public:
  bool Init(INameDbAccess* db) override;
  bool UnInit() override;
  bool GetTopic(int apiId, INameTopic** out) override;

private:
  bool GetNameTestTopic(INameTopic** out);

  INameDbAccess* db_ = nullptr;
  std::map<int, std::unique_ptr<INameTopic>> topics_;
};
