#!/usr/bin/env bash
# Builds and starts QarnTovin on the shipped data through its launcher (build/bin/qarntovin), which
# starts the stand-in server when config.ini names this machine (its default) and stops it when the
# program ends. Arguments go to QarnTovin.
# Builds only the target "program" (the program and what it loads or starts at run time), in the
# test command's build folder, so `bash scripts/test.sh` afterwards builds only what is left. A start
# with nothing changed goes straight to the program: the package check is skipped while its stamp
# says every package was there and scripts/deps.sh is unchanged, and the configure step while the
# build folder is configured for the preset file as it is (the build itself re-runs CMake when a
# CMakeLists.txt changes).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh --stamp build/deps.stamp
if [[ ! -f build/build.ninja || CMakePresets.json -nt build/CMakeCache.txt ]]; then
  cmake --preset default >/dev/null
fi
source scripts/build-env.sh
cmake --build build --target program -j"$(nproc)"
exec build/bin/qarntovin "$@"
