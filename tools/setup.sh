# Shared by run.sh and test.sh: installs the Debian packages of deps.txt that are missing,
# then configures and builds the tree in build/. Sourced, not run.
set -euo pipefail
ORVEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${ORVEL_BUILD_DIR:-$ORVEL_ROOT/build}"

orvel_install_deps() {
  local missing=()
  local pkg
  while read -r pkg; do
    pkg="${pkg%%#*}"; pkg="$(echo "$pkg" | tr -d '[:space:]')"
    [ -z "$pkg" ] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done < "$ORVEL_ROOT/deps.txt"
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

orvel_build() {
  local jobs
  jobs="${ORVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}"
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S "$ORVEL_ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$BUILD_DIR" -j "$jobs"
}
