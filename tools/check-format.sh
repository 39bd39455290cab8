#!/usr/bin/env bash
# Checks the C++ files a change touches against .clang-format (the rest of the tree is left as it
# is, to be formatted when it is next touched). The change is what differs from the merge base with
# main (or origin/main), uncommitted edits and new files included; in CI (CI=true), or where there
# is no main branch, it is the last commit.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

main=""
for ref in main origin/main; do
  if git rev-parse --verify -q "$ref" >/dev/null; then main=$ref; break; fi
done
if [ "${CI:-}" != "true" ] && [ -n "$main" ]; then
  base=$(git merge-base HEAD "$main")
elif git rev-parse --verify -q HEAD~ >/dev/null; then
  base=HEAD~
else
  echo "no earlier commit to compare with (a shallow clone of one commit?): formatting not checked"
  exit 0
fi

mapfile -t files < <({
  git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.h'
  git ls-files --others --exclude-standard -- '*.cpp' '*.h'
} | sort -u)
if [ ${#files[@]} -eq 0 ]; then
  echo "no changed C++ files"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "format the files above with: clang-format -i FILE (settings in .clang-format)" >&2
  exit 1
fi
echo "${#files[@]} changed C++ files formatted as .clang-format asks"
