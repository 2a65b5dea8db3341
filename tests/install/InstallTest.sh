#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and checks what a desktop reads from it: the
# menu entry, the metainfo, every icon size, the manual page, and the binary itself.
#   InstallTest.sh CMAKE BUILD_DIR APP_ID VERSION ICON_SIZE...
set -euo pipefail
source "${BASH_SOURCE%/*}/Common.sh"
cmake="$1" build="$2" id="$3" version="$4"
shift 4
need desktop-file-validate appstreamcli man

prefix="$tmp/prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log" >&2; fail "install failed"; }

entry="$prefix/share/applications/$id.desktop"
out="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate: $out"
[[ -z "$out" ]] || fail "desktop-file-validate: $out"
grep -qx "Icon=$id" "$entry" || fail "the menu entry does not name the icon $id"
grep -qx "Exec=moodweek" "$entry" || fail "the menu entry does not start moodweek"

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 || { cat "$tmp/appstream.log" >&2; fail "appstreamcli validate"; }
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"

for size in "$@"; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [[ -f "$icon" ]] || fail "no icon of $size pixels"
    [[ "$(png_size "$icon")" == "${size}x${size}" ]] || fail "$icon is $(png_size "$icon")"
done
svg="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
grep -q '<svg' "$svg" || fail "no scalable icon"

page="$prefix/share/man/man6/moodweek.6"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$tmp/man.txt" 2>"$tmp/man.err" || fail "man -l $page failed"
[[ ! -s "$tmp/man.err" ]] || fail "man -l warns: $(cat "$tmp/man.err")"
grep -q "moodweek $version" "$tmp/man.txt" || fail "the manual page does not show version $version"
options="$("$prefix/bin/moodweek" --help | grep -o '^  --[a-z-]*')"
for option in $options; do
    grep -q -- "$option" "$tmp/man.txt" || fail "the manual page lacks $option"
done

check_binary "$prefix/bin/moodweek" "$version"
echo "installed, validated and run from $prefix"
