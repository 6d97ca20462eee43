#!/usr/bin/env bash
# Runs a command under an X server of its own (Xvfb), so that the windows of one GUI test never
# cover those of another running beside it: a window test reads its window's pixels back from the
# server, and the pointer and the clipboard belong to one server too. ctest runs each GUI test
# through this script. Without Xvfb the command runs on the display it was given.
#
# With ORVEL_WINDOW_MANAGER=openbox the server gets a window manager too, as a user's desktop has
# one: it reparents, places and decorates the windows and answers their size requests itself, so
# a window that paints only on a bare server shows it. The command starts once openbox runs.
set -u
if ! command -v Xvfb > /dev/null; then exec "$@"; fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/orvel-display.XXXXXX")
mkfifo "$dir/number"
# -displayfd makes the server choose a free display number and write it once it accepts clients.
# The server's own output goes to its log, not to the test's: a server that outlived the test
# would otherwise keep the test's output open, and ctest waits for that to close.
# Without auto-repeat (-r): a test's key held down while the program is slow to take its press (a
# sanitizer's run) would otherwise repeat until its release, as if the user held it down.
# ORVEL_SCREEN gives another screen (width x height x depth): a test at GDK_SCALE=2 takes a screen
# twice as wide and tall, as a high-resolution monitor has.
Xvfb -displayfd 3 -screen 0 "${ORVEL_SCREEN:-1280x1024x24}" -nolisten tcp -noreset -r 3> "$dir/number" > "$dir/server.log" 2>&1 &
server=$!
number=
read -r number < "$dir/number" || true
if [ -z "$number" ]; then
  echo "own_display.sh: Xvfb did not start:" >&2
  cat "$dir/server.log" >&2
  rm -rf "$dir"
  exit 1
fi

manager=
case "${ORVEL_WINDOW_MANAGER:-}" in
  "") ;;
  openbox)
    if ! command -v openbox > /dev/null; then
      echo "own_display.sh: ORVEL_WINDOW_MANAGER=openbox, but openbox is not installed (deps.txt)" >&2
      kill "$server" 2> /dev/null; wait "$server" 2> /dev/null; rm -rf "$dir"
      exit 1
    fi
    # Its own empty configuration folder: no user's openbox settings or autostart take part.
    # Openbox runs its start-up command once it manages the screen. It runs as on a user's
    # desktop, without what a sanitizer's run sets for the programs it checks: with GLib's slices
    # turned into single allocations (G_SLICE=always-malloc) openbox 3.6 ends by a fault of its
    # own within seconds of the first handle box torn off, and no window closes any more.
    env -u G_SLICE -u ASAN_OPTIONS -u LSAN_OPTIONS -u UBSAN_OPTIONS -u TSAN_OPTIONS \
    XDG_CONFIG_HOME="$dir/config" DISPLAY=":$number" openbox --sm-disable --startup "touch $dir/managing" \
      > "$dir/manager.log" 2>&1 &
    manager=$!
    for _ in $(seq 100); do
      [ -e "$dir/managing" ] && break
      kill -0 "$manager" 2> /dev/null || break
      sleep 0.1
    done
    if [ ! -e "$dir/managing" ]; then
      echo "own_display.sh: openbox did not start:" >&2
      cat "$dir/manager.log" >&2
      kill "$manager" "$server" 2> /dev/null; wait 2> /dev/null; rm -rf "$dir"
      exit 1
    fi
    ;;
  *)
    echo "own_display.sh: unknown ORVEL_WINDOW_MANAGER '$ORVEL_WINDOW_MANAGER' (openbox or empty)" >&2
    kill "$server" 2> /dev/null; wait "$server" 2> /dev/null; rm -rf "$dir"
    exit 1
    ;;
esac

status=0
DISPLAY=":$number" "$@" || status=$?
if [ -n "$manager" ]; then
  # A manager that ended meanwhile left the test without one: no window closed or moved as the
  # test asked, and its verdict says nothing of a desktop's.
  if ! kill -0 "$manager" 2> /dev/null; then
    echo "own_display.sh: openbox ended while the test ran:" >&2
    tail -n 3 "$dir/manager.log" >&2
    if [ "$status" -eq 0 ]; then status=1; fi
  fi
  kill "$manager" 2> /dev/null
  wait "$manager" 2> /dev/null
fi
# The server is asked to end, and made to end if it has not within five seconds.
kill "$server" 2> /dev/null
for _ in $(seq 50); do
  kill -0 "$server" 2> /dev/null || break
  sleep 0.1
done
kill -KILL "$server" 2> /dev/null
wait "$server" 2> /dev/null
rm -rf "$dir"
exit "$status"
