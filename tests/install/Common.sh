# Shared by the install tests: a temporary folder that goes at exit, a skip when a tool is
# missing (exit 77, which CTest reports as skipped), and the checks of an installed binary.
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    for tool; do
        command -v "$tool" >/dev/null || {
            echo "SKIPPED: '$tool' is missing (scripts/setup test installs it)"
            exit 77
        }
    done
}

# Width and height of a PNG, read from its header.
png_size() {
    [[ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] || fail "$1 is not a PNG"
    local w h
    read -r w h < <(od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
    echo "${w}x${h}"
}

# The binary shows the version and draws one headless frame, away from the build folder and
# from the user's files: an empty environment, another folder, settings in the temporary one.
check_binary() {
    local bin="$1" version="$2" shown
    shown="$(env -i PATH=/usr/bin:/bin "$bin" --version)" || fail "$bin --version failed"
    [[ "$shown" == "moodweek $version" ]] || fail "$bin --version says '$shown', not 'moodweek $version'"
    mkdir -p "$tmp/run"
    (cd "$tmp/run" && env -i PATH=/usr/bin:/bin HOME="$tmp/run" "$bin" --headless --lang zh --screenshot frame.png \
        >"$tmp/run/log" 2>&1) || { cat "$tmp/run/log" >&2; fail "$bin did not run one headless frame"; }
    [[ "$(png_size "$tmp/run/frame.png")" == 1280x720 ]] || fail "the headless frame is not 1280x720"
    [[ -f "$tmp/run/.config/moodweek/settings.txt" ]] || fail "the settings were not kept in the user's config folder"
}
