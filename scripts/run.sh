#!/usr/bin/env bash
# Builds the program alone (not its tests) and starts it in the current
# working folder, which holds its data folder.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh" tallyforge
exec "$here/build/tallyforge" "$@"
