#!/usr/bin/env bash
# Runs a command on an X display of its own: Xvfb (1366x768, 24 bits, no TCP) with the openbox
# window manager, as a family's desktop would frame and stack the windows. Xvfb picks the first
# free display number itself (-displayfd), so parallel test runs never share one. Both stop when
# the command ends; its exit status is this script's.
#   on-x-display.sh COMMAND [ARGS...]
set -euo pipefail

work=$(mktemp -d /tmp/qtv-xdisplay-XXXXXX)
xvfb_pid="" wm_pid=""
cleanup() {
  if [[ -n "$wm_pid" ]]; then kill "$wm_pid" 2>/dev/null || true; fi
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Each waits while its server lives, up to a minute: on a machine busy with the sanitizer builds'
# test runs, Xvfb has taken more than ten seconds to name its display.
start_wait=60

Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
deadline=$((SECONDS + start_wait))
while ((SECONDS < deadline)); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
display=":$(tr -d '[:space:]' <"$work/display")"
[[ "$display" != ":" ]] || { echo "Xvfb gave no display number" >&2; exit 1; }
export DISPLAY="$display"

# A window manager with no session, menus or config of the user's.
HOME="$work" XDG_CONFIG_HOME="$work" openbox --sm-disable >"$work/wm.log" 2>&1 &
wm_pid=$!
# Ready when it names itself on the root window.
deadline=$((SECONDS + start_wait))
while ((SECONDS < deadline)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$wm_pid" 2>/dev/null || { cat "$work/wm.log" >&2; echo "openbox did not start" >&2; exit 1; }
  sleep 0.1
done

export QT_QPA_PLATFORM=xcb
# No session bus on this display. Unset, the bus library would start one itself ("autolaunch"):
# Qt's accessibility bridge asks for it on X, and the bus library forks to run the launcher. Forked
# from a program with threads under the sanitizers, the child can hang on a lock taken before the
# fork, and the test with it. An address that cannot be reached fails at once instead.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
unset WAYLAND_DISPLAY
status=0
"$@" || status=$?
exit "$status"
