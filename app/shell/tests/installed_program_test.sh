#!/usr/bin/env bash
# The installed program as a new user meets it: `cmake --install` of the build into a scratch
# prefix ships no private key; the installed command (the launcher) starts the stand-in server
# named by config.ini, whose first start makes this user's certificate and key (0600) in the
# user's data folder; the clients' default trust anchor (that certificate) verifies the server; the
# program starts, shows its window and page, and quits; the invite program starts from its menu entry
# through the same launcher. One server serves both programs, whichever launcher started it: it
# stops only when the last of them ends, either way round.
#   installed_program_test.sh BUILD_DIR   (QT_QPA_PLATFORM from the caller: a screen of 1024x600 or more)
set -euo pipefail
build=$1
work=$(mktemp -d /tmp/qtv-install-XXXXXX)
launchers=()
cleanup() {
  for launcher in "${launchers[@]}"; do kill -- "-$launcher" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# In the sanitizer build the program runs the web engine, which frees some objects through a base of
# another size (the test programs set the same).
if [[ -n "${ASAN_OPTIONS:-}" ]]; then export ASAN_OPTIONS="$ASAN_OPTIONS:new_delete_type_mismatch=0"; fi

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
app="$prefix/lib/qarntovin"
[[ -x "$prefix/bin/qarntovin" ]] || fail "no command bin/qarntovin"
[[ -z "$(find "$prefix" -name '*.key' -o -name certs)" ]] || fail "a key or certificate folder was installed"
! grep -rlq -- "PRIVATE KEY-----" "$prefix" || fail "a private key was installed"

# A port of its own, so that parallel runs and a running program do not meet.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
origin="https://127.0.0.1:$port"
sed -i "s/^port=.*/port=$port/" "$app/config.ini"
printf '[Account]\nplatform=%s\nversion=%s\nlocation=%s\ninvitation=%s\nportal=%s\nforum=%s\nreport=%s\n' \
  "$origin" "$origin" "$origin" "$origin" "$origin" "$origin" "$origin" >>"$app/config.ini"

home="$work/home"
mkdir -p "$home/run" && chmod 700 "$home/run"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run"
listening() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }
server_pid() { pgrep -f -- "/TovinServer --port $port\$" || true; }

# Starts a launcher (a command of the installed program) in a session of its own and waits until it
# runs its program (the inviter: once its web page's engine is up, root or not); sets launcher and
# program to their process ids.
start() {
  local command=$1 name=$2 log=$3
  setsid "$command" >"$log" 2>&1 &
  launcher=$!
  launchers+=("$launcher")
  program=""
  for _ in $(seq 300); do
    program=$(pgrep -P "$launcher" -x "$name") &&
      { [[ "$name" != inviter ]] || pgrep -P "$program" -f QtWebEngineProcess >/dev/null; } && break
    program=""
    kill -0 "$launcher" 2>/dev/null || break
    sleep 0.1
  done
  [[ -n "$program" ]] || fail "the launcher runs no $name: $(cat "$log")"
}
# The program ends (as when the family quits it), and its launcher with it.
quit() {
  local launcher=$1 program=$2
  kill "$program"
  for _ in $(seq 100); do kill -0 "$launcher" 2>/dev/null || break; sleep 0.1; done
  ! kill -0 "$launcher" 2>/dev/null || fail "the launcher did not end with its program"
}
server_stops() {
  for _ in $(seq 50); do listening || break; sleep 0.1; done
  ! listening || fail "the server outlived the last program: $1"
}

start "$prefix/bin/qarntovin" QarnTovin "$work/program.log"
main_launcher=$launcher main=$program
listening || fail "the launcher started no server on port $port"

server="$XDG_DATA_HOME/QarnTovin/server"
[[ -f "$server/tovin-server.pem" && -f "$server/tovin-server.key" ]] || fail "no certificate made in $server"
[[ "$(stat -c %a "$server/tovin-server.key")" == 600 ]] || fail "the key is not mode 0600"
curl -sf --cacert "$server/tovin-server.pem" -o /dev/null "$origin/zuklogin/regemail" ||
  fail "the server's certificate does not verify it"
first_server=$(server_pid)
[[ -n "$first_server" ]] || fail "no server runs for port $port"

# The invite program starts from its menu entry as the main program does, through the same launcher,
# which finds the server answering and uses it.
entry=$(sed -n 's/^Exec=//p' "$prefix/share/applications/qarntovin-inviter.desktop")
[[ -x "$entry" ]] || fail "the inviter's menu entry names no program: $entry"
start "$entry" inviter "$work/inviter.log"
inviter_launcher=$launcher inviter=$program

# The main program ends first: the server its launcher started goes on serving the invite program.
# A second start of the main program shows its window and page and quits by itself, with the server
# (and the certificate made before) used again.
quit "$main_launcher" "$main"
timeout 120 "$prefix/bin/qarntovin" --quit-when-shown >"$work/second.log" 2>&1 || fail "second start: $(cat "$work/second.log")"
grep -q '^ready$' "$work/second.log" || fail "the program did not show its page"
[[ "$(server_pid)" == "$first_server" ]] || fail "the server stopped while the invite program used it"
# The last program out stops it.
quit "$inviter_launcher" "$inviter"
server_stops "the invite program ended last"

# The other way round: the invite program's launcher starts the server, the main program started
# later uses it, and the invite program ends first (and starts again, finding the same server).
start "$entry" inviter "$work/inviter2.log"
inviter_launcher=$launcher inviter=$program
listening || fail "the inviter's launcher started no server"
second_server=$(server_pid)
start "$prefix/bin/qarntovin" QarnTovin "$work/program2.log"
main_launcher=$launcher main=$program
quit "$inviter_launcher" "$inviter"
start "$entry" inviter "$work/inviter3.log"
inviter_launcher=$launcher inviter=$program
[[ "$(server_pid)" == "$second_server" ]] || fail "the server stopped while the main program used it"
quit "$main_launcher" "$main"
[[ "$(server_pid)" == "$second_server" ]] || fail "the server stopped while the invite program used it"
quit "$inviter_launcher" "$inviter"
server_stops "the invite program ended last"
echo "installed program: ok"
