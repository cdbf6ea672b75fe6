#!/usr/bin/env bash
# Installs the packages, builds, starts the stand-in server when the program is set to use the one
# on this machine (the default of config.ini), and starts QarnTovin on the shipped data. The server
# started here stops when the program ends. Arguments go to QarnTovin.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"

bin=build/bin
# [ZukClient] server and port of config.ini: where the account and service clients connect.
ini_value() {
  awk -F= -v section="$1" -v key="$2" '
    /^\[/ { inside = ($0 == "[" section "]") ; next }
    inside { k = $1; gsub(/[ \t]/, "", k); if (k == key) { v = $2; gsub(/^[ \t]+|[ \t\r]+$/, "", v); print v; exit } }
  ' "$bin/config.ini"
}
host=$(ini_value ZukClient server)
port=$(ini_value ZukClient port)
listening() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }

server_pid=""
if [[ "$host" == "127.0.0.1" || "$host" == "localhost" ]] && ! listening; then
  "$bin/TovinServer" --port "$port" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do listening && break; sleep 0.1; done
fi

# The web pages' sandbox refuses to run as root (a container, a fresh test machine).
if [[ "$(id -u)" -eq 0 ]]; then export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --no-sandbox"; fi
"$bin/QarnTovin" "$@"
