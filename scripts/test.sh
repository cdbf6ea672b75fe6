#!/usr/bin/env bash
# Checks the include rules, the formatting and where outside libraries are found, builds everything
# and runs every test: first the normal build, then the ASan+UBSan build.
# Installs missing Debian packages first (scripts/deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

echo "== include rules (prints the number of breaks: 0)"
python3 scripts/check_includes.py
echo "== formatting (prints the number of files off: 0)"
bash scripts/check_format.sh
echo "== outside libraries found once, in cmake/Dependencies.cmake (prints the number found elsewhere: 0)"
bash scripts/check_libraries.sh

jobs=$(nproc)
source scripts/build-env.sh
export QT_QPA_PLATFORM=offscreen
export CTEST_OUTPUT_ON_FAILURE=1

echo "== build (RelWithDebInfo)"
# The build the run command makes too (CMakePresets.json): line tables only (-g1), so a failing
# test's backtrace still names functions, files and lines while the full debug information, which
# no test run reads, cost about a quarter of the compile time (the code is the same either way);
# and each target compiled in batches of files (a unity build), since a Qt file spends most of its
# compile parsing Qt's headers, which a batch parses once.
cmake --preset default >/dev/null
cmake --build build -j"$jobs"
echo "== tests"
ctest --test-dir build -j"$jobs" --timeout 600

echo "== build (ASan + UBSan)"
# Line tables are enough for the sanitizers' reports to name functions, files and lines.
cmake --preset asan >/dev/null
cmake --build build-asan -j"$jobs"
echo "== tests under sanitizers"
# intercept_tls_get_addr=0: this toolchain's leak checker misreads the thread-local blocks of
# libraries loaded at run time (Qt's plug-ins) in some layouts of a program and crashes while
# collecting them ("Tracer caught signal 11" after every test passed); those blocks are reached
# through the thread's own data, which it still scans.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan -j"$jobs" --timeout 900
