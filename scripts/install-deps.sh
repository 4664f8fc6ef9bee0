#!/bin/bash
# Installs the Debian packages the build needs, and only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config make
  qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-odbc
  libgsf-1-dev libpugixml-dev
  unixodbc odbcinst tdsodbc libshp-dev mdbtools-dev libfreexl-dev
  libsqliteodbc postgresql python3-dbfread gnumeric
  libxlsxwriter-dev libzip-dev libwps-dev librevenge-dev
  python3-openpyxl libwps-tools libxml2-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fonts-dejavu-core xvfb xauth
  locales libxml2-utils python3 poppler-utils
  iproute2 util-linux
  libcurl4-openssl-dev libgmime-3.0-dev python3-aiosmtpd dovecot-imapd openssl
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$package")
  fi
done

if (( ${#missing[@]} == 0 )); then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
  SUDO=sudo
else
  SUDO=
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
