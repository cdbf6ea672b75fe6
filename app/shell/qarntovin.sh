#!/usr/bin/env bash
# Starts one of the programs from its program folder (this script's, symbolic links followed): the
# name it is called by picks which, qarntovin-inviter the invite program, any other QarnTovin. When
# config.ini sets the programs to use the stand-in server on this machine (its default), starts that
# server first unless one answers already, and stops it when the program ends. Arguments go to the
# program.
set -euo pipefail
bin=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
case "$(basename "${BASH_SOURCE[0]}")" in
  qarntovin-inviter) program=inviter ;;
  *) program=QarnTovin ;;
esac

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
if [[ "$host" == "127.0.0.1" || "$host" == "localhost" ]] && [[ "$port" =~ ^[0-9]+$ ]] && ! listening; then
  # Its first start makes the user's certificate and key (~/.local/share/QarnTovin/server).
  "$bin/TovinServer" --port "$port" >/dev/null &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do
    listening && break
    kill -0 "$server_pid" 2>/dev/null || break  # it could not start: the program says so at login
    sleep 0.05
  done
fi

status=0
"$bin/$program" "$@" || status=$?
exit "$status"
