# Sourced by the whole-process window benchmarks: a virtual display of their
# own, and `shown TITLE CMD...`, the seconds from the start of CMD until a
# visible window whose name matches TITLE (xdotool's pattern), the program
# then stopped. The editor gets settings of its own in $home, journals in
# $state (both made here; a script may put a journal there first).
# Needs Xvfb and xdotool (scripts/setup installs them).
disp=:$((200 + RANDOM % 300))
Xvfb "$disp" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d)
state=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$home" "$state"' EXIT
sleep 1
export DISPLAY=$disp QT_QPA_PLATFORM=xcb
now() { date +%s.%N; }
shown() {
  local title=$1; shift
  local t0; t0=$(now)
  XDG_CONFIG_HOME=$home XDG_STATE_HOME=$state "$@" >/dev/null 2>&1 &
  local p=$!
  # xdotool's --sync polls only every half second.
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do sleep 0.005; done
  local t1; t1=$(now)
  kill $p 2>/dev/null; wait $p 2>/dev/null
  echo "$t1 - $t0" | bc
}
