#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
zainstaluj_brakujace "${DORVASK_PACKAGES[@]}"
# A first configure picks an optimised build; later runs keep the folder's type.
if [ -f build/CMakeCache.txt ]; then cmake -S . -B build; else cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo; fi
cmake --build build -j"$(nproc)" --target dorvask
exec ./build/dorvask "$@"
