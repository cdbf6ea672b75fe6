// The main result database: provinces and places with their coordinates, and the day table of the
// equation of time.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "data/builder/Tables.h"
#include "data/builder/Text.h"
#include "data/builder/Tsv.h"

namespace databuild {

using platform::SqlParam;
using Rows = std::vector<std::vector<SqlParam>>;

double EquationOfTimeSeconds(int month, int day) {
  static const int kDaysBefore[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};  // leap year
  const int dayOfYear = kDaysBefore[month - 1] + day;
  const double pi = std::acos(-1.0);
  // Fractional year at noon; the series is the one of the NOAA solar calculator (Spencer 1971).
  const double g = 2 * pi / 366.0 * (dayOfYear - 1);
  const double minutes = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                                   0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
  return minutes * 60.0;
}

std::string ShiChaText(int month, int day, int seconds) {
  const int a = std::abs(seconds);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%dY%dR%s%dM%dS", month, day, seconds < 0 ? "-" : "", a / 60, a % 60);
  return buf;
}

void WriteMainTables(platform::SqliteDb& db, const std::string& dir, Summary& summary) {
  // Renamed and merged divisions since the source's time.
  std::map<std::pair<std::string, std::string>, std::string> renames;
  std::map<std::string, std::string> provinceRenames;
  const auto rn = TsvTable::Load(dir + "/place_renames.tsv");
  for (size_t r = 0; r < rn.Size(); ++r) {
    if (rn.Cell(r, "old_place").empty())
      provinceRenames[rn.Cell(r, "province")] = rn.Cell(r, "new_place");
    else
      renames[{rn.Cell(r, "province"), rn.Cell(r, "old_place")}] = rn.Cell(r, "new_place");
  }
  // A province's iCode is its administrative division code, so that ordering by it gives the
  // order a family knows; its places keep the source's order (capital first).
  std::map<std::string, int> divisionCode;
  const auto codes = TsvTable::Load(dir + "/province_codes.tsv");
  for (size_t r = 0; r < codes.Size(); ++r)
    divisionCode[codes.Cell(r, "province")] = std::atoi(codes.Cell(r, "code").c_str());
  const auto places = TsvTable::Load(dir + "/places.tsv");
  Rows pro, city;
  std::map<std::string, int> provinceCode;
  std::set<std::pair<int, std::string>> seen;
  for (size_t r = 0; r < places.Size(); ++r) {
    const std::string& sourceProvince = places.Cell(r, "province");
    std::string province = sourceProvince;
    if (const auto it = provinceRenames.find(province); it != provinceRenames.end()) province = it->second;
    std::string place = places.Cell(r, "place");
    if (const auto it = renames.find({sourceProvince, place}); it != renames.end()) place = it->second;
    if (place == "-") continue;  // merged into a neighbour that has its own row
    if (!provinceCode.count(province)) {
      const auto known = divisionCode.find(province);
      if (known == divisionCode.end())
        throw std::runtime_error("province_codes.tsv has no code for the province " + province);
      provinceCode[province] = known->second;
    }
    const int code = provinceCode[province];
    if (!seen.insert({code, place}).second) continue;
    city.push_back({code, place, std::atoi(places.Cell(r, "lon_deg").c_str()),
                    std::atoi(places.Cell(r, "lon_min").c_str()),
                    std::atoi(places.Cell(r, "lat_deg").c_str()),
                    std::atoi(places.Cell(r, "lat_min").c_str())});
  }
  for (const auto& [name, code] : provinceCode) pro.push_back({code, name});
  std::sort(pro.begin(), pro.end(),
            [](const auto& a, const auto& b) { return a[0].integer() < b[0].integer(); });
  CreateAndInsert(db, "PRO_INFO", "iCode INTEGER PRIMARY KEY, sProName TEXT NOT NULL", {"iCode", "sProName"},
                  pro);
  CreateAndInsert(
      db, "CITY_INFO",
      "iCode INTEGER NOT NULL, sCityName TEXT NOT NULL, iJinDuD INTEGER NOT NULL, iJinDuF INTEGER NOT NULL, "
      "iWDuD INTEGER NOT NULL, iWDuF INTEGER NOT NULL",
      {"iCode", "sCityName", "iJinDuD", "iJinDuF", "iWDuD", "iWDuF"}, city);
  db.Exec(
      "CREATE UNIQUE INDEX PRO_INFO_Name ON PRO_INFO(sProName);"
      "CREATE UNIQUE INDEX CITY_INFO_Name ON CITY_INFO(iCode, sCityName)");
  summary.rows.emplace_back("MainResult.db PRO_INFO", pro.size());
  summary.rows.emplace_back("MainResult.db CITY_INFO", city.size());

  Rows shicha;
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kDays[m - 1]; ++d)
      shicha.push_back({m, d, ShiChaText(m, d, static_cast<int>(std::lround(EquationOfTimeSeconds(m, d))))});
  CreateAndInsert(db, "SHICHA", "iMonth INTEGER NOT NULL, iDay INTEGER NOT NULL, info TEXT NOT NULL",
                  {"iMonth", "iDay", "info"}, shicha);
  summary.rows.emplace_back("MainResult.db SHICHA", shicha.size());
}

}  // namespace databuild
