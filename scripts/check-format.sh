#!/usr/bin/env bash
# Fails when a C++ file in src/, tests/, bench/ or fuzz/ differs from what clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
mapfile -d '' files < <(find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
clang-format --dry-run -Werror "${files[@]}"
echo "clang-format: ${#files[@]} files formatted"
