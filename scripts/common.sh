# Shared by run.sh and test.sh: installs what is missing on Debian 12.
# shellcheck shell=bash

DORVASK_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev
                  libbenchmark-dev clang libclang-rt-14-dev fonts-dejavu-core
                  qt6-translations-l10n fonts-liberation2 cups printer-driver-cups-pdf
                  poppler-utils libxlsxwriter-dev libminizip-dev dbus unzip)

zainstaluj_brakujace() {
  local brak=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || brak+=("$p")
  done
  [ ${#brak[@]} -eq 0 ] && return 0
  echo "Installing: ${brak[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${brak[@]}"
}
