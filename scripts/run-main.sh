#!/usr/bin/env bash
# The main job: installs what is missing, builds what the job needs (the simulated host dirohost and
# the host-26 plug-in bundle; no tests, no benchmarks) in build/main-build, and runs the sample
# session host/samples/session.dhs: the plug-in prepares the A3 sticker sheet
# host/samples/sticker-sheet.json for a cutting table. It writes to build/main-job/:
#   before.svg, after.svg    the sheet as the designer delivered it and as the plug-in left it
#   result.json              the prepared document (dirohost's JSON)
#   palette-*.png            the line-type palette, light and dark
#   *-dialog-*.png,          the register-marks and preferences dialogs and the legal notices,
#   legal-notices-*.png      light and dark
#   session.txt, host.log    what the session printed, and the host's log of every event
#   errors.txt               only when the session failed: what went wrong
# and ends with a short summary. Exit status: dirohost's (0 when every step and check held).
#   scripts/run-main.sh [--refresh-docs]
# With --refresh-docs a successful run also copies the before/after pictures and the palette's light
# and dark pictures into docs/, where the README shows them.
# FYRNEL_JOBS=N limits the build to N parallel jobs (default: the number of processors).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
refresh_docs=0
for arg in "$@"; do
  case "$arg" in
    --refresh-docs) refresh_docs=1 ;;
    *) echo "usage: scripts/run-main.sh [--refresh-docs]" >&2; exit 2 ;;
  esac
done
"$top/scripts/install-deps.sh"

build="$top/build/main-build"
out="$top/build/main-job"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DFYRNEL_HOST_VERSIONS=26 -DFYRNEL_TESTS=OFF -DFYRNEL_BENCH=OFF -DFYRNEL_FUZZ=OFF
cmake --build "$build" --parallel "${FYRNEL_JOBS:-$(nproc)}" --target dirohost fyrnel_bundle_AI26

# A fresh output folder; scratch preferences and line-type presets, so that the job starts as on a
# new machine every time.
rm -rf "$out"
mkdir -p "$out/scratch/shared-data"
cd "$top"
status=0
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/host/dirohost" \
  --host-version 26 \
  --plugin "$build/bundles/26/fyrnel.aip" \
  --prefs "$out/scratch/prefs.json" \
  --shared-data "$out/scratch/shared-data" \
  --log "$out/host.log" \
  --script "$top/host/samples/session.dhs" >"$out/session.txt" 2>"$out/errors.txt" || status=$?
rm -rf "$out/scratch"
if [ "$status" -eq 0 ]; then rm -f "$out/errors.txt"; fi

echo
echo "=== fyrnel main job: summary ==="
cat "$out/session.txt"
if [ "$status" -ne 0 ]; then
  echo "The session failed (dirohost exit status $status):"
  grep '^dirohost' "$out/errors.txt" || cat "$out/errors.txt"
fi
echo "Files written to build/main-job/:"
for f in "$out"/*; do
  [ -f "$f" ] || continue
  printf '  %-28s %8s bytes\n' "$(basename "$f")" "$(stat -c %s "$f")"
done
if [ "$status" -eq 0 ] && [ "$refresh_docs" -eq 1 ]; then
  mkdir -p "$top/docs"
  cp "$out/before.svg" "$top/docs/main-job-before.svg"
  cp "$out/after.svg" "$top/docs/main-job-after.svg"
  cp "$out/palette-selection-light.png" "$top/docs/palette-light.png"
  cp "$out/palette-dark.png" "$top/docs/palette-dark.png"
  echo "Refreshed docs/main-job-before.svg, docs/main-job-after.svg, docs/palette-light.png, docs/palette-dark.png."
fi
exit "$status"
