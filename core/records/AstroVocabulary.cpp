// The vocabulary of Western astrology and of the main ziwei stars, as the almanac tradition gives it.
#include "interfaces/records/AstroVocabulary.h"

namespace astro_vocab {

const std::array<std::string, 4> FortuneSectionNames = {"综合运势分析", "事业机缘", "健康指数", "爱情机缘"};

const std::array<std::string, 12> AstroSignNames = {"白羊", "金牛", "双子", "巨蟹", "狮子", "处女",
                                                    "天秤", "天蝎", "射手", "摩羯", "水瓶", "双鱼"};

const std::array<std::string, 12> SignElementNames = {"火象星座", "土象星座", "风象星座", "水象星座",
                                                      "火象星座", "土象星座", "风象星座", "水象星座",
                                                      "火象星座", "土象星座", "风象星座", "水象星座"};

const std::array<std::string, 12> SignRulerNames = {"火星", "金星",   "水星", "月亮", "太阳",   "水星",
                                                    "金星", "冥王星", "木星", "土星", "天王星", "海王星"};

const std::array<std::string, 12> SignRulerNamesAlt = {"火星", "金星",   "水星", "月亮", "太阳",   "水星",
                                                       "金星", "冥王星", "木星", "土星", "天王星", "冥王星"};

const std::array<std::string, 12> SignNatureTexts = {"一切事物的开始，属于领导型人物。",
                                                     "事物的成长与发展，属于组织型人物。",
                                                     "敏捷思维、沟通、表达能力，属于传授型人物。",
                                                     "深刻的感受力、保护色彩和家庭观，属于领导型人物。",
                                                     "闪耀的、活力十足的能量，属于领导型人物。",
                                                     "分析能力、思想条理性，属于传授型人物。",
                                                     "审美观、公平的原则，属于领导型人物。",
                                                     "性能力、洞察力、死亡，属于组织型人物。",
                                                     "乐观幸运的态度，属组织人物。",
                                                     "严谨态度，责任感属领导人物。",
                                                     "突变、博爱、不寻常，属组织人物。",
                                                     "人类心灵和宇宙合而为一，属于传授人物。"};

const std::array<std::string, 12> PlanetNames = {"太阳", "月亮",   "水星",   "金星",   "火星",   "木星",
                                                 "土星", "天王星", "海王星", "冥王星", "北月交", "福点"};

const std::array<std::string, 14> ZiweiMainStarNames = {"紫微", "天机", "太阳", "武曲", "天同",
                                                        "廉贞", "天府", "太阴", "贪狼", "巨门",
                                                        "天相", "天梁", "七杀", "破军"};

const std::array<std::string, 14> ZiweiStarPersonas = {"伯邑考", "姜子牙", "比干",   "周武王", "周文王",
                                                       "费仲",   "姜皇后", "贾夫人", "妲己",   "马千金",
                                                       "闻太师", "李靖",   "黄飞虎", "纣王"};

const std::array<std::string, 28> ColourNames = {
    "白",   "棕", "红", "白",   "天蓝",   "红", "黑",   "黄", "橙",   "青",   "红", "黑", "深蓝", "蓝",
    "浅蓝", "白", "绿", "粉红", "咖啡色", "紫", "蓝黑", "绿", "五彩", "墨绿", "青", "白", "粉红", "深绿"};

const std::array<std::string, 12> BranchDirectionNames = {"北", "东北", "东北", "东", "东南", "东南",
                                                          "南", "西南", "西南", "西", "西北", "西北"};

const std::array<std::string, 40> FourTransformTable = {
    // 化禄, year stems 甲 .. 癸
    "廉贞", "天机", "天同", "太阴", "贪狼", "武曲", "太阳", "巨门", "天梁", "破军",
    // 化权
    "破军", "天梁", "天机", "天同", "太阴", "贪狼", "武曲", "太阳", "紫微", "巨门",
    // 化科
    "武曲", "紫微", "文昌", "天机", "右弼", "天梁", "太阴", "文曲", "左辅", "太阴",
    // 化忌
    "太阳", "太阴", "廉贞", "巨门", "天机", "文曲", "天同", "文昌", "武曲", "贪狼"};

const std::string DebugLogPath = "D:\\Debug_LogOut\\aa.txt";

}  // namespace astro_vocab
