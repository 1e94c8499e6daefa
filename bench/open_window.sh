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
. "$(dirname "$(realpath "$0")")/xvfb_timing.sh"   # no journals of its own: no recovery question
echo "run  empty  with-file  check   (seconds)"
for i in $(seq "$runs"); do
  e=$(shown 'Quillmark - Scenario' "$bin/quillmark")
  f=$(shown "$name" "$bin/quillmark" "$file")
  t0=$(now); "$bin/quillmark-cli" check "$file" >/dev/null; c=$(echo "$(now) - $t0" | bc)
  echo "$i  $e  $f  $c"
done
