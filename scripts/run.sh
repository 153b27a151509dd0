#!/usr/bin/env bash
# Builds Tally Forge and starts it in the current working folder, which
# holds its data folder.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
exec "$here/build/tallyforge" "$@"
