#!/usr/bin/env bash
# Runs the details program as the README's demo: for now it shows the usage line.
set -euo pipefail
build=${1:-build}
"$build/bin/details"
