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

# A PDF printer for the printing tests: starts cupsd when it is not running
# and adds the cups-pdf queue DorvaskPDF, every wait bounded. On success the
# tests learn the queue and the folder where cups-pdf leaves the files of
# this user; otherwise they skip the real-printer test and say why.
uruchom_drukarke_pdf() {
  command -v lpstat >/dev/null 2>&1 || { echo "No CUPS client: the real-printer test is skipped"; return 0; }
  if ! timeout 5 lpstat -r 2>/dev/null | grep -q "is running"; then
    local cupsd
    cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
    [ -x "$cupsd" ] && timeout 10 "$cupsd" >/dev/null 2>&1
    local i
    for i in $(seq 1 20); do
      timeout 5 lpstat -r 2>/dev/null | grep -q "is running" && break
      sleep 0.5
    done
  fi
  if ! timeout 5 lpstat -r 2>/dev/null | grep -q "is running"; then
    echo "cupsd could not be started: the real-printer test is skipped"
    return 0
  fi
  local ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  if ! timeout 5 lpstat -p DorvaskPDF >/dev/null 2>&1; then
    if [ ! -f "$ppd" ] || ! timeout 20 lpadmin -p DorvaskPDF -E -v cups-pdf:/ -P "$ppd" >/dev/null 2>&1; then
      echo "The cups-pdf queue could not be added: the real-printer test is skipped"
      return 0
    fi
  fi
  timeout 10 cupsenable DorvaskPDF >/dev/null 2>&1
  timeout 10 cupsaccept DorvaskPDF >/dev/null 2>&1
  local dom
  dom=$(getent passwd "$(id -un)" | cut -d: -f6)
  export DORVASK_CUPS_PDF_QUEUE=DorvaskPDF
  export DORVASK_CUPS_PDF_DIR="${dom:-$HOME}/PDF"
  echo "PDF printer DorvaskPDF ready; its files go to $DORVASK_CUPS_PDF_DIR"
}
