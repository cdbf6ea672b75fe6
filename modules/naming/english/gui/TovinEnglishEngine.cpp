/*
 * Each EnglishEngine method maps to one call of TqModule_GetEgNameInfoDetail; the calls differ
 * only in mode, query and kind. Search returns the vector the library fills. The compare edits
 * discard the output, and listing sends an empty query.
 */
#include "modules/naming/english/gui/TovinEnglishEngine.h"

#include "interfaces/engine/TovinFuns.h"

namespace naming {

namespace {
// The engine's compare-list mode and its two kinds.
constexpr int kCompareListMode = 7;
// Adding and removing share this mode and differ only in kind.
constexpr int kCompareEditMode = 8;
constexpr int kAppend = 4;
constexpr int kRemove = 5;
}  // namespace

// The mode, query and kind are passed through unchanged.
std::vector<EngNameInfo> TovinEnglishEngine::Search(int mode, const EngNameInfo& query, int kind) {
  std::vector<EngNameInfo> out;
  TqModule_GetEgNameInfoDetail(mode, query, out, kind);
  return out;
}

void TovinEnglishEngine::AddToCompare(const EngNameInfo& name) {
  std::vector<EngNameInfo> unused;
  TqModule_GetEgNameInfoDetail(kCompareEditMode, name, unused, kAppend);
}

void TovinEnglishEngine::RemoveFromCompare(const EngNameInfo& name) {
  std::vector<EngNameInfo> unused;
  TqModule_GetEgNameInfoDetail(kCompareEditMode, name, unused, kRemove);
}

std::vector<EngNameInfo> TovinEnglishEngine::CompareList() {
  std::vector<EngNameInfo> out;
  // Listing needs no name, so a default EngNameInfo and kind 0 are sent.
  TqModule_GetEgNameInfoDetail(kCompareListMode, EngNameInfo(), out, 0);
  return out;
}

}  // namespace naming
