#pragma once
#include "core/db/ResultAccessor.h"
#include "interfaces/db/INameDbAccess.h"

class CNameDbAccess : public CResultAccessor<INameDbAccess> {
public:
  bool GetDictInfo(const std::string& word, CHARACTER& out) override;
  bool GetResultNum(int number, std::string& luck, std::string& verdict) override;
  bool GetResultJgWuXing(const std::string& code, TITLE_EXP& out) override;
  bool GetResultAnShi(int number, std::string& hint) override;
  bool GetResultSanCai(int kind, const std::string& code, std::string& luck, std::string& verdict) override;
  bool GetResultTotal(double score, std::string& verdict) override;
  bool GetResultTotalTeased(double score, std::string& verdict) override;
  bool GetDictStrokes(const std::string& word, SIMPLE_CHARACTER& out) override;
  bool GetResultNumJiXiong(int number, std::string& luck) override;
  IDbAccess* Database() override { return db_; }
};
