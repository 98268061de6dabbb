#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the main job: the simulated host (host 26)
# with the plug-in bundle loads the sample document, runs the sample session on it and writes the
# result as JSON and SVG (build/main-job/result.json, result.svg), printing what happened.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build="$top/build"
"$top/scripts/build.sh" "$build"
out="$build/main-job"
mkdir -p "$out/shared-data"
cd "$top"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/host/dirohost" \
  --host-version 26 \
  --plugin "$build/bundles/26/fyrnel.aip" \
  --prefs "$out/prefs.json" \
  --shared-data "$out/shared-data" \
  --log "$out/host.log" \
  --script "$top/host/samples/session.dhs"
echo "--- host log ($out/host.log) ---"
cat "$out/host.log"
