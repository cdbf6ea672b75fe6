#include "core/nameapi/NameTopicMgr.h"

#include "core/nameapi/NmTestTopic.h"
#include "interfaces/shell/IAstroApiFacader.h"

namespace {
constexpr int kNameTestTopic = 2501;
}  // namespace

bool CNameTopicMgr::Init(INameDbAccess* db) {
  if (db == nullptr) return false;
  db_ = db;
  return true;
}

bool CNameTopicMgr::UnInit() {
  for (auto& [key, topic] : topics_) topic->UnInit();
  topics_.clear();
  return true;
}

bool CNameTopicMgr::GetTopic(int apiId, INameTopic** out) {
  switch (apiId) {
    case kApiNamePlate:
    case kApiNameExplain:
    case kApiFivePatternNums:
    case kApiNameMobileScore:
    case kApiCharacterStrokes:
    case kApiPersonPlateExplain:
    case kApiPersonSimpleInfo:
      return GetNameTestTopic(out);
    default:
      return false;
  }
}

bool CNameTopicMgr::GetNameTestTopic(INameTopic** out) {
  if (out == nullptr) return false;
  auto found = topics_.find(kNameTestTopic);
  if (found == topics_.end()) {
    auto topic = std::make_unique<CNmTestTopic>();
    if (!topic->Init(db_)) return false;
    found = topics_.emplace(kNameTestTopic, std::move(topic)).first;
  }
  *out = found->second.get();
  return true;
}
