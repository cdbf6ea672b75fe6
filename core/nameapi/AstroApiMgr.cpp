/*
 * Routes API requests by id range to facades made on first use, and owns the typed accessors those
 * facades borrow. Init builds a fresh accessor manager over the borrowed database manager.
 * GetFacade maps an id to its group and returns the cached facade or makes one, and Call and
 * CallJson forward to it. UnInit and the destructor drop the facades before the accessors.
 */
#include "core/nameapi/AstroApiMgr.h"

#include "core/db/AstroDbMgr.h"
#include "core/nameapi/NameApiFacader.h"

namespace {
// Only this group gets a facade from CreateFacade.
constexpr int kNameGroup = 30000;
}  // namespace

CAstroApiMgr::CAstroApiMgr(IDbAccessMgr* databases) : databases_(databases) {}

CAstroApiMgr::~CAstroApiMgr() {
  // The facades borrow from the typed accessors: they go first.
  facades_.clear();
  accessors_.reset();
}

bool CAstroApiMgr::Init() {
  if (databases_ == nullptr) return false;
  UnInit();  // facades of an earlier Init borrow from the accessors replaced here
  accessors_ = std::make_unique<CAstroDbMgr>();
  return accessors_->Init(databases_);
}

bool CAstroApiMgr::UnInit() {
  // Each facade is told to release before the map destroys it, and the accessors are uninitialized
  // only after that.
  for (auto& [group, facade] : facades_) facade->UnInit();
  facades_.clear();
  if (accessors_) accessors_->Uninit();
  accessors_.reset();
  return true;
}

bool CAstroApiMgr::Call(int apiId, IAstroData* in, IAstroData* out) {
  IAstroApiFacader* facade = GetFacade(apiId);
  return facade != nullptr && facade->Call(apiId, in, out);
}

bool CAstroApiMgr::CallJson(int apiId, const Json::Value& in, Json::Value& out) {
  IAstroApiFacader* facade = GetFacade(apiId);
  return facade != nullptr && facade->CallJson(apiId, in, out);
}

int CAstroApiMgr::GetApiGroup(int apiId) {
  static constexpr struct {
    int first, last, group;
  } kGroups[] = {{1, 500, 10000},     {1000, 1500, 20000}, {2000, 2500, 30000}, {3000, 3500, 40000},
                 {4000, 4500, 50000}, {5000, 5500, 60000}, {7800, 7850, 78000}};
  for (const auto& range : kGroups) {
    // Bounds are inclusive: 2500 is in group 30000, while 2501 and ids in the gaps, such as 600,
    // give 0.
    if (apiId >= range.first && apiId <= range.last) return range.group;
  }
  return 0;
}

IAstroApiFacader* CAstroApiMgr::GetFacade(int apiId) {
  const int group = GetApiGroup(apiId);
  if (group == 0) return nullptr;
  auto found = facades_.find(group);
  if (found != facades_.end()) return found->second.get();
  // A facade that cannot be made now is tried again at the next request.
  std::unique_ptr<IAstroApiFacader> facade = CreateFacade(group);
  if (!facade) return nullptr;
  return facades_.emplace(group, std::move(facade)).first->second.get();
}

std::unique_ptr<IAstroApiFacader> CAstroApiMgr::CreateFacade(int group) {
  if (!accessors_ || group != kNameGroup) return nullptr;
  auto facade = std::make_unique<CNameApiFacader>();
  INameDbAccess* names = nullptr;
  // The facade must initialize, the accessors must hand out a non-null name accessor, and the
  // facade must accept it. Otherwise the half-made facade is dropped.
  if (!facade->Init() || !accessors_->GetNameDbAccess(&names) || names == nullptr ||
      !facade->SetNameDbAccess(names))
    return nullptr;
  return facade;
}
