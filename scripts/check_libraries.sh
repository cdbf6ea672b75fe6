#!/usr/bin/env bash
# Every outside library is found once, in cmake/Dependencies.cmake: prints each find_package,
# pkg_check_modules, pkg_search_module, find_library or find_path in any other CMake file git knows,
# then their count; exits 1 when there is any.
set -euo pipefail
cd "$(git rev-parse --show-toplevel)"

found=$(git ls-files -z 'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake' |
  grep -zv '^cmake/Dependencies\.cmake$' |
  xargs -0 grep -niE '^[[:space:]]*(find_package|pkg_check_modules|pkg_search_module|find_library|find_path)[[:space:]]*\(' || true)
if [[ -n "$found" ]]; then
  echo "$found"
  echo "$found" | wc -l
  exit 1
fi
echo 0
