#!/bin/bash
# Whole-process timings of vantro-export beside the ImageMagick recipe, in one
# hyperfine run each (alternating, medians): one button, and a batch of 100.
# Beside one button, the floor: a bare Qt program that makes one line edit with a text.
#   bench/export_vs_imagemagick.sh [build/bin/vantro-export]
# Installs nothing: hyperfine and /usr/bin/convert must be present.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exporter=$(realpath "${1:-$here/../build/bin/vantro-export}")
floor=$(dirname "$exporter")/bench_qt_floor
for tool in hyperfine /usr/bin/convert /usr/bin/python3 "$exporter" "$floor"; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"/one "$work"/recipe-one "$work"/batch "$work"/recipe-batch
seq -f 'Button%g' 1 100 > "$work/captions.txt"

hyperfine --warmup 2 --runs "${RUNS_ONE:-20}" --export-json "$work/one.json" \
    -n vantro-export "'$exporter' --look Windows --caption Start --out '$work/one'" \
    -n imagemagick "'$here/imagemagick_recipe.sh' '$work/recipe-one' BTN Start" \
    -n qt-floor "'$floor'"
hyperfine --warmup 1 --runs "${RUNS_BATCH:-3}" --export-json "$work/batch.json" \
    -n vantro-export "'$exporter' --look Windows --captions '$work/captions.txt' --out '$work/batch' --overwrite" \
    -n imagemagick "'$here/imagemagick_recipe.sh' --batch '$work/captions.txt' '$work/recipe-batch'"

/usr/bin/python3 - "$work/one.json" "$work/batch.json" <<'PY'
import json, sys
def medians(path):
    return {r["command"]: r["median"] for r in json.load(open(path))["results"]}
one, batch = medians(sys.argv[1]), medians(sys.argv[2])
print(f"one button: vantro-export {one['vantro-export']*1000:.1f} ms, recipe {one['imagemagick']*1000:.1f} ms, "
      f"ratio {one['vantro-export']/one['imagemagick']:.2f}x (target at most 0.5x)")
print(f"floor: a bare Qt program with one line edit {one['qt-floor']*1000:.1f} ms, "
      f"{one['qt-floor']/one['imagemagick']:.2f}x the recipe")
per_tool, per_recipe = batch["vantro-export"] / 100, batch["imagemagick"] / 100
print(f"100 buttons: vantro-export {per_tool*1000:.2f} ms per button, recipe {per_recipe*1000:.1f} ms per button, "
      f"{per_recipe/per_tool:.1f}x faster (target at least 20x)")
PY
