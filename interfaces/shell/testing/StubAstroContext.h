/*
 * Lets code that needs an IAstroContext or IAstroApiFacader run without a host. Every service
 * getter answers false and leaves its out-pointer as it was, every setter does nothing, and the
 * idle flag is the only state kept. The API stub initialises and uninitialises successfully but
 * fails every call, so a caller holds a live object with no data behind it. Derived doubles
 * override single operations and inherit the rest.
 */
#pragma once
// Test doubles of the host: a context that answers every operation with "nothing here" and an API
// object that serves no request. Tests, tools and benchmarks derive from them and override only
// what they provide.
#include <json/value.h>

#include "interfaces/shell/IAstroApiFacader.h"
#include "interfaces/shell/IAstroContext.h"

namespace shell::testing {

class StubApiFacader : public IAstroApiFacader {
public:
  bool Init() override { return true; }
  bool UnInit() override { return true; }
  // Both call forms fail without touching the output, so the caller's fallback path is what runs.
  bool CallJson(int, const Json::Value&, Json::Value&) override { return false; }
  bool Call(int, IAstroData*, IAstroData*) override { return false; }
};

class StubAstroContext : public IAstroContext {
public:
  bool LoadSkinPack() override { return false; }
  bool Relogin(const std::string&, const std::string&, const std::string&, bool, std::string*,
               int*) override {
    return false;
  }
  bool LoginService(const std::string&, const std::string&, int*, std::string*, std::string*) override {
    return false;
  }
  // Init fails, so code that initialises the context before use stops there unless a derived
  // double overrides it.
  bool Init(const std::string&, const std::string&, std::string&) override { return false; }
  bool UnInit() override { return true; }
  int CheckUpdate(bool) override { return 0; }
  void* GetAppInstance() override { return nullptr; }
  QWidget* GetMainWnd() override { return nullptr; }
  void SetMainWnd(QWidget*) override {}
  // Answers the working directory, so paths built on the application path stay relative to where
  // the test runs.
  std::string GetAppPath() const override { return "."; }
  std::intptr_t ReportEvent(int) override { return 0; }
  std::intptr_t NotifyMainWnd(int) override { return 0; }
  bool GetFlashObject(IFlashObject**, bool) override { return false; }
  bool GetPlayer(IPlayer**) override { return false; }
  bool GetServer(IServer**) override { return false; }
  bool GetDbAccessMgr(IDbAccessMgr**) override { return false; }
  bool GetPeopleList(IPeopleList**) override { return false; }
  bool GetImagePack(CPackread**) override { return false; }
  bool GetPlugInModuleMgr(IPlugInModuleMgr**) override { return false; }
  bool Reserved() override { return true; }
  // Unlike the other service getters this one succeeds but stores null, so a caller must check the
  // pointer as well as the result; a test that needs profile items overrides it.
  bool GetUserProfileMgr(IUserProfileMgr** out) override {
    *out = nullptr;
    return true;
  }
  bool GetDataProvide(IDataProvide**) override { return false; }
  bool GetAstroApi(IAstroApiFacader**) override { return false; }
  void SetIdle(bool idle) override { idle_ = idle; }
  bool IsIdle() override { return idle_; }
  bool SetKeyValue(int, const std::string&) override { return true; }
  // Zeroes the output even though it reports failure, so a caller that ignores the result reads 0.
  bool GetKeyValue(int& out, const std::string&) override {
    out = 0;
    return false;
  }
  void SetOptionFlag(bool) override {}
  bool GetOptionFlag() override { return true; }
  bool GetIntValue(int&) override { return false; }
  void SetIntValue(int) override {}
  void SetCurPerson(const PeopleInfo&) override {}
  void GetCurPerson(PeopleInfo&) override {}
  void SetCurDate(const DateInfo&) override {}
  void GetCurDate(DateInfo&) override {}
  void SetSelPerson(const PeopleInfo&) override {}
  void GetSelPerson(PeopleInfo&) override {}
  void SetStateValue(int) override {}
  // Writes 0 through a non-null pointer and hands the same pointer back; a null argument gives
  // null back.
  int* GetStateValue(int* out) override {
    if (out) *out = 0;
    return out;
  }
  bool GetLoginInfo(std::string&, std::string&, std::string&, std::string&) override { return false; }
  void SetLoginInfo(const std::string&, const std::string&, const std::string&, const std::string&,
                    bool) override {}
  void SetLoginTicket(const std::string&) override {}
  void GetLoginTicket(std::string&) override {}
  void SetExtraFlag(bool) override {}
  bool GetExtraFlag() override { return false; }
  void WriteLoginLog(const std::string&) override {}
  void SetAutoLogin(bool) override {}

private:
  // Starts true, so code that waits for the host to go idle proceeds at once; SetIdle and IsIdle
  // are the only pair that round-trips.
  bool idle_ = true;
};

}  // namespace shell::testing
