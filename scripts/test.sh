#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# With --strict: warnings are errors, the format is checked, and the tests run under ASan and UBSan too.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh test

presets=(release)
warnings_are_errors=OFF
if [[ ${1:-} == --strict ]]; then
    presets+=(sanitize)
    warnings_are_errors=ON
    find src tools tests bench -name '*.[ch]pp' -print0 | xargs -0 clang-format --dry-run --Werror
fi

for preset in "${presets[@]}"; do
    cmake --preset "$preset" --log-level=WARNING -DMOSSBAY_WERROR=$warnings_are_errors
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
