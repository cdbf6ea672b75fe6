#pragma once
// The provinces and cities of the place picker. Results are 1 on success, 0 when the city data
// cannot be read.
#include <string>
#include <vector>

#include "interfaces/db/CityInfo.h"

class IDataProvide {
public:
  // First call appends to names; later calls replace its content from the cache.
  virtual int GetProvinces(std::vector<std::string>& names) = 0;
  // Replaces cities with the province's cities (city name and coordinates set), in table order.
  virtual int GetCities(const std::string& province, std::vector<CityInfo>& cities) = 0;
  // 1 when the lookup ran; out is changed only when the city was found.
  virtual int GetCityInfo(const std::string& province, const std::string& city, CityInfo& out) = 0;

protected:
  ~IDataProvide() = default;  // never deleted through this interface
};
