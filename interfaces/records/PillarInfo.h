#pragma once
// One pillar (year, month, day or hour) of an eight-characters chart as texts. The record does not
// check its texts.
// Code: core/records/DateAndPillar.cpp.
#include <json/value.h>

#include <string>
#include <vector>

#include "interfaces/records/IAstroData.h"

struct PillarInfo {
  std::string sGan;                        // the pillar's stem
  std::string sZhi;                        // the pillar's branch
  std::vector<std::string> vecsCangGan;    // stems hidden in the branch
  std::string sGanShishen;                 // ten-god name of the stem
  std::vector<std::string> vecsCGShiShen;  // ten-god names of the hidden stems, same order
  std::string sWangShuai;                  // strength state of the pillar
  std::string sNaYin;                      // na-yin name of the pillar

  QTV_PLAIN_RECORD();
};
