#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

install_packages "${APP_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset default --log-level WARNING
cmake --build --preset default
ctest --preset default --parallel "$(nproc)"
