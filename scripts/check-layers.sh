#!/usr/bin/env bash
# Fails when a layer includes one that stands on it, or when a drawing library is seen outside engine/desktop.
set -u
cd "$(dirname "$0")/../src"

forbid() { [ -d "$1" ] && grep -rnE "#include \"($2)/" "$1"; }

crossings=$(
    forbid engine 'framework|services|game|ui|app|local-services'
    forbid framework 'services|game|ui|app|local-services'
    forbid local-services 'services|game|ui|app'
    forbid services 'game|ui|app|local-services'
    forbid game 'ui|app|local-services'
    forbid ui 'app|local-services'
    grep -rnE '#include <(SDL|cairo|pango|librsvg)' . | grep -v '^\./engine/desktop/'
)
[ -z "$crossings" ] && exit 0
printf 'These includes cross the layers:\n%s\n' "$crossings" >&2
exit 1
