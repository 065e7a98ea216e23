#!/usr/bin/env bash
# Builds the release configuration and starts the demonstration program in a desktop window.
# Arguments go to the program.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

tools/install-deps.sh --for run

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWY_TESTS=OFF -DWY_BENCH=OFF >/dev/null
cmake --build "$build" --target wydemo -j "$(nproc)"
# The demonstration is a desktop window; off-screen it would only wait for input that never
# comes.
backend="${WY_BACKEND:-}"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${backend,,}" != headless ]; then
    echo "run.sh: no display to open the demonstration's window on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "Start it from a desktop session, or under a virtual screen:" >&2
    echo "    xvfb-run -s '-screen 0 1024x768x24' $build/demo/wydemo" >&2
    echo "Pictures of its four pages are in docs/demo-page-0.png ... docs/demo-page-3.png." >&2
    exit 1
fi
exec "$build/demo/wydemo" "$@"
