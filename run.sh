#!/usr/bin/env bash
# Installs what is missing, builds, and starts Orvel: the GUI where there is a display,
# orvel-console otherwise. Arguments are passed to the program.
source "$(dirname "${BASH_SOURCE[0]}")/tools/setup.sh"
orvel_install_deps
# Only the programs it may start: the tests are built by ./test.sh.
orvel_build orvel orvel-console tembrix
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$BUILD_DIR/orvel" ]; then
  exec "$BUILD_DIR/orvel" "$@"
elif [ -x "$BUILD_DIR/orvel-console" ]; then
  exec "$BUILD_DIR/orvel-console" "$@"
else
  echo "Orvel is built in $BUILD_DIR; no front end exists yet to start."
fi
