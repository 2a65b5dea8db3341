#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks its fields and lintian's verdict, and
# runs the game unpacked from it.
#   PackageTest.sh CPACK BUILD_DIR VERSION
set -euo pipefail
source "${BASH_SOURCE%/*}/Common.sh"
cpack="$1" build="$2" version="$3"
need dpkg-deb dpkg-shlibdeps lintian

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1 || {
    cat "$tmp/cpack.log" >&2
    fail "cpack failed"
}
deb=("$tmp"/out/*.deb)
[[ -f "${deb[0]}" ]] || fail "cpack made no .deb"

field() { dpkg-deb -f "${deb[0]}" "$1"; }
[[ "$(field Package)" == moodweek ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == "$version" ]] || fail "Version: $(field Version), not $version"
[[ "$(field Section)" == games ]] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: '$(field Maintainer)'"
for dependency in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libpangocairo-1.0-0 libstdc++6 fonts-wqy-microhei; do
    [[ "$(field Depends)" == *"$dependency"* ]] || fail "Depends lacks $dependency: $(field Depends)"
done

lintian --fail-on error "${deb[0]}" >"$tmp/lintian.log" 2>/dev/null || { cat "$tmp/lintian.log" >&2; fail "lintian"; }

dpkg-deb -x "${deb[0]}" "$tmp/root"
check_binary "$tmp/root/usr/games/moodweek" "$version"
echo "packaged, checked and run from $(basename "${deb[0]}")"
