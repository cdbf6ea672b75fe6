#include "core/nameapi/tests/NameApiFixture.h"

#include <filesystem>

#include "platform/strings/StringHelpers.h"

namespace {

// Stroke counts, readings and elements are chosen for the cases of the tests, not taken from the
// dictionary, which has the columns the accessor's own statements read: no readings a listener may
// take (sHeardReadings), so every character is heard in its usual one. Names used:
//   张明轩 11/8/10: heaven 12, person 19, earth 18, outer 11, total 29 (the usual worked example);
//   钱鉴淼 and 炎烨炜 10/3/8: every number and verdict lucky, metal-water and fire characters;
//   司马犇骉 5/5/5/5: every number and verdict unlucky, two uncommon given characters;
//   龘 41 and 齉 40 for numbers above 81; 公孙文 4/9/7 a two-character surname;
//   张文张 11/7/11: person 18 and outer 12, social relations under "82" (element digits would be "71");
//   钱明 and 公孙文明 read as refused words (前明 by the surname and the first character, 损文明 by
//   the sound from 孙 on), 钱轩 as an everyday word (前线), 钱文 as a well-known name, 炎明 as no
//   word at all;
//   华明 a surname its families say huà, where a given name reads 华 huá (sSurnameReadings), and 万俟明
//   one the list reads as a whole, mò qí (ChinaFamilyName.sReading), where 万 and 俟 read wàn and sì;
//   炎轩 and 炎烨 kept from the naming engine's proposals alone (the pair's place 8, a sound of
//   iProposalsOnly), which the name test does not refuse but tells: 炎轩 near an ill word, 炎烨 a
//   sound many real names share; 钱淼 reads as a word many real names share.
const char kDictionary[] = R"sql(
create table DICTINFO (sJtWord text, sFtWord text, sPinYin text, sWuXing text, sJiXion text, iBhNum integer,
  iJtBhNum integer, sTone text, sPronunciation text, iWordKind integer);
insert into DICTINFO values
  ('张','張','zhang','火','吉',11,7,'1','zhāng',1), ('明','明','ming','火','吉',8,8,'2','míng',1),
  ('轩','軒','xuan','土','吉',10,7,'1','xuān',1),
  ('钱','錢','qian','金','吉',10,10,'2','qián',1), ('鉴','鑒','jian','金','吉',3,13,'4','jiàn',1),
  ('淼','淼','miao','水','吉',8,12,'3','miǎo',1),
  ('炎','炎','yan','火','吉',10,8,'2','yán',1), ('烨','燁','ye','火','吉',3,10,'4','yè',1),
  ('炜','煒','wei','火','吉',8,8,'3','wěi',1),
  ('司','司','si','金','吉',5,5,'1','sī',1), ('马','馬','ma','火','吉',5,3,'3','mǎ',1),
  ('犇','犇','ben','金','凶',5,12,'1','bēn',0), ('骉','驫','biao','金','凶',5,30,'1','biāo',0),
  ('公','公','gong','木','吉',4,4,'1','gōng',1), ('孙','孫','sun','金','吉',9,6,'1','sūn',1),
  ('文','文','wen','水','吉',7,4,'2','wén',1),
  ('龘','龘','da','火','吉',41,48,'2','dá',1), ('齉','齉','nang','金','吉',40,36,'4','nàng',1);
alter table DICTINFO add column sSurnameReadings text not null default '';
insert into DICTINFO values ('华','華','hua|hua','水','吉',14,6,'2|4','huá|huà',1,'hua4|hua2'),
  ('万','萬','wan|mo','水','吉',15,3,'4|4','wàn|mò',1,''), ('俟','俟','si|qi','木','吉',9,9,'4|2','sì|qí',1,'qi2');
create table ChinaFamilyName (sFamilyName text, sPinYin text, sBeginLetter text, iUseFreq integer, sReading text);
insert into ChinaFamilyName values ('华','hua','h',1,'huà'), ('万俟','moqi','m',2,'mò qí');
create table RESULTSANCAI (iType integer, sJiXion text, sCode text, sResult text);
insert into RESULTSANCAI values
  (0,'吉','197','天人地三才相生'), (1,'半凶半吉','97','基础稍有波折'),
  (0,'吉','131','三才顺遂'), (1,'吉','31','基础稳固'), (2,'吉','31','成功顺利'), (3,'吉','39','人际融洽'),
  (0,'凶','999','三才不调'), (1,'凶','99','基础不稳'), (2,'凶','99','成功受阻'), (3,'凶','00','人际不和'),
  (3,'半凶半吉','82','人际略有摩擦'), (3,'吉','71','人际关系不按元素数字查');
create table ResultAnShi (iNum integer, sResult text);
insert into ResultAnShi values (19,'暗示十九'), (18,'暗示十八'), (11,'暗示十一'), (29,'暗示二十九');
create table ResultJgWuXing (sCode text, sName text, sResult text);
insert into ResultJgWuXing values ('201','人格生天格','人天相生'), ('302','地格生人格','地助人格'),
  ('204','人格生外格','人生外格'), ('225','人格与总格比和','人总比和'), ('305','地格生总格','地生总格');
create table ResultTotal (fScoreBegin real, fScoreEnd real, sResult text, sTeasedResult text, sOmenResult text,
  sWordResult text, sPersonResult text, sNearResult text, sSharedResult text);
insert into ResultTotal values
  (-0.5,60.0,'欠佳','欠佳，读来像“{word}”','欠佳，不吉利“{word}”','欠佳，像词语“{word}”','欠佳，像名人“{word}”',
   '欠佳，近“{word}”','欠佳，人名多同音“{word}”'),
  (59.5,70.0,'尚可','尚可，读来像“{word}”','尚可，不吉利“{word}”','尚可，像词语“{word}”','尚可，像名人“{word}”',
   '尚可，近“{word}”','尚可，人名多同音“{word}”'),
  (69.5,80.0,'中平','中平，读来像“{word}”','中平，不吉利“{word}”','中平，像词语“{word}”','中平，像名人“{word}”',
   '中平，近“{word}”','中平，人名多同音“{word}”'),
  (79.5,90.0,'良好','良好，读来像“{word}”','良好，不吉利“{word}”','良好，像词语“{word}”','良好，像名人“{word}”',
   '良好，近“{word}”','良好，人名多同音“{word}”'),
  (89.5,100.5,'优秀','数理好，读来像“{word}”','数理好，不吉利“{word}”','优秀，像词语“{word}”','优秀，像名人“{word}”',
   '数理好，近“{word}”','优秀，人名多同音“{word}”');
create table DEROGATORYWORD (sBadWord text primary key, iScope integer not null, sWord text not null,
  iKind integer not null);
insert into DEROGATORYWORD values ('钱明',2,'前明',1), ('炎明',2,'',0), ('钱轩',2,'前线',2), ('钱文',2,'钱文',3),
  ('炎轩',8,'艳选',5), ('钱淼',2,'前秒',6);
create table DEROGATORYSOUND (sSound text primary key, iTones integer not null, sWord text not null,
  sReason text not null, iKind integer not null);
insert into DEROGATORYSOUND values ('sun wen ming',0,'损文明','',1);
alter table DEROGATORYSOUND add column iProposalsOnly integer not null default 0;
insert into DEROGATORYSOUND values ('yan2 ye4',1,'艳夜','',6,1);
create table RESULTNUM (iNum integer, sJiXion text, sResult text);
)sql";

