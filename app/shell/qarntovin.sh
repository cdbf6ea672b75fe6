#!/usr/bin/env bash
# Starts one of the programs from its program folder (this script's, symbolic links followed): the
# name it is called by picks which, qarntovin-inviter the invite program, any other QarnTovin. When
# config.ini sets the programs to use the stand-in server on this machine (its default), starts that
# server first unless one answers already, and stops it once the last program using it has ended.
# Arguments go to the program.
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

# The server one launcher starts may serve programs other launchers start later (the main program
# and the invite program side by side), so it must outlive its starter and stop after the last of
# them, whichever ends last. Every launcher holds a shared lock on a file in the user's runtime
# folder for its life (the lock goes with the launcher however it ends); the server runs under a
# keeper that asks for the same lock exclusively, gets it only when no launcher holds it any more,
# and then stops the server, keeping the lock until it has ended so that a launcher starting
# meanwhile waits and starts a new one. A server that ends by itself ends its keeper too.
lock_folder() {
  if [[ -n "${XDG_RUNTIME_DIR:-}" && -d "$XDG_RUNTIME_DIR" ]]; then
    echo "$XDG_RUNTIME_DIR/QarnTovin"
  else
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/QarnTovin"
  fi
}

keeper_pid=""
if [[ "$host" == "127.0.0.1" || "$host" == "localhost" ]] && [[ "$port" =~ ^[0-9]+$ ]]; then
  folder=$(lock_folder)
  mkdir -p "$folder" && chmod 700 "$folder"
  lock="$folder/server-$port.lock"
  exec 9>>"$lock"
  flock -s 9
  if ! listening; then
    (
      exec 9>&- >/dev/null  # neither this launcher's lock nor its output
      # Its first start makes the user's certificate and key (~/.local/share/QarnTovin/server).
      "$bin/TovinServer" --port "$port" 8>&- &
      server=$!
      flock -x 8 &
      free=$!
      wait -n "$server" "$free" || true
      kill "$server" "$free" 2>/dev/null || true
      wait
    ) 8>>"$lock" &
    keeper_pid=$!
    for _ in $(seq 100); do
      listening && break
      kill -0 "$keeper_pid" 2>/dev/null || break  # it could not start: the program says so at login
      sleep 0.05
    done
  fi
fi

status=0
"$bin/$program" "$@" 9>&- || status=$?
exit "$status"
