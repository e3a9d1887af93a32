#!/usr/bin/env bash
# Runs clang-tidy over the app and its tools. Run ./test.sh first, to install and configure.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tools -name '*.cpp' -print0 | xargs -0 -n 1 -P "$(nproc)" clang-tidy --quiet -p build 2>&1 |
    { grep -v ' generated.$' || true; }
