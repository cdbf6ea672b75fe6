#pragma once
// The workspace's verdict on the child's chart in four parts, as the manual element dialog edits it:
// the chart text before ",八字", the strength verdict, and the favourable and unfavourable elements
// as element characters run together (e.g. 水木).
#include <string>

struct XysSetting {
  std::string sChartText;
  std::string sVerdict;
  std::string sFavourable;
  std::string sUnfavourable;
};
