#!/usr/bin/env bash
# The commands printed for a machine without a display work from any folder and whatever
# display platform the caller's environment names: the program starts in the virtual display,
# a picture of it shows its window, and Ctrl+C (SIGINT to the command's process group) ends
# the program and the display.
#   virtual-display-test.sh SCRIPT PROGRAM
set -euo pipefail
script=$1 program=$2

home=$(mktemp -d)
job=
cleanup() {
  [ -n "$job" ] && kill -KILL -- "-$job" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

text=$(cd / && HOME=$home "$script" "$program")
echo "$text"
start=$(grep -m1 'xvfb-run' <<<"$text") || fail "no start command"
picture=$(grep -m1 ' import ' <<<"$text") || fail "no picture command"
grep -q 'Ctrl+C' <<<"$text" || fail "nothing says how to stop it"
display=$(sed -n 's/.*DISPLAY=\(:[0-9]*\).*/\1/p' <<<"$picture")

# Each command from a folder of its own, as a user in another terminal would.
mkdir "$home/a" "$home/b"
set -m # the started command gets its own process group, as a terminal's foreground job does
(cd "$home/a" && export HOME=$home TRUMVALE_PROFILE=$home/KR.ini XDG_RUNTIME_DIR=$home \
   QT_QPA_PLATFORM=offscreen && eval "$start") &
job=$!
set +m

# The window is up once the picture holds more than the black of an empty screen.
shown=
for _ in $(seq 300); do
  if (cd "$home/b" && export HOME=$home && eval "$picture") 2>/dev/null &&
     [ "$(identify -format '%k' "$home/b/trumvale.png" 2>/dev/null || echo 0)" -gt 1 ]; then
    shown=1
    break
  fi
  kill -0 "$job" 2>/dev/null || fail "the program ended by itself"
  sleep 0.2
done
[ -n "$shown" ] || fail "no window in the picture"

kill -INT -- "-$job" # Ctrl+C
# Ends as soon as the command has; a machine busy with other work gets a minute.
for _ in $(seq 600); do
  kill -0 -- "-$job" 2>/dev/null || break
  sleep 0.1
done
kill -0 -- "-$job" 2>/dev/null && fail "still running a minute after Ctrl+C"
job=
if [ -e "/tmp/.X${display#:}-lock" ]; then fail "the display $display is still there"; fi
