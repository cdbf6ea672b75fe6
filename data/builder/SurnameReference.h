#pragma once
// The second reference of surname readings, where the word list glosses no surname: the surname
// tables two pinyin libraries carry for reading names (the npm packages pinyin-pro, dist/index.js,
// and pinyin, lib/esm/pinyin.js; both MIT), and a hand table of the readings the general-standard
// dictionaries mark as surnames that neither lists (surname_readings.tsv: 秘 bì, 洗 xiǎn).
#include <string>
#include <vector>

#include "data/builder/WordList.h"

namespace databuild {

// The surname table of a library's JavaScript: the object literal that holds `anchor` ("\"万俟\":" in
// pinyin-pro's; "SurnamePinyinData = {" in pinyin's), of entries "句":"gōu", "南宫":"nán gōng" or
// "句": [["gōu"]], "万俟": [["mò"], ["qí"]], each read as one surname a reading (ü written v). Throws
// std::runtime_error when the file cannot be read, holds no such object, or the object holds an entry
// it cannot read or no entry at all: a newer package that moved its table is no reference.
std::vector<ListedSurname> ReadLibrarySurnames(const std::string& path, const std::string& anchor);

// The hand table: a surname a row ("秘", "bì"), the source named in the row. Throws
// std::runtime_error on a row without a reading of a syllable a character or without its source.
std::vector<ListedSurname> ReadSurnameTable(const std::string& path);

// The surnames of both libraries and of the hand table, as the builder reads them from the files the
// build names (QTV_SURNAMES_PINYIN_PRO, QTV_SURNAMES_PINYIN, tables/surname_readings.tsv).
std::vector<ListedSurname> LoadSurnameReference(const std::string& pinyinPro, const std::string& pinyin,
                                                const std::string& tablesDir);

}  // namespace databuild
