/*
 * Reads provinces and their cities from the main result database, which is fetched through the
 * database manager on each call. Province and city lists are cached under a mutex after their
 * first successful query, while a single city lookup always queries afresh and caches nothing.
 * Each method returns 1 on an answer, from cache or database, and 0 when the manager or database
 * is missing or the query fails.
 */
#include "core/db/CityDataProvide.h"

#include "core/db/DbText.h"
#include "interfaces/db/IDbAccess.h"
#include "interfaces/db/IDbAccessMgr.h"

IDbAccess* CCityDataProvide::Database() const {
  IDbAccess* db = nullptr;
  if (!manager_ || !manager_->GetDbAccess(kDbMainResult, &db)) return nullptr;
  return db;
}

int CCityDataProvide::GetProvinces(std::vector<std::string>& names) {
  std::lock_guard lock(mutex_);
  // The province cache is filled only by a query that returned rows; an empty answer leaves it
  // empty, so the next call queries again.
  if (!provinces_.empty()) {
    names = provinces_;
    return 1;
  }
  IDbAccess* db = Database();
  DbRowList rows;
  if (!db || !db->Query("select sProName from PRO_INFO order by iCode", rows)) return 0;
  for (const DbRow& row : rows) {
    names.push_back(row[0]);
    provinces_.push_back(row[0]);
  }
  return 1;
}

int CCityDataProvide::GetCities(const std::string& province, std::vector<CityInfo>& cities) {
  std::lock_guard lock(mutex_);
  if (auto it = cities_.find(province); it != cities_.end()) {
    cities = it->second;
    return 1;
  }
  cities.clear();
  IDbAccess* db = Database();
  DbRowList rows;
  if (!db || !db->Query("select a.iCode,sCityName,iJinDuD,iJinDuF,iWDuD,iWDuF from CITY_INFO as a inner join "
                        "PRO_INFO as b on a.iCode = b.iCode where b.sProName = ? order by a.rowid",
                        {province}, rows))
    return 0;
  for (const DbRow& row : rows) {
    CityInfo info;
    // Column 0 is the province code, which is unused, so the city fields start at row[1].
    info.sCity = row[1];
    info.iLongitude = LeadingInt(row[2]);
    info.iLongitude_ex = LeadingInt(row[3]);
    info.iLatitude = LeadingInt(row[4]);
    info.iLatitude_ex = LeadingInt(row[5]);
    cities.push_back(std::move(info));
  }
  // An empty answer is cached too, so a province without cities is not queried again.
  cities_[province] = cities;
  return 1;
}

int CCityDataProvide::GetCityInfo(const std::string& province, const std::string& city, CityInfo& out) {
  // Whether the city was found is dropped here: a missing city still returns 1 with out unchanged.
  bool found = false;
  return FindCity(province, city, out, found);
}

int CCityDataProvide::FindCity(const std::string& province, const std::string& city, CityInfo& out,
                               bool& found) {
  found = false;
  IDbAccess* db = Database();
  DbRowList rows;
  if (!db || !db->Query("select a.iCode,iJinDuD,iJinDuF,iWDuD,iWDuF from CITY_INFO as a inner join PRO_INFO "
                        "as b on a.iCode = b.iCode where b.sProName = ? and a.sCityName = ?",
                        {province, city}, rows))
    return 0;
  for (const DbRow& row : rows) {  // the last matching row wins
    out.iLongitude = LeadingInt(row[1]);
    out.iLongitude_ex = LeadingInt(row[2]);
    out.iLatitude = LeadingInt(row[3]);
    out.iLatitude_ex = LeadingInt(row[4]);
    out.sProvince = province;
    out.sCity = city;
    out.sNorthSouth = "N";
    out.sEastWest = "E";  // every city of the table lies east of Greenwich
    out.iTimeZone = -8;
    found = true;
  }
  return 1;
}
