#!/usr/bin/env bash
# Installs the packages, builds, and starts QarnTovin on the shipped data through its launcher
# (build/bin/qarntovin), which starts the stand-in server when config.ini names this machine (its
# default) and stops it when the program ends. Arguments go to QarnTovin.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build build -j"$(nproc)"
exec build/bin/qarntovin "$@"
