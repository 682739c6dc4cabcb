#!/usr/bin/env bash
# The demo: a few cabinet formulas through the tool.
set -euo pipefail
tool=${1:?usage: demo.sh path/to/selfparam}
"$tool" --help
