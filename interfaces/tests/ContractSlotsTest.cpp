// The module libraries are built apart from the host and call it through virtual tables, so the
// place of every operation in its interface is binary interface. These tests pin each one.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "interfaces/db/INameDbAccess.h"
#include "interfaces/db/unshipped/IZiweiDbAccess.h"
#include "interfaces/shell/IAstroContext.h"
#include "interfaces/shell/IAugurModule.h"
#include "interfaces/shell/ICustomModule.h"
#include "interfaces/shell/ModuleInfo.h"

namespace {

// Index of a virtual operation in its class's table. On the Itanium C++ ABI a pointer to a virtual
// member function holds 1 + the operation's byte offset in the table.
template <typename F>
std::ptrdiff_t TableIndex(F member) {
  struct Raw {
    std::uintptr_t ptr;
    std::ptrdiff_t adj;
  } raw;
  static_assert(sizeof(F) == sizeof(Raw));
  std::memcpy(&raw, &member, sizeof raw);
  if ((raw.ptr & 1) == 0) return -1;  // not virtual
  return static_cast<std::ptrdiff_t>((raw.ptr - 1) / sizeof(void*));
}

// The context's destructor is slot 0 of the contract; the Itanium ABI gives a virtual destructor two
// table entries (complete and deleting), so operation n sits at table index n + 1.
#define CONTEXT_SLOT(op, slot) EXPECT_EQ(TableIndex(&IAstroContext::op), (slot) + 1) << #op

TEST(ContractSlots, ContextOperationsKeepTheirSlots) {
  CONTEXT_SLOT(LoadSkinPack, 1);
  CONTEXT_SLOT(Relogin, 2);
  CONTEXT_SLOT(LoginService, 3);
  CONTEXT_SLOT(Init, 4);
  CONTEXT_SLOT(UnInit, 5);
  CONTEXT_SLOT(CheckUpdate, 6);
  CONTEXT_SLOT(GetAppInstance, 7);
  CONTEXT_SLOT(GetMainWnd, 8);
  CONTEXT_SLOT(SetMainWnd, 9);
  CONTEXT_SLOT(GetAppPath, 10);
  CONTEXT_SLOT(ReportEvent, 11);
  CONTEXT_SLOT(NotifyMainWnd, 12);
  CONTEXT_SLOT(GetFlashObject, 13);
  CONTEXT_SLOT(GetPlayer, 14);
  CONTEXT_SLOT(GetServer, 15);
  CONTEXT_SLOT(GetDbAccessMgr, 16);
  CONTEXT_SLOT(GetPeopleList, 17);
  CONTEXT_SLOT(GetImagePack, 18);
  CONTEXT_SLOT(GetPlugInModuleMgr, 19);
  CONTEXT_SLOT(Reserved, 20);
  CONTEXT_SLOT(GetUserProfileMgr, 21);
  CONTEXT_SLOT(GetDataProvide, 22);
  CONTEXT_SLOT(GetAstroApi, 23);
  CONTEXT_SLOT(SetIdle, 24);
  CONTEXT_SLOT(IsIdle, 25);
  CONTEXT_SLOT(SetKeyValue, 26);
  CONTEXT_SLOT(GetKeyValue, 27);
  CONTEXT_SLOT(SetOptionFlag, 28);
  CONTEXT_SLOT(GetOptionFlag, 29);
  CONTEXT_SLOT(GetIntValue, 30);
  CONTEXT_SLOT(SetIntValue, 31);
  CONTEXT_SLOT(SetCurPerson, 32);
  CONTEXT_SLOT(GetCurPerson, 33);
  CONTEXT_SLOT(SetCurDate, 34);
  CONTEXT_SLOT(GetCurDate, 35);
  CONTEXT_SLOT(SetSelPerson, 36);
  CONTEXT_SLOT(GetSelPerson, 37);
  CONTEXT_SLOT(SetStateValue, 38);
  CONTEXT_SLOT(GetStateValue, 39);
  CONTEXT_SLOT(GetLoginInfo, 40);
  CONTEXT_SLOT(SetLoginInfo, 41);
  CONTEXT_SLOT(SetLoginTicket, 42);
  CONTEXT_SLOT(GetLoginTicket, 43);
  CONTEXT_SLOT(SetExtraFlag, 44);
  CONTEXT_SLOT(GetExtraFlag, 45);
  CONTEXT_SLOT(WriteLoginLog, 46);
  CONTEXT_SLOT(SetAutoLogin, 47);
}

// A class whose table holds only the contract: one past the last operation's entry is the size.
struct FullContext : IAstroContext {
  virtual void OneMore() {}
};
TEST(ContractSlots, ContextHasFortyEightOperations) {
  EXPECT_EQ(TableIndex(&FullContext::OneMore), 47 + 2);
}

// The module interfaces have no destructor: their first operation is slot 0.
TEST(ContractSlots, ModuleOperationsKeepTheirSlots) {
  EXPECT_EQ(TableIndex(&ICustomModule::Init), 0);
  EXPECT_EQ(TableIndex(&ICustomModule::GetModuleInfo), 1);
  EXPECT_EQ(TableIndex(&ICustomModule::CreateModuleWnd), 2);
  EXPECT_EQ(TableIndex(&ICustomModule::OnCommand), 3);
  EXPECT_EQ(TableIndex(&ICustomModule::Destroy), 4);

  EXPECT_EQ(TableIndex(&IAugurModule::Init), 0);
  EXPECT_EQ(TableIndex(&IAugurModule::DestroyAllWindows), 1);
  EXPECT_EQ(TableIndex(&IAugurModule::OpenWindow), 2);
  EXPECT_EQ(TableIndex(&IAugurModule::UpdateWindow), 3);
  EXPECT_EQ(TableIndex(&IAugurModule::CloseWindow), 4);
  EXPECT_EQ(TableIndex(&IAugurModule::CloseTempWindows), 5);
  EXPECT_EQ(TableIndex(&IAugurModule::ReservedA), 6);
  EXPECT_EQ(TableIndex(&IAugurModule::ReservedB), 7);
}

// The host hands the purple-star accessor to modules outside this system; its destructor is slot 0.
#define ZIWEI_SLOT(op, slot) EXPECT_EQ(TableIndex(&IZiweiDbAccess::op), (slot) + 1) << #op

TEST(ContractSlots, ZiweiAccessorOperationsKeepTheirSlots) {
  ZIWEI_SLOT(Init, 1);
  ZIWEI_SLOT(Uninit, 2);
  ZIWEI_SLOT(GetZwPeople, 3);
  ZIWEI_SLOT(GetResultGeJuExplain, 4);
  ZIWEI_SLOT(GetResultStarAtLife, 5);
  ZIWEI_SLOT(GetResultFourVaryAtPalace, 6);
  ZIWEI_SLOT(GetResultPalaceDz, 7);
  ZIWEI_SLOT(GetResultPalaceStar, 8);
  ZIWEI_SLOT(GetResultFlowYear, 9);
  ZIWEI_SLOT(GetResultFlowYearB, 10);
  ZIWEI_SLOT(GetResultFlowYearB2, 11);
  ZIWEI_SLOT(GetResultFlowYearB3, 12);
  ZIWEI_SLOT(GetZwLoveStarInFQG, 13);
  ZIWEI_SLOT(GetZwLoveStarSuitInFQG, 14);
  ZIWEI_SLOT(GetZwLoveTaoHuaValueExp, 15);
  ZIWEI_SLOT(GetZwLoveTaoHuaGeJu, 16);
  ZIWEI_SLOT(GetZwLoveStarSuggestFull, 17);
  ZIWEI_SLOT(GetZwLoveMarryQuality, 18);
  ZIWEI_SLOT(GetZwLoveStarSuggest, 19);
  ZIWEI_SLOT(GetZwLoveHeHunExp, 20);
  ZIWEI_SLOT(GetResultFlowYearText, 21);
  ZIWEI_SLOT(GetZwLoveStarInFQGNew, 22);
  ZIWEI_SLOT(GetZwPeopleText, 23);
  ZIWEI_SLOT(GetZwWorkAdvice, 24);
  ZIWEI_SLOT(GetZwWorkSummary, 25);
  ZIWEI_SLOT(GetZwCaiFuResult, 26);
  ZIWEI_SLOT(HasRows, 27);
}

struct FullZiwei : IZiweiDbAccess {
  virtual void OneMore() {}
};
TEST(ContractSlots, ZiweiAccessorHasTwentyEightSlots) {
  EXPECT_EQ(TableIndex(&FullZiwei::OneMore), 27 + 2);
}

// The name accessor too reaches modules through the database manager; its destructor is slot 0.
// What the host added follows the accessor's own operations (the refused words are a second base,
// with a table of their own).
#define NAME_SLOT(op, slot) EXPECT_EQ(TableIndex(&INameDbAccess::op), (slot) + 1) << #op

TEST(ContractSlots, NameAccessorOperationsKeepTheirSlots) {
  NAME_SLOT(Init, 1);
  NAME_SLOT(Uninit, 2);
  NAME_SLOT(GetDictInfo, 3);
  NAME_SLOT(GetResultNum, 4);
  NAME_SLOT(GetResultJgWuXing, 5);
  NAME_SLOT(GetResultAnShi, 6);
  NAME_SLOT(GetResultSanCai, 7);
  NAME_SLOT(GetResultTotal, 8);
  NAME_SLOT(GetDictStrokes, 9);
  NAME_SLOT(GetResultNumJiXiong, 10);
  NAME_SLOT(GetResultTotalHeard, 11);
}

TEST(ContractSlots, InformationRecordsKeepTheirLayout) {
  EXPECT_EQ(offsetof(CUSTOM_MODULE_INFO, szVersion), 260u);
  EXPECT_EQ(offsetof(CUSTOM_MODULE_INFO, iEventId), 6 * 260u);
  EXPECT_EQ(offsetof(CUSTOM_MODULE_INFO, iHostId), 6 * 260u + 4);
  EXPECT_EQ(offsetof(CUSTOM_MODULE_INFO, bWidePage), 6 * 260u + 12);
  EXPECT_EQ(sizeof(CUSTOM_MODULE_INFO), 6 * 260u + 5 * 4);
  EXPECT_EQ(offsetof(AUGUR_MODULE_INFO, iFlag), 3 * 260u);
  EXPECT_EQ(sizeof(AUGUR_MODULE_INFO), 3 * 260u + 4);
}

}  // namespace
