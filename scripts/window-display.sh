# Sourced by the window scripts: a scratch folder, a registry of running
# instances of its own (another toch of this user elsewhere would make the
# scripts' programs second instances), and a private display: the Wine
# runner's, with a prepared prefix, when Wine and the Windows build are
# there, else an Xvfb of its own.
# Needs root and exe (toch.exe); sets state, work, wine ("yes" or empty) and
# DISPLAY. The caller's EXIT trap calls close_window_display.

close_window_display() {
    # The callers have moved into the scratch folder by now.
    "$root/tests/e2e/wine-e2e.sh" teardown "$state" > /dev/null 2>&1 || true
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null || true
    rm -rf "$state" "$work"
}

# open_window_display NO_WINE_TEXT
open_window_display() {
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    wine=""
    if command -v wine > /dev/null; then
        echo "Cross-building toch.exe and preparing Wine (a few minutes)..."
        tests/e2e/wine-e2e.sh setup "$state" "$root" > "$work/wine-setup.log" 2>&1 || { cat "$work/wine-setup.log"; exit 1; }
        if [ -f "$state/env" ] && [ -f "$exe" ]; then
            # shellcheck source=/dev/null
            . "$state/env"
            export DISPLAY WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
            wine=yes
        fi
    fi
    if [ -z "$wine" ]; then
        echo "$1"
        Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
        xvfb=$!
        for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
        export DISPLAY=":$(head -n1 "$work/display")"
    fi
}

state=$(mktemp -d)
work=$(mktemp -d)
xvfb=""
