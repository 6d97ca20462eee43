# Shared by run.sh, test.sh and the tools: installs the Debian packages of deps.txt that are missing,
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

# Configures build/ on first use and builds the targets named, or everything (the tests too)
# when none is named.
orvel_build() {
  local jobs
  jobs="${ORVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}"
  # Sources are compiled in batches (ORVEL_UNITY_BUILD), with line tables for debug information
  # (-g1: backtraces and profiles keep their file names and lines; a debugger wanting variables is
  # pointed at a build of its own): a cold build on two cores fits in a quarter of the time. The
  # tests run as a few processes a test program (ORVEL_TEST_SHARDS), not one a test.
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S "$ORVEL_ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DORVEL_UNITY_BUILD=ON \
          -DORVEL_TEST_SHARDS=ON
  fi
  local targets=()
  local target
  for target in "$@"; do targets+=(--target "$target"); done
  cmake --build "$BUILD_DIR" -j "$jobs" "${targets[@]}"
}

# Runs a command with a display: under Xvfb where there is none. Xvfb starts over each time its
# last client leaves, and a client that connects while it does is refused ("cannot open display");
# with tests run in parallel the server is often without clients for a moment, so it keeps going.
orvel_with_display() {
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run > /dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
  else
    "$@"
  fi
}
