// Table contents, index 0 first; see the header for what each table holds.
#include "core/calendar/ZiweiVocabulary.h"

namespace calendar {

// The same fourteen names in the same order as the first fourteen entries of ZwStarNames, so an
// index below 14 means the same star in both tables.
const std::array<std::string_view, 14> ZwMainStarNames = {
    "紫微", "天机", "太阳", "武曲", "天同", "廉贞", "天府",
    "太阴", "贪狼", "巨门", "天相", "天梁", "七杀", "破军",
};

// Entries 28-31 are the four transforms in the order of ZwTransformNames.
const std::array<std::string_view, 32> ZwStarNames = {
    "紫微", "天机", "太阳", "武曲", "天同", "廉贞", "天府", "太阴", "贪狼", "巨门", "天相",
    "天梁", "七杀", "破军", "禄存", "天马", "左辅", "右弼", "文昌", "文曲", "天魁", "天钺",
    "火星", "铃星", "擎羊", "陀罗", "空劫", "地劫", "化禄", "化权", "化科", "化忌",
};

// Holds the same seven stars as ZwLuckyStarsWithTransforms, in another order, so an index into one
// does not carry over to the other.
const std::array<std::string_view, 7> ZwLuckyStarNames = {
    "左辅", "右弼", "天魁", "天钺", "文昌", "文曲", "禄存",
};

const std::array<std::string_view, 6> ZwMaleficStarNames = {
    "擎羊", "陀罗", "火星", "铃星", "地劫", "空劫",
};

const std::array<std::string_view, 10> ZwLuckyStarsWithTransforms = {
    "文昌", "文曲", "左辅", "右弼", "天魁", "天钺", "化权", "化禄", "化科", "禄存",
};

// Here 空劫 comes before 地劫, the reverse of ZwMaleficStarNames and ZwMaleficStarList.
const std::array<std::string_view, 7> ZwMaleficStarsWithJi = {
    "擎羊", "陀罗", "火星", "铃星", "空劫", "地劫", "化忌",
};

// The last entry is the END marker, so a walk that stops at it sees nine names; 禄存 is not among
// them.
const std::array<std::string_view, 10> ZwLuckyStarList = {
    "左辅", "右弼", "文昌", "文曲", "天魁", "天钺", "化禄", "化科", "化权", "END",
};

const std::array<std::string_view, 8> ZwMaleficStarList = {
    "擎羊", "陀罗", "火星", "铃星", "地劫", "空劫", "化忌", "END",
};

// Includes names that are not in ZwStarNames, such as 红鸾 and 沐浴.
const std::array<std::string_view, 12> ZwPeachStarList = {
    "贪狼", "廉贞", "红鸾", "天喜", "喜神", "凤阁", "天姚", "咸池", "沐浴", "天钺", "文昌", "END",
};

const std::array<std::string_view, 4> ZwTransformNames = {
    "化禄",
    "化权",
    "化科",
    "化忌",
};

// Four entries for each stem of ZwStemNames, in the order 化禄, 化权, 化科, 化忌. The first four are 甲's
// stars, so the group for stem s starts at 4 * s.
const std::array<std::string_view, 40> ZwFourTransformStars = {
    "廉贞", "破军", "武曲", "太阳", "天机", "天梁", "紫微", "太阴", "天同", "天机",
    "文昌", "廉贞", "太阴", "天同", "天机", "巨门", "贪狼", "太阴", "右弼", "天机",
    "武曲", "贪狼", "天梁", "文曲", "太阳", "武曲", "太阴", "天同", "巨门", "太阳",
    "文曲", "文昌", "天梁", "紫微", "左辅", "武曲", "破军", "巨门", "太阴", "贪狼",
};

// The same forty entries as ZwFourTransformStars (kept as a table of its own).
const std::array<std::string_view, 40> ZwFourTransformStars2 = ZwFourTransformStars;

// ZwOtherPalaceNames holds entries 1-11 of this table in reverse order.
const std::array<std::string_view, 12> ZwPalaceNames = {
    "命宫", "父母", "福德", "田宅", "官禄", "仆役", "迁移", "疾厄", "财帛", "子女", "夫妻", "兄弟",
};

const std::array<std::string_view, 11> ZwOtherPalaceNames = {
    "兄弟", "夫妻", "子女", "财帛", "疾厄", "迁移", "仆役", "官禄", "田宅", "福德", "父母",
};

const std::array<std::string_view, 10> ZwStemNames = {
    "甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸",
};

const std::array<std::string_view, 12> ZwBranchNames = {
    "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥",
};

// Runs backwards from 丑: entry i is ZwBranchNames[(13 - i) % 12], so entry 2 is 亥.
const std::array<std::string_view, 12> ZwBranchesFromChou = {
    "丑", "子", "亥", "戌", "酉", "申", "未", "午", "巳", "辰", "卯", "寅",
};

// Twelve stems for each year stem, one per branch from 子; the row for 甲 begins 丙, 丁, 丙. The second
// sixty entries repeat the first sixty, so the rows for stems s and s + 5 are equal.
const std::array<std::string_view, 120> ZwPalaceStemTable = {
    "丙", "丁", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸", "甲", "乙", "戊", "己", "戊",
    "己", "庚", "辛", "壬", "癸", "甲", "乙", "丙", "丁", "庚", "辛", "庚", "辛", "壬", "癸",
    "甲", "乙", "丙", "丁", "戊", "己", "壬", "癸", "壬", "癸", "甲", "乙", "丙", "丁", "戊",
    "己", "庚", "辛", "甲", "乙", "甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸",
    "丙", "丁", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸", "甲", "乙", "戊", "己", "戊",
    "己", "庚", "辛", "壬", "癸", "甲", "乙", "丙", "丁", "庚", "辛", "庚", "辛", "壬", "癸",
    "甲", "乙", "丙", "丁", "戊", "己", "壬", "癸", "壬", "癸", "甲", "乙", "丙", "丁", "戊",
    "己", "庚", "辛", "甲", "乙", "甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸",
};

const std::array<std::string_view, 12> ZwYearStarNames = {
    "流魁", "天德", "流鸾", "流禄", "将星", "流昌", "流喜", "攀鞍", "流马", "岁驿", "流钺", "龙德",
};

const std::array<std::string_view, 21> ZwYearGodNames = {
    "华盖", "白虎", "劫煞", "灾煞", "吊客", "天煞", "病符", "指背", "岁建", "咸池", "晦气",
    "流陀", "月煞", "丧门", "亡神", "贯索", "流羊", "官符", "小耗", "大耗", "息神",
};

// Parallel to ZwAffairGainTexts and ZwAffairLossTexts: entry i of each text table speaks of affair
// i.
const std::array<std::string_view, 13> ZwAffairNames = {
    "贵人", "工作", "财运", "考试", "名望", "权力", "桃花", "健康", "官非", "口才", "领导", "经商", "人际",
};

const std::array<std::string_view, 13> ZwAffairGainTexts = {
    "在贵人助力方面会有些小改善", "在工作方面会有些小改善",   "在财运方面会有些小改善",
    "在考试方面会有些小改善",     "在名望方面会有些小帮助",   "在权力方面会有些小帮助",
    "在桃花方面会有些小起色",     "在健康方面会有些小改善",   "在官非方面会有些小改善",
    "能减弱口舌带来的不良影响",   "在领导力方面会有些小帮助", "在经商方面会有些小帮助",
    "在人际关系方面会有些小帮助",
};

const std::array<std::string_view, 13> ZwAffairLossTexts = {
    "在贵人助力方面会有些小影响",     "在工作方面会有些小影响",       "在财运方面会有些小影响",
    "在考试方面会有些小影响",         "在名望方面会有些小影响",       "在权力方面会有些小影响",
    "在桃花方面会有些小影响",         "在健康方面会有些小影响",       "在官非方面会有些小影响",
    "可能由于口舌方面会有些小麻烦",   "在领导力方面可能会有些小影响", "在经商方面会有些小影响",
    "在人际关系方面可能会有些小不顺",
};

// Month m is found at index m - 1.
const std::array<std::string_view, 12> ZwLunarMonthNames = {
    "一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月",
};

// Index 0 is a filler, so day d of a month, 1-30, is found at index d.
const std::array<std::string_view, 31> ZwLunarDayNames = {
    "*",    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十", "廿一",
    "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十",
};

// Tokens written with braces, in a form meant to be found in text.
const std::array<std::string_view, 6> ZwTextPlaceholders = {
    "{宫位地支}", "{生年天干}", "{加会星}", "{同宫星}", "{相夹星}", "{对宫星}",
};

// Star k takes characters 2k and 2k + 1. A string_view counts code units, not characters, so its
// offsets depend on the encoding of the text. The order and members differ from ZwStarNames, for
// example 天刑 and 天姚.
const std::string_view ZwStarNameText =
    "紫微天机太阳武曲天同廉贞天府太阴贪狼巨门天相天梁七杀破军文昌文曲火星铃星地劫空劫左辅右弼天刑天姚天马禄存"
    "擎羊陀罗天魁天钺天哭天虚红鸾天喜";

}  // namespace calendar
