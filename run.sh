#!/usr/bin/env bash
# Builds the release configuration and starts the demonstration program; while that program
# does not exist yet, renders a sample picture of the canvas instead. Arguments go to the program.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

tools/install-deps.sh --for run

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWY_TESTS=OFF -DWY_BENCH=OFF >/dev/null
if ninja -C "$build" -t targets all 2>/dev/null | grep -q '^wydemo:'; then
    cmake --build "$build" --target wydemo -j "$(nproc)"
    exec "$build/demo/wydemo" "$@"
fi

cmake --build "$build" --target canvas_sample -j "$(nproc)"
exec "$build/tools/canvas_sample" "$@"
