#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need; does nothing when
# they are all there already. `install-deps.sh tools` adds the developers' tools that only
# `make coverage` and `make mutants` use, so CI never installs them.
set -euo pipefail

packages=(
  build-essential cmake make git
  clang libclang-rt-14-dev
  qt6-base-dev libqt6printsupport6 libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation
  desktop-file-utils xdg-utils
  poppler-utils
)
if [ "${1:-}" = tools ]; then
  packages+=(gcovr python3 ninja-build lld)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
