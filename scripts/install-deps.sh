#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the fonts and the Debian
# package (cpack -G DEB: dpkg-shlibdeps and file) need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libfontconfig-dev libfreetype-dev libharfbuzz-dev
  libjpeg-dev libpng-dev nlohmann-json3-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  qpdf poppler-utils
  # The C library's locale sources: a test makes a German locale of them.
  locales
  mount
  dpkg-dev file
)
# Installed without their recommended packages (Qt recommends a desktop's worth).
lean_packages=(
  qt6-base-dev
  # Qt's own texts in Japanese.
  qt6-translations-l10n
  # clang with its runtime libraries (libFuzzer, the sanitizers) builds the
  # fuzz targets.
  clang libclang-rt-14-dev
  # A private X display with a window manager for the tests of window placement.
  xvfb openbox
)
missing() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
mapfile -t missing_packages < <(missing "${packages[@]}")
mapfile -t missing_lean < <(missing "${lean_packages[@]}")
[ ${#missing_packages[@]} -eq 0 ] && [ ${#missing_lean[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
if [ ${#missing_packages[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing_packages[@]}"
fi
if [ ${#missing_lean[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing_lean[@]}"
fi