// Numbers 1 to 81: even ones unlucky, those ending in 5 half unlucky, the rest lucky.
std::string NumberRows() {
  std::string sql = "insert into RESULTNUM values ";
  for (int n = 1; n <= 81; ++n) {
    const char* luck = n % 2 == 0 ? "凶" : n % 10 == 5 ? "半凶半吉" : "吉";
    sql += FormatStr("%s(%d,'%s','数%d')", n > 1 ? "," : "", n, luck, n);
  }
  return sql + ";";
}

}  // namespace

void WriteFixtureNameDb(const qtv::testing::TempDir& dir) {
  std::filesystem::create_directories(dir.File("data"));
  MakeDb(dir.File("data/NameResult.db"), kDictionary + NumberRows(), "fixture-key");
}

PEP_NAME Name(const std::string& surname, const std::string& given) {
  PEP_NAME name;
  name.sFamilyName = surname;
  name.sSecondName = given;
  return name;
}

PeopleInfo Person(const std::string& personName, const std::string& sex) {
  PeopleInfo p;
  p.dGuid = platform::TextToGuid("6F9619FF-8B86-D011-B42D-00C04FC964FF");
  p.sPersonName = personName;
  p.sSex = sex;
  p.iYear = 2000;
  p.iMonth = 2;
  p.iDay = 5;
  p.iHour = 12;
  p.iMinute = 0;
  return p;
}
