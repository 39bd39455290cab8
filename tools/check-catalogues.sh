#!/usr/bin/env bash
# Checks the translation catalogues with GNU gettext's own tools: each .po must compile with every
# check msgfmt knows (header, placeholders of python-brace-format entries, ...) and must translate
# every entry of the template.
set -euo pipefail
dir=${1:-"$(dirname "${BASH_SOURCE[0]}")/../data/locale"}
template="$dir/reedwater.pot"
[ -f "$template" ] || { echo "no template $template" >&2; exit 1; }
shopt -s nullglob
catalogues=("$dir"/*.po)
[ ${#catalogues[@]} -gt 0 ] || { echo "no catalogues in $dir" >&2; exit 1; }
for po in "${catalogues[@]}"; do
  msgfmt --check --statistics -o /dev/null "$po"
  msgcmp "$po" "$template"
done
