#pragma once
// The name facade's inner contracts: a factory that hands out the topic object serving an API id,
// and the topic objects that run the requests over the name database.
#include "interfaces/db/INameDbAccess.h"
#include "interfaces/records/IAstroData.h"

class INameTopic {
public:
  virtual ~INameTopic() = default;
  virtual bool Init(INameDbAccess* db) = 0;
  virtual bool UnInit() = 0;
  virtual bool Execute(int apiId, IAstroData* in, IAstroData* out) = 0;
};

class INameTopicFactory {
public:
  virtual ~INameTopicFactory() = default;
  virtual bool Init(INameDbAccess* db) = 0;
  virtual bool UnInit() = 0;
  // The topic that serves the id, owned by the factory; false for an id no topic serves.
  virtual bool GetTopic(int apiId, INameTopic** out) = 0;
};
