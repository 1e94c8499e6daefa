#!/usr/bin/env bash
# The editor started with the journal a crash left after one edit of an
# MB-megabyte generated scenario, until the recovery question is visible on
# a virtual display, against an empty editor's start without a journal, in
# turn, RUNS times.
#   bench/recovery_window.sh MB [RUNS]
# Needs Xvfb and xdotool (scripts/setup installs them) and a built build/.
set -u
mb=$1; runs=${2:-5}
bin=$(dirname "$(realpath "$0")")/../build/bin
. "$(dirname "$(realpath "$0")")/xvfb_timing.sh"
left=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$home" "$state" "$left"' EXIT
"$bin/gen-scenario" --journal "$mb" "$left/Quillmark/recovery" || exit 1
echo "journal: $(du -h "$left/Quillmark/recovery"/*.qmj | cut -f1)"
echo "run  empty  question   (seconds)"
for i in $(seq "$runs"); do
  e=$(shown 'Quillmark - Scenario' "$bin/quillmark")
  q=$(state=$left shown '^(복구|Recover|復原)$' "$bin/quillmark")
  echo "$i  $e  $q"
done
