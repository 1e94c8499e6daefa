#!/usr/bin/env bash
# The translation files as whole processes against the text export of the
# same scenario, in turn, RUNS times: `po export`, and `po import` of the PO
# file with every msgstr its msgid (gettext's msgen), each beside `export`.
#   bench/po_speed.sh FILE.eex [RUNS]
# Needs a built build/ and gettext's msgen (scripts/setup installs gettext).
set -eu
file=$(realpath "$1"); runs=${2:-5}
cli=$(dirname "$(realpath "$0")")/../build/bin/quillmark-cli
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$cli" po export "$file" -o "$tmp/all.po"
msgen "$tmp/all.po" -o "$tmp/same.po" 2>/dev/null
now() { date +%s.%N; }
took() { local t0; t0=$(now); "$@" >/dev/null 2>&1 || true; echo "$(now) - $t0" | bc; }
echo "run  export  po-export  po-import   (seconds)"
for i in $(seq "$runs"); do
  e=$(took "$cli" export "$file" "$tmp/list.txt" --encoding UTF-8)
  x=$(took "$cli" po export "$file" -o "$tmp/out.po")
  m=$(took "$cli" po import "$file" "$tmp/same.po" -o "$tmp/back.eex")
  printf '%3d  %s  %s  %s\n' "$i" "$e" "$x" "$m"
done
