#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
zainstaluj_brakujace "${DORVASK_PACKAGES[@]}"
# An optimised build of its own (build-run), apart from the test builds of
# test.sh, so that switching between the two rebuilds nothing; a first
# configure picks the type, later runs keep the folder's type.
if [ -f build-run/CMakeCache.txt ]; then cmake -S . -B build-run; else cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo; fi
cmake --build build-run -j"$(nproc)" --target dorvask
exec ./build-run/dorvask "$@"
