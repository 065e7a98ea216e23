#!/usr/bin/env bash
# How much an idle program works: starts it under a virtual screen of its own, lets it settle,
# and prints its CPU time and the times it woke (voluntary context switches) over a few idle
# seconds, without a session bus and then with one and the accessibility bus started.
# Usage: tools/idle-cpu.sh [PROGRAM] [SECONDS]   (default: build/test/demo/wydemo, 5)
set -euo pipefail
if [[ "${1:-}" == -h || "${1:-}" == --help ]]; then
    sed -n '2,5p' "$0" | sed 's/^# \{0,1\}//'
    exit 0
fi
program=$(realpath "${1:-build/test/demo/wydemo}")
seconds=${2:-5}
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session "$launcher"; do
    command -v "$tool" >/dev/null || { echo "idle-cpu: needs $tool" >&2; exit 1; }
done

# One run: prints "cpu MS ms, wakeups N, threads N" for the program over the idle seconds.
measure() {
    local pid ticks0 ticks1 switches0 switches1
    WY_BACKEND=sdl2 "$program" >/dev/null 2>&1 &
    pid=$!
    sleep 2
    ticks0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    switches0=$(awk '/^voluntary_ctxt_switches/ {s += $2} END {print s}' /proc/"$pid"/task/*/status)
    sleep "$seconds"
    ticks1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    switches1=$(awk '/^voluntary_ctxt_switches/ {s += $2} END {print s}' /proc/"$pid"/task/*/status)
    echo "cpu $(( (ticks1 - ticks0) * 1000 / $(getconf CLK_TCK) )) ms, wakeups $((switches1 - switches0)), threads $(ls "/proc/$pid/task" | wc -l)"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
export -f measure
export program seconds launcher

# Xvfb picks a free display and writes its number.
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
read -r display <&3
export DISPLAY=":$display"
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

echo "over $seconds s idle:"
echo "  no session bus:       $(env -u DBUS_SESSION_BUS_ADDRESS bash -c measure)"
echo "  accessibility bus:    $(dbus-run-session -- bash -c '"$launcher" --launch-immediately >/dev/null 2>&1 & sleep 0.5; measure; kill %1' 2>/dev/null)"
