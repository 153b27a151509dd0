#!/usr/bin/env bash
# Builds the benchmark program (installing Google Benchmark when missing)
# and runs it offscreen; extra arguments go to it (e.g. --benchmark_filter=Goal).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null
if ! dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed"; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq libbenchmark-dev
fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTF_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target tallyforge_bench
QT_QPA_PLATFORM=offscreen exec build-bench/bench/tallyforge_bench --benchmark_counters_tabular=true "$@"
