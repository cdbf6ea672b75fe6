#pragma once
// Base of every record that crosses a module boundary: it tells its family by a type code and
// writes itself into a JSON object whose keys are the field names.
#include <json/value.h>

struct IAstroData {
  virtual ~IAstroData() = default;
  virtual int GetType() const = 0;
  virtual Json::Value ToJson() const = 0;
};
