/*
 * Declares a database accessor that implements ICProDbAccess on top of CResultAccessor, so each
 * override reports success as a bool and hands its data back through reference parameters. The
 * pair lookups take a man's and a woman's value and fill a numeric score and a verdict text.
 * GetFrXgPpInfo takes two such pairs.
 */
#pragma once
#include "core/db/ResultAccessor.h"
#include "interfaces/db/unshipped/ICProDbAccess.h"

class CProDbAccess : public CResultAccessor<ICProDbAccess> {
public:
  bool GetGuaInfo(int& code, GuaInfoRec& info, std::vector<GuaLineRec>& lines) override;
  bool SaveFriendInfo(const StructFriendSave& friendRow, const StructFriendMlInfo& keys) override;
  bool GetFriendInfo(const StructFriendKey& key, StructFriendResult& result) override;
  bool FindFriends(const StructFriendQuery& query, StructFriendListResult& result) override;
  bool GetFsPpInfo(int code, std::vector<std::string>& texts) override;
  bool GetFrZwPpInfo(const std::string& man, const std::string& woman, int& score,
                     std::string& verdict) override;
  bool GetFrSxPpInfo(const std::string& man, const std::string& woman, int& score,
                     std::string& verdict) override;
  bool GetFrXzPpInfo(const std::string& man, const std::string& woman, int& score,
                     std::string& verdict) override;
  bool GetFrYzPpInfo(const std::string& man, const std::string& woman, int& score,
                     std::string& verdict) override;
  bool GetFrRgPpInfo(const std::string& man, const std::string& woman, int& score,
                     std::string& verdict) override;
  bool GetFrXgPpInfo(const std::string& man1, const std::string& woman1, const std::string& man2,
                     const std::string& woman2, int& score, std::string& verdict) override;

private:
  /* Private helper that runs the given statement with its bound parameters and fills the same
     score and verdict outputs that the pair lookups expose. */
  bool Verdict(const std::string& sql, const DbParams& params, int& score, std::string& verdict);
};
