#!/usr/bin/env bash
# Builds a libFuzzer harness with clang, ASan and UBSan and runs it.
#
#   fuzz/run.sh SECONDS [NAME] [LIBFUZZER-ARGS...]
#
# NAME (default: load) picks fuzz/fuzz_NAME.cpp; NAME chaos runs the window's
# chaos stream instead (tests/chaos), built whole with the same sanitizers. The harness is linked with
# every source of src/core, src/params and tests/support, built here with the
# same sanitizers into fuzz/out/. The working corpus is fuzz/corpus-work/NAME;
# it starts from the seeds that fuzz/seed_NAME.cpp writes (if that program
# exists), the files in fuzz/seeds/NAME/ and the regression inputs in
# fuzz/regressions/NAME/. Inputs that make the harness fail are written to
# fuzz/out/crashes/NAME/. Exit code: libFuzzer's (0 when nothing was found).
set -euo pipefail

if [ $# -lt 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz/run.sh SECONDS [NAME] [LIBFUZZER-ARGS...]" >&2
  exit 2
fi
SECONDS_TO_RUN=$1
NAME=${2:-load}
shift $(( $# >= 2 ? 2 : 1 ))

FUZZ_DIR=$(cd "$(dirname "$0")" && pwd)
ROOT=$(dirname "$FUZZ_DIR")
HARNESS=$FUZZ_DIR/fuzz_$NAME.cpp
if [ "$NAME" != chaos ] && [ ! -f "$HARNESS" ]; then
  echo "fuzz/run.sh: no harness $HARNESS" >&2
  exit 2
fi

CXX=${CXX_FUZZ:-clang++}
OUT=$FUZZ_DIR/out

# The window's chaos stream is no libFuzzer harness: the whole editor is built
# with the sanitizers by CMake, and quillmark-chaos runs seed after seed.
if [ "$NAME" = chaos ]; then
  BUILD=$OUT/chaos-build
  SANFLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$CXX" \
    -DCMAKE_CXX_FLAGS="$SANFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$SANFLAGS" -DQUILLMARK_BUILD_BENCH=OFF >/dev/null
  cmake --build "$BUILD" --target quillmark-chaos
  mkdir -p "$OUT"
  LOG=$OUT/chaos.log
  echo "fuzz: running quillmark-chaos for $SECONDS_TO_RUN s (log $LOG)"
  set +e
  # Qt's own objects live until exit on purpose; leaks are not what this looks for.
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$BUILD/bin/quillmark-chaos" --seconds "$SECONDS_TO_RUN" "$@" >"$LOG" 2>&1
  rc=$?
  set -e
  grep -v 'does not support' "$LOG" | tail -n 40
  if [ $rc -ne 0 ]; then
    seed=$(grep -o 'chaos: seed [0-9]*' "$LOG" | tail -n 1 | grep -o '[0-9]*$')
    echo "fuzz: chaos failed on seed $seed (exit $rc); replay it with: fuzz/run.sh 0 chaos --seed $seed"
  fi
  exit $rc
fi
OBJ=$OUT/obj
mkdir -p "$OBJ" "$OUT/crashes/$NAME"

read -r -a QT_FLAGS <<<"$(pkg-config --cflags Qt6Core)"
read -r -a QT_LIBS <<<"$(pkg-config --libs Qt6Core)"
MOC=$(pkg-config --variable=libexecdir Qt6Core 2>/dev/null || true)/moc
[ -x "$MOC" ] || MOC=/usr/lib/qt6/libexec/moc

SRC_DIRS=("$ROOT/src/core" "$ROOT/src/params" "$ROOT/tests/support")
EXTRA_LIBS=()
FUZZ_ARGS=()
# The PO reader is gettext's parser behind a layer of its own; the parser
# keeps a few hundred bytes of each file it reads, which is not ours to find
# (neither after each input nor when the run ends).
if [ "$NAME" = po ]; then
  SRC_DIRS+=("$ROOT/src/gettext")
  EXTRA_LIBS+=(-lgettextpo)
  FUZZ_ARGS+=(-detect_leaks=0)
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
fi
INCLUDES=()
for d in "${SRC_DIRS[@]}"; do INCLUDES+=("-I$d"); done
SAN=(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
CXXFLAGS=(-std=c++20 -O1 -g -fPIC -Wall -Wextra "${SAN[@]}" "${INCLUDES[@]}" "${QT_FLAGS[@]}")

# Newest header of our sources: a change there rebuilds every object.
newest_header=$(find "${SRC_DIRS[@]}" -name '*.h' -o -name '*.inc' 2>/dev/null | xargs -r ls -t | head -n1)

needs_build() {   # needs_build OBJECT SOURCE
  [ ! -f "$1" ] || [ "$2" -nt "$1" ] || { [ -n "$newest_header" ] && [ "$newest_header" -nt "$1" ]; } ||
    [ "$0" -nt "$1" ]
}

compile() {   # compile SOURCE OBJECT EXTRA-FLAGS...
  local src=$1 obj=$2
  shift 2
  if needs_build "$obj" "$src"; then
    echo "fuzz: compiling ${src#"$ROOT"/}"
    "$CXX" "${CXXFLAGS[@]}" "$@" -c "$src" -o "$obj"
  fi
}

# Library objects, instrumented for coverage but without libFuzzer's main.
LIB_OBJS=()
for d in "${SRC_DIRS[@]}"; do
  [ -d "$d" ] || continue
  tag=$(basename "$(dirname "$d")")_$(basename "$d")
  for src in "$d"/*.cpp; do
    [ -f "$src" ] || continue
    obj=$OBJ/${tag}_$(basename "${src%.cpp}").o
    compile "$src" "$obj" -fsanitize=fuzzer-no-link
    LIB_OBJS+=("$obj")
  done
  # Classes with Q_OBJECT need their moc output.
  for hdr in "$d"/*.h; do
    [ -f "$hdr" ] && grep -q 'Q_OBJECT' "$hdr" || continue
    mocsrc=$OBJ/moc_${tag}_$(basename "${hdr%.h}").cpp
    if [ ! -f "$mocsrc" ] || [ "$hdr" -nt "$mocsrc" ]; then
      "$MOC" "${INCLUDES[@]}" "$hdr" -o "$mocsrc"
    fi
    compile "$mocsrc" "${mocsrc%.cpp}.o" -fsanitize=fuzzer-no-link
    LIB_OBJS+=("${mocsrc%.cpp}.o")
  done
done

# The harness itself.
compile "$HARNESS" "$OBJ/fuzz_$NAME.o" -fsanitize=fuzzer-no-link
BIN=$OUT/fuzz_$NAME
echo "fuzz: linking $BIN"
"$CXX" "${SAN[@]}" -fsanitize=fuzzer "$OBJ/fuzz_$NAME.o" "${LIB_OBJS[@]}" "${QT_LIBS[@]}" "${EXTRA_LIBS[@]}" -o "$BIN"

# Seed corpus.
CORPUS=$FUZZ_DIR/corpus-work/$NAME
mkdir -p "$CORPUS"
SEEDER=$FUZZ_DIR/seed_$NAME.cpp
if [ -f "$SEEDER" ]; then
  compile "$SEEDER" "$OBJ/seed_$NAME.o"
  "$CXX" "${SAN[@]}" "$OBJ/seed_$NAME.o" "${LIB_OBJS[@]}" "${QT_LIBS[@]}" "${EXTRA_LIBS[@]}" -o "$OUT/seed_$NAME"
  "$OUT/seed_$NAME" "$CORPUS"
fi
for extra in "$FUZZ_DIR/seeds/$NAME" "$FUZZ_DIR/regressions/$NAME"; do
  if [ -d "$extra" ] && [ -n "$(ls -A "$extra")" ]; then
    cp -f "$extra"/* "$CORPUS"/
  fi
done

echo "fuzz: running $BIN for $SECONDS_TO_RUN s (corpus $CORPUS)"
exec "$BIN" -max_total_time="$SECONDS_TO_RUN" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$OUT/crashes/$NAME/" "${FUZZ_ARGS[@]}" "$@" "$CORPUS"
