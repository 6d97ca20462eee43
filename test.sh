#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. The tests of the GUI need an X server:
# without a display they run under one of Xvfb's.
source "$(dirname "${BASH_SOURCE[0]}")/tools/setup.sh"
orvel_install_deps
orvel_build
cd "$BUILD_DIR"
run_tests=(ctest --output-on-failure -j "${ORVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}" --timeout 600)
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${run_tests[@]}"
else
  "${run_tests[@]}"
fi
