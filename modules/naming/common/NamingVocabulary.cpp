/*
 * Defines the constant tables declared in the header and two helpers over them. ZodiacRow turns an
 * animal text into a row of the radical tables by the animal's position in the calendar's animal
 * names. ToFilterRadicals reshapes a comma-separated row into the filter's pipe-terminated radical
 * list.
 */
#include "modules/naming/common/NamingVocabulary.h"

#include "core/calendar/BaziVocabulary.h"

namespace NamingVocabulary {

const std::array<std::string_view, 3> SexChoices{"女性", "男性", "不限"};

const std::array<std::string_view, 6> EngSearchModes{"所有名字", "中文谐音", "名字排行",
                                                     "星座",     "名字来源", "关键字"};

const std::array<std::string_view, 4> LetterPositions{"任何位置", "开始字母", "中间字母", "结尾字母"};

const std::array<std::string_view, 4> RankingSizes{"top10", "top50", "top100", "top500"};

const std::array<std::string_view, 12> StarSigns{"白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座",
                                                 "天秤座", "天蝎座", "射手座", "摩羯座", "水瓶座", "双鱼座"};

const std::array<std::string_view, 28> NameOrigins{
    "阿拉伯", "阿拉姆", "爱尔兰", "波斯",   "丹麦",   "德国",   "俄国",   "法国",         "盖尔",   "拉丁",
    "罗马",   "挪威",   "诺曼底", "欧洲",   "日耳曼", "瑞典",   "塞尔特", "斯堪的纳维亚", "斯拉夫", "苏格兰",
    "条顿",   "威尔斯", "西班牙", "希伯来", "希腊",   "意大利", "印度",   "英国"};

// Traditional naming lore: radicals that suit, and radicals that clash with, the child's animal.
const std::array<std::string_view, 12> LuckyRadicals{
    "米,豆,木,玉,月,田,辰,艹,亻,宀,钅,鱼",        // 鼠
    "氵,豆,木,玉,米,艹,亻,宀,钅",                 // 牛
    "山,木,玉,月,衤,钅,犭,氵,马",                 // 虎
    "豆,木,玉,月,田,山,艹,亻,宀,钅,白,禾",        // 兔
    "氵,白,玉,月,赤,亻,钅,鱼,酉",                 // 龙
    "虫,豆,木,玉,月,田,酉,艹,钅,鱼,土,山,禾",     // 蛇
    "艹,钅,玉,木,禾,虫,豆,米,亻,月,土",           // 马
    "金,白,玉,艹,月,田,豆,米,马,禾,木,亻,鱼",     // 羊
    "木,禾,钅,玉,豆,米,田,山,月,氵,亻",           // 猴
    "米,豆,虫,木,禾,玉,田,月,亻,冖,山,艹,日,钅",  // 鸡
    "鱼,豆,米,亻,冖,马,钅,玉,艹,田,木,禾,月,氵",  // 狗
    "豆,米,鱼,氵,钅,玉,月,木,禾,亻,山,土,艹",     // 猪
};

// The rows follow the same animal order as the lucky table and are picked by ZodiacRow.
const std::array<std::string_view, 12> UnluckyRadicals{
    "马,羊,皮,石,力,刀,山,弓,土,欠,酉,才,火,车,氵,心",  // 鼠
    "马,石,刀,几,才,火,车,血,月,田,纟",                 // 牛
    "日,石,刀,弓,火,田,纟,几,口,血,父,足",              // 虎
    "马,车,皮,石,力,刀,川,氵",                          // 兔
    "田,石,力,刀,禾,衣,衤,土,糸,犭,火,日,忄,艹,纟",     // 龙
    "忄,石,刀,血,弓,火,父,亻,糸",                       // 蛇
    "田,火,氵,车,石,力,酉,马,日",                       // 马
    "忄,犭,糸,车,氵,山,日,火",                          // 羊
    "火,石,口,亻,冖,糸,刀,力,皮,犭",                    // 猴
    "石,犭,刀,力,日,酉,血,弓,糸,车,马,才",              // 鸡
    "火,石,石,糸,山,日,酉,车,刀,父,言",                 // 狗
    "糸,石,刀,力,血,弓,儿,皮,父,几",                    // 猪
};

const std::array<std::string_view, 4> ModuleTitles{"宝宝八字取名", "英文取名", "公司取名", "测试中文名"};

// A linear search of the calendar's animal names, in which the first equal text wins.
size_t ZodiacRow(std::string_view animal) {
  for (size_t row = 0; row < calendar::ZodiacAnimalNames.size(); ++row)
    if (calendar::ZodiacAnimalNames[row] == animal) return row;
  // An unknown or empty text falls back to 0, the same row as 鼠, so a caller cannot tell a miss
  // from the rat.
  return 0;
}

std::string ToFilterRadicals(std::string_view commaList) {
  std::string out;
  // Works byte by byte: each ASCII comma becomes "|" and every other byte is copied unchanged.
  for (char c : commaList) out += c == ',' ? '|' : c;
  // A non-empty row gets a closing "|", so "氵,白" becomes "氵|白|". An empty row stays "" rather than
  // becoming "|".
  if (!commaList.empty()) out += '|';
  return out;
}

}  // namespace NamingVocabulary
