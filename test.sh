#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. The tests of the GUI need an X server:
# without a display they run under one of Xvfb's.
source "$(dirname "${BASH_SOURCE[0]}")/tools/setup.sh"
orvel_install_deps
orvel_build
cd "$BUILD_DIR"
rm -rf test-results
status=0
orvel_with_display ctest --output-on-failure -j "${ORVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}" --timeout 600 || status=$?
# ctest counts a shard of a test program as one test: the shards' reports count their own.
python3 "$ORVEL_ROOT/tools/count_shard_tests.py" test-results || true
exit "$status"
