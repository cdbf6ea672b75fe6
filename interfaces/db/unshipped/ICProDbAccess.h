#pragma once
// The pro result database (type 12): hexagram texts, pairing verdicts and the friend tables,
// the one result database that is also written.
#include <string>
#include <vector>

#include "interfaces/db/IResultAccessor.h"
#include "interfaces/records/unshipped/MatchRecords.h"

struct GuaInfoRec {
  std::string sGuaName;
  std::string sGuaDesc;
  std::string sYjOrder;
  std::string sYjDesc;
};

// One line of a hexagram.
struct GuaLineRec {
  int iOrder = 0;
  std::string sYaoDesc;
  std::string sXiangDesc;
};

class ICProDbAccess : public IResultAccessor {
public:
  virtual bool GetGuaInfo(int& code, GuaInfoRec& info, std::vector<GuaLineRec>& lines) = 0;
  // Inserts or updates the friend and its match keys together.
  virtual bool SaveFriendInfo(const StructFriendSave& friendRow, const StructFriendMlInfo& keys) = 0;
  virtual bool GetFriendInfo(const StructFriendKey& key, StructFriendResult& result) = 0;
  virtual bool FindFriends(const StructFriendQuery& query, StructFriendListResult& result) = 0;
  virtual bool GetFsPpInfo(int code, std::vector<std::string>& texts) = 0;
  // Pairing verdicts of a man's and a woman's value: the first matching row's score and text.
  virtual bool GetFrZwPpInfo(const std::string& man, const std::string& woman, int& score,
                             std::string& verdict) = 0;
  virtual bool GetFrSxPpInfo(const std::string& man, const std::string& woman, int& score,
                             std::string& verdict) = 0;
  virtual bool GetFrXzPpInfo(const std::string& man, const std::string& woman, int& score,
                             std::string& verdict) = 0;
  virtual bool GetFrYzPpInfo(const std::string& man, const std::string& woman, int& score,
                             std::string& verdict) = 0;
  virtual bool GetFrRgPpInfo(const std::string& man, const std::string& woman, int& score,
                             std::string& verdict) = 0;
  virtual bool GetFrXgPpInfo(const std::string& man1, const std::string& woman1, const std::string& man2,
                             const std::string& woman2, int& score, std::string& verdict) = 0;
};
