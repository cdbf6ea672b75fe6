// A few entries of the surname tables of the two pinyin libraries, in their own forms (pinyin-pro's
// minified object, pinyin's annotated one), for the builder's reader of them.
const v=new y,O={"南宫":"nán gōng","万俟":"mò qí","句":"gōu","折":"shé","能":"nài","吕":"lǚ"},P=Object.keys(O);
var SurnamePinyinData = {
    "赵": [["zhào"]],
    "能": [["nài"]],
    "朴": [["piáo"]],
};

// 复姓
var CompoundSurnamePinyinData = {
    "万俟": [["mò"], ["qí"]],
    "上官": [["shàng"], ["guān"]],
};
var Broken = {
    "句": [["gōu"], ["yǐn"]],
};
