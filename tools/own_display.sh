#!/usr/bin/env bash
# Runs a command under an X server of its own (Xvfb), so that the windows of one GUI test never
# cover those of another running beside it: a window test reads its window's pixels back from the
# server, and the pointer and the clipboard belong to one server too. ctest runs each GUI test
# through this script. Without Xvfb the command runs on the display it was given.
set -u
if ! command -v Xvfb > /dev/null; then exec "$@"; fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/orvel-display.XXXXXX")
mkfifo "$dir/number"
# -displayfd makes the server choose a free display number and write it once it accepts clients.
# The server's own output goes to its log, not to the test's: a server that outlived the test
# would otherwise keep the test's output open, and ctest waits for that to close.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$dir/number" > "$dir/server.log" 2>&1 &
server=$!
number=
read -r number < "$dir/number" || true
if [ -z "$number" ]; then
  echo "own_display.sh: Xvfb did not start:" >&2
  cat "$dir/server.log" >&2
  rm -rf "$dir"
  exit 1
fi

status=0
DISPLAY=":$number" "$@" || status=$?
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
