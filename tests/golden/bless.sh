#!/usr/bin/env bash
# Re-creates the expected files of the golden test from the programs of a build:
#   tests/golden/bless.sh [build-directory]     (default: build)
# Run it only for a deliberate change of a report, and name that change in the
# commit that carries the new expected files.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-build}"
python3 "$here/make_cases.py" golden "$here/cases"
cmake --build "$build" --target golden_tests -j8
rm -rf "$here/expected"
"$build/tests/golden/golden_tests" --bless --gtest_brief=1
git -C "$here" status --short -- cases expected
