#!/usr/bin/env bash
# Builds the fuzz target with clang and runs it for the given seconds (60 by
# default) over a corpus in build-fuzz/corpus; findings land in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null
command -v clang++ >/dev/null || { echo "clang++ is needed: apt-get install clang" >&2; exit 1; }
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DTF_FUZZ=ON -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target data_files_fuzz
mkdir -p build-fuzz/corpus
cd build-fuzz
./fuzz/data_files_fuzz -max_total_time="${1:-60}" -max_len=4096 -timeout=10 corpus
