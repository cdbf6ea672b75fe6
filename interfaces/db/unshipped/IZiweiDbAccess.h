#pragma once
// The purple-star (ziwei) result database (type 2): star portraits, patterns, palace, flow-year,
// love, career and wealth readings. Palace and love readings test their rows' star conditions in
// memory against the star lists of the query.
#include <string>
#include <vector>

#include "interfaces/db/IResultAccessor.h"
#include "interfaces/records/unshipped/ZiweiRecords.h"

// One star in one palace of a chart, as the readings are asked for.
struct ZwPalaceQuery {
  std::string sStarName;
  std::string sStarState;
  std::string sPalaceName;
  std::string sBirthdayTg;
  std::string sPalaceDz;
  std::string sSex;
  std::string sBornMonth;
  std::vector<std::string> vecPalaceStars;
  std::vector<std::string> vecSamePalaceStars;
  std::vector<std::string> vecOppPalaceStars;
  std::vector<std::string> vecJoinStars1;
  std::vector<std::string> vecJoinStars2;
  std::vector<std::string> vecJoinStars3;
  std::vector<std::string> vecFoldStars1;
  std::vector<std::string> vecFoldStars2;
  std::string sFourVary;
  std::string sAlone;
};

// A pattern's name, reading and verdict.
struct ZwGeJuExplain {
  std::string sName;
  std::string sResult;
  std::string sJiXiong;
};

using ZwTextList = std::vector<std::string>;

class IZiweiDbAccess : public IResultAccessor {
public:
  virtual bool GetZwPeople(const std::string& star, ZwStarPeople& out) = 0;
  virtual bool GetResultGeJuExplain(int code, ZwGeJuExplain& out) = 0;
  virtual bool GetResultStarAtLife(const ZwPalaceQuery& query, ZwStarResult& out) = 0;
  virtual bool GetResultFourVaryAtPalace(const ZwPalaceQuery& query, ZwStarResult& out) = 0;
  virtual bool GetResultPalaceDz(const ZwPalaceQuery& query, ZwStarResult& out) = 0;
  virtual bool GetResultPalaceStar(const ZwPalaceQuery& query, ZwStarResult& out) = 0;
  // The patterns are LIKE patterns as the caller writes them.
  virtual bool GetResultFlowYear(const std::string& star, const std::string& flowYearTgPattern,
                                 const std::string& palaceDzPattern, std::string& result, std::string& type,
                                 std::string& verdict) = 0;
  virtual bool GetResultFlowYearB(const std::string& title, std::string& explain, std::string& type,
                                  std::string& verdict) = 0;
  virtual bool GetResultFlowYearB2(const std::string& title, std::string& explain, std::string& type,
                                   std::string& verdict) = 0;
  virtual bool GetResultFlowYearB3(const std::string& title, std::string& explain, std::string& type,
                                   std::string& verdict) = 0;
  virtual bool GetZwLoveStarInFQG(const ZwPalaceQuery& query, const ZwTextList& lifeStars,
                                  ZwTextList& out) = 0;
  virtual bool GetZwLoveStarSuitInFQG(const ZwPalaceQuery& query, const ZwTextList& lifeStars,
                                      ZwTextList& out) = 0;
  virtual bool GetZwLoveTaoHuaValueExp(const ZwTextList& lifeStars, std::string& out) = 0;
  virtual bool GetZwLoveTaoHuaGeJu(const std::string& name, ZwTaoHuaGeJu& out) = 0;
  virtual bool GetZwLoveStarSuggestFull(const std::string& star, const std::string& state,
                                        ZwLoveStarInfo& out) = 0;
  virtual bool GetZwLoveMarryQuality(int code, std::string& out) = 0;
  virtual bool GetZwLoveStarSuggest(const std::string& star, bool withSuggestion, std::string& love,
                                    std::string& mate, std::string& suggestion) = 0;
  virtual bool GetZwLoveHeHunExp(int code, std::string& out) = 0;
  virtual bool GetResultFlowYearText(const std::string& star, const std::string& palaceDz,
                                     const std::string& flowYearTg, std::string& out) = 0;
  virtual bool GetZwLoveStarInFQGNew(const ZwPalaceQuery& query, const ZwTextList& lifeStars,
                                     std::string& out) = 0;
  virtual bool GetZwPeopleText(const std::string& star, std::string& out) = 0;
  virtual bool GetZwWorkAdvice(const std::string& star, const std::string& state, std::string& out) = 0;
  virtual bool GetZwWorkSummary(const std::string& star, const std::string& state, std::string& out) = 0;
  virtual bool GetZwCaiFuResult(const std::string& star, const std::string& state, std::string& out) = 0;
  // Whether the statement yields a row; false also without a database or when it fails. The text
  // is run as it stands, so it must be the caller's own SQL, never built from outside input.
  // `reserved` is not read.
  virtual bool HasRows(const std::string& sql, int reserved) = 0;
};
