#!/usr/bin/env bash
# Installs what is missing, builds Kivo Redu and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

install_packages "${APP_PACKAGES[@]}"
cmake --preset default --log-level WARNING
cmake --build --preset default --target kivo
exec build/kivo
