#pragma once
// Provinces and cities from the main result database (PRO_INFO, CITY_INFO), cached for the run.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "interfaces/db/IDataProvide.h"

class IDbAccessMgr;
class IDbAccess;

class CCityDataProvide : public IDataProvide {
public:
  explicit CCityDataProvide(IDbAccessMgr* manager = nullptr) : manager_(manager) {}
  void SetDbAccessMgr(IDbAccessMgr* manager) { manager_ = manager; }

  int GetProvinces(std::vector<std::string>& names) override;
  int GetCities(const std::string& province, std::vector<CityInfo>& cities) override;
  int GetCityInfo(const std::string& province, const std::string& city, CityInfo& out) override;

  // As GetCityInfo; found tells whether the city has a row (out is untouched when not).
  int FindCity(const std::string& province, const std::string& city, CityInfo& out, bool& found);

private:
  IDbAccess* Database() const;

  IDbAccessMgr* manager_;
  std::mutex mutex_;
  std::vector<std::string> provinces_;
  std::map<std::string, std::vector<CityInfo>> cities_;
};
