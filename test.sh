#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. The tests of the GUI need an X server:
# without a display they run under one of Xvfb's.
source "$(dirname "${BASH_SOURCE[0]}")/tools/setup.sh"
orvel_install_deps
orvel_build
cd "$BUILD_DIR"
orvel_with_display ctest --output-on-failure -j "${ORVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}" --timeout 600
