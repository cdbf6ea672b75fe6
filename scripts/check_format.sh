#!/usr/bin/env bash
# Every C++ file git knows is formatted as the repository's .clang-format says (a dry run: nothing
# is rewritten). Prints each file that is off, then their count; exits 1 when there is any.
# To format one: clang-format -i <file>.
set -euo pipefail
cd "$(git rev-parse --show-toplevel)"

# In batches on every core: the whole tree takes a few seconds at most (about 4 s of one core).
off=$(git ls-files -z '*.cpp' '*.h' '*.hpp' |
  xargs -0 -P"$(nproc)" -n 32 clang-format --dry-run --Werror 2>&1 |
  grep -oE '^[^[:space:]:]+\.(cpp|h|hpp):[0-9]+:[0-9]+: error' | cut -d: -f1 | sort -u || true)
if [[ -n "$off" ]]; then
  echo "$off"
  echo "$off" | wc -l
  exit 1
fi
echo 0
