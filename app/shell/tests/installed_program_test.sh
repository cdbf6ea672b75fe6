#!/usr/bin/env bash
# The installed program as a new user meets it: `cmake --install` of the build into a scratch
# prefix ships no private key; the installed command (the launcher) starts the stand-in server
# named by config.ini, whose first start makes this user's certificate and key (0600) in the
# user's data folder; the clients' default trust anchor (that certificate) verifies the server; the
# program starts, shows its window and page, and quits; the server stops with it; the invite program
# starts from its menu entry through the same launcher.
#   installed_program_test.sh BUILD_DIR   (QT_QPA_PLATFORM from the caller: a screen of 1024x600 or more)
set -euo pipefail
build=$1
work=$(mktemp -d /tmp/qtv-install-XXXXXX)
launcher_pid=""
cleanup() {
  if [[ -n "$launcher_pid" ]]; then kill -- "-$launcher_pid" 2>/dev/null || true; fi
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

# The program stays up until the test has looked at the server.
setsid "$prefix/bin/qarntovin" >"$work/program.log" 2>&1 &
launcher_pid=$!
for _ in $(seq 300); do listening && break; sleep 0.1; done
listening || fail "the launcher started no server on port $port"

server="$XDG_DATA_HOME/QarnTovin/server"
[[ -f "$server/tovin-server.pem" && -f "$server/tovin-server.key" ]] || fail "no certificate made in $server"
[[ "$(stat -c %a "$server/tovin-server.key")" == 600 ]] || fail "the key is not mode 0600"
curl -sf --cacert "$server/tovin-server.pem" -o /dev/null "$origin/zuklogin/regemail" ||
  fail "the server's certificate does not verify it"

# The program ends (as when the family quits it): the launcher stops the server it started.
program=""
for _ in $(seq 100); do
  program=$(pgrep -P "$launcher_pid" -x QarnTovin) && break
  sleep 0.1
done
[[ -n "$program" ]] || fail "the launcher runs no QarnTovin: $(cat "$work/program.log")"
kill "$program"
for _ in $(seq 100); do kill -0 "$launcher_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$launcher_pid" 2>/dev/null && fail "the launcher did not end with the program"
launcher_pid=""
for _ in $(seq 50); do listening || break; sleep 0.1; done
! listening || fail "the server outlived the program"

# A second start of the installed program shows its window and page and quits by itself; the
# server made before is used again.
timeout 120 "$prefix/bin/qarntovin" --quit-when-shown >"$work/second.log" 2>&1 || fail "second start: $(cat "$work/second.log")"
grep -q '^ready$' "$work/second.log" || fail "the program did not show its page"

# The invite program starts from its menu entry as the main program does, through the same launcher
# (the server started for it), and keeps running once its web page's engine is up, root or not.
entry=$(sed -n 's/^Exec=//p' "$prefix/share/applications/qarntovin-inviter.desktop")
[[ -x "$entry" ]] || fail "the inviter's menu entry names no program: $entry"
setsid "$entry" >"$work/inviter.log" 2>&1 &
launcher_pid=$!
inviter=""
for _ in $(seq 300); do
  inviter=$(pgrep -P "$launcher_pid" -x inviter) && pgrep -P "$inviter" -f QtWebEngineProcess >/dev/null && break
  inviter=""
  kill -0 "$launcher_pid" 2>/dev/null || break
  sleep 0.1
done
[[ -n "$inviter" ]] || fail "the inviter did not keep running: $(cat "$work/inviter.log")"
listening || fail "the inviter's launcher started no server"
kill "$inviter"
for _ in $(seq 100); do kill -0 "$launcher_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$launcher_pid" 2>/dev/null && fail "the launcher did not end with the inviter"
launcher_pid=""
echo "installed program: ok"
