#!/usr/bin/env bash
# The editor started on a scenario until its window, titled with the file,
# is visible on a virtual display, against an empty editor's start and
# against `quillmark-cli check` of the same file, in turn, RUNS times.
#   bench/open_window.sh FILE.eex [RUNS]
# Needs Xvfb and xdotool (scripts/setup installs them) and a built build/.
set -u
file=$(realpath "$1"); runs=${2:-5}
bin=$(dirname "$(realpath "$0")")/../build/bin
name=$(basename "$file")
disp=:$((200 + RANDOM % 300))
Xvfb "$disp" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$disp QT_QPA_PLATFORM=xcb
home=$(mktemp -d)   # settings and journals of its own: no recovery question, no other language
now() { date +%s.%N; }
shown() {   # seconds from the start of "$@" until a visible window named $title
  local t0; t0=$(now)
  XDG_CONFIG_HOME=$home XDG_STATE_HOME=$home "$@" >/dev/null 2>&1 &
  local p=$!
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do sleep 0.005; done
  local t1; t1=$(now)
  kill $p 2>/dev/null; wait $p 2>/dev/null
  echo "$t1 - $t0" | bc
}
echo "run  empty  with-file  check   (seconds)"
for i in $(seq "$runs"); do
  title='Quillmark - Scenario'; e=$(shown "$bin/quillmark")
  title=$name; f=$(shown "$bin/quillmark" "$file")
  t0=$(now); "$bin/quillmark-cli" check "$file" >/dev/null; c=$(echo "$(now) - $t0" | bc)
  echo "$i  $e  $f  $c"
done
