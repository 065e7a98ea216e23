#!/usr/bin/env bash
# Installs the Debian packages of tools/debian-packages.txt that are missing.
# Usage: tools/install-deps.sh [--for run|test]   (default: test, which is everything)
set -euo pipefail

usage() {
    echo "usage: $0 [--for run|test]"
    echo "Installs the Debian packages that running (run) or building and testing (test) needs."
}
for arg in "$@"; do
    if [[ "$arg" == -h || "$arg" == --help ]]; then
        usage
        exit 0
    fi
done

purpose=test
while [[ $# -gt 0 ]]; do
    case "$1" in
        --for)
            purpose="${2:-}"
            shift 2 || { echo "install-deps: --for needs run or test" >&2; usage >&2; exit 2; }
            ;;
        --for=*) purpose="${1#--for=}"; shift ;;
        *) echo "install-deps: unknown argument '$1'" >&2; usage >&2; exit 2 ;;
    esac
done
if [[ "$purpose" != run && "$purpose" != test ]]; then
    echo "install-deps: --for takes run or test, not '$purpose'" >&2
    usage >&2
    exit 2
fi

list="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/debian-packages.txt"
wanted=()
while read -r name uses _; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    if [[ ",$uses," == *",$purpose,"* ]]; then
        wanted+=("$name")
    fi
done < "$list"

missing=()
for pkg in "${wanted[@]}"; do
    status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$pkg")
    fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

if [[ "$(id -u)" -ne 0 ]]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "    sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
