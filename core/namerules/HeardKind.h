#pragma once
// How a name that reads as a refused word is heard, as the name database stores it
// (DEROGATORYWORD.iKind, DEROGATORYSOUND.iKind), which decides what the name test tells a family: a
// tease (an ill word, a nickname children are called by, an infamous figure: 肚子疼, 猴子, 潘金莲)
// makes no name to give; an everyday word (周末, 公安) or a well-known person's name (章子怡) is only
// told, mildly. None where the name reads as no word at all though the engine keeps it out of its
// proposals (the surname said twice: 陈宸; a given pair rejected as written).
namespace namerules {

enum class HeardKind { kNone = 0, kTease = 1, kEverydayWord = 2, kPerson = 3 };

}  // namespace namerules
