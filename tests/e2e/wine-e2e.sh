#!/usr/bin/env bash
# Runs toch.exe's scenarios under Wine on a private X server (Xvfb), with a
# fresh Wine prefix in a temporary folder. ctest calls it as a fixture:
#   wine-e2e.sh setup    STATE_DIR SOURCE_DIR   cross-builds toch.exe and the driver, prepares Wine
#   wine-e2e.sh run      STATE_DIR WINDOWS_BUILD_DIR SOURCE_DIR SCENARIO [SHOTS_DIR]
#   wine-e2e.sh run-at-dpi STATE_DIR DPI WINDOWS_BUILD_DIR SOURCE_DIR SCENARIO [SHOTS_DIR]
#                                           the same with the display at DPI (96 otherwise)
#   wine-e2e.sh teardown STATE_DIR
#   wine-e2e.sh imports  STATE_DIR WINDOWS_BUILD_DIR   toch.exe needs no DLL beyond Windows' own
#   wine-e2e.sh resources STATE_DIR WINDOWS_BUILD_DIR SOURCE_DIR VERSION
#                                           toch.exe's manifest and version block, read back
#   wine-e2e.sh probe    STATE_DIR EXE                 runs a test program of the Windows build, exits as it does
#   wine-e2e.sh starts   STATE_DIR WINDOWS_BUILD_DIR SOURCE_DIR CLOSE_BOX
#                                           ten starts of toch.exe at once give one window (the desktop test's)
# run and probe start Wine with the locale TOCH_WINE_LOCALE (see below).
# Without MinGW-w64, Wine or Xvfb the scenarios are skipped (run exits 77),
# unless TOCH_REQUIRE_WINE=1, which ./test.sh sets: then setup fails.
set -uo pipefail

command=$1
state=$2

log() { echo "wine-e2e: $*"; }

# What Wine needs to show the program as Windows users see it: no debug
# noise, no installer prompts (no Mono, no Gecko).
wine_environment() {
    export WINEPREFIX DISPLAY
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
}

# Wine is started with LC_ALL=ru_RU.UTF-8, which gives it the ANSI code page
# 1251 even where that locale is not installed (set for Wine alone, so the
# shell does not complain of the missing locale). A scenario may run under
# another locale, TOCH_WINE_LOCALE (en_US.UTF-8: code page 1252), as on an
# English Windows.
ru_wine=(env LC_ALL=ru_RU.UTF-8 wine)
scenario_wine=(env LC_ALL="${TOCH_WINE_LOCALE:-ru_RU.UTF-8}" wine)

# Wine servers started here must not hold ctest's output pipe open.
quiet_server() { timeout 30 wineserver "$@" </dev/null >/dev/null 2>&1; }

missing_tools() {
    local tool missing=""
    for tool in wine wineserver Xvfb x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres; do
        command -v "$tool" >/dev/null || missing="$missing $tool"
    done
    echo "$missing"
}

teardown() {
    [ -f "$state/env" ] || return 0
    # shellcheck source=/dev/null
    . "$state/env"
    wine_environment
    quiet_server -k
    quiet_server -w
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] && rm -rf "$WINEPREFIX"
    rm -f "$state/env"
}

cross_build() {
    local source=$1
    log "cross-building toch.exe and the driver (preset windows)"
    if ! (cd "$source" && cmake --preset windows && cmake --build --preset windows) >"$state/windows-build.log" 2>&1; then
        log "the Windows build failed"; tail -n 40 "$state/windows-build.log"; return 1
    fi
}

setup() {
    local source=$1
    teardown
    mkdir -p "$state"
    local missing
    missing=$(missing_tools)
    if [ -n "$missing" ]; then
        if [ "${TOCH_REQUIRE_WINE:-0}" = 1 ]; then
            log "missing:$missing (scripts/install-deps.sh installs them)"; return 1
        fi
        log "missing:$missing: the scenarios will be skipped"
        return 0
    fi
    cross_build "$source" || return 1

    WINEPREFIX=$(mktemp -d /tmp/toch-wine.XXXXXX)
    # Xvfb tells its display number on a descriptor once it is ready.
    local display_file="$state/display"
    rm -f "$display_file"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" </dev/null >"$state/xvfb.log" 2>&1 &
    XVFB_PID=$!
    echo "WINEPREFIX=$WINEPREFIX" >"$state/env"
    echo "XVFB_PID=$XVFB_PID" >>"$state/env"
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    if ! [ -s "$display_file" ]; then
        log "Xvfb did not start"; cat "$state/xvfb.log"; return 1
    fi
    DISPLAY=:$(head -n1 "$display_file")
    echo "DISPLAY=$DISPLAY" >>"$state/env"
    wine_environment

    log "preparing the Wine prefix $WINEPREFIX on display $DISPLAY"
    timeout 240 "${ru_wine[@]}" wineboot -i </dev/null >"$state/wineboot.log" 2>&1 ||
        { log "wineboot failed"; cat "$state/wineboot.log"; return 1; }
    timeout 120 wineserver -w </dev/null >/dev/null 2>&1 || { log "wineserver did not settle"; return 1; }
    # Debian's Wine does not find its own fonts; the frame buttons need Marlett.
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null ||
        log "no Marlett (fonts-wine): the frame buttons show letters"
    # Windows' "MS Sans Serif" metrics (6 by 13 dialog base units): Wine's own
    # stand-in is wider and the pages would overflow the window.
    timeout 60 "${ru_wine[@]}" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS Sans Serif' /t REG_SZ \
        /d 'DejaVu Sans Condensed' /f </dev/null >/dev/null 2>&1 || { log "cannot set the font replacement"; return 1; }
    # Wine draws the window frames itself, as there is no window manager.
    timeout 60 "${ru_wine[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1 ||
        { log "cannot set the window mode"; return 1; }
    # A desktop with a browser for .html pages (the trace): Wine's winebrowser,
    # which here starts true, so no real browser opens on the test display.
    timeout 60 "${ru_wine[@]}" reg add 'HKCR\.html' /ve /t REG_SZ /d htmlfile /f </dev/null >/dev/null 2>&1 &&
        timeout 60 "${ru_wine[@]}" reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /t REG_SZ /d true /f \
            </dev/null >/dev/null 2>&1 || { log "cannot set the browser"; return 1; }
    timeout 120 wineserver -w </dev/null >/dev/null 2>&1
    # One server for all scenarios, kept until teardown.
    quiet_server -p
    log "ready"
}

run() {
    local windows_build=$1 source=$2 scenario=$3 shots=${4:-}
    local exe="$windows_build/ui/toch.exe" driver="$windows_build/tests/e2e/toch_e2e.exe"
    if ! [ -f "$state/env" ]; then
        log "no Wine prepared: skipped"; exit 77
    fi
    if ! [ -f "$exe" ] || ! [ -f "$driver" ]; then
        log "no cross build in $windows_build"; exit 1
    fi
    # shellcheck source=/dev/null
    . "$state/env"
    wine_environment

    local work
    work=$(mktemp -d "$state/work.XXXXXX")
    local report="$work.log"
    local driver_args=("Z:$exe" "Z:$source/ui/resource.h" "Z:$scenario" "Z:$work" "Z:$report")
    [ -n "$shots" ] && driver_args+=("Z:$shots")
    timeout 120 "${scenario_wine[@]}" "$driver" "${driver_args[@]}" </dev/null >"$work.out" 2>&1
    local status=$?
    [ -f "$report" ] && cat "$report"
    if [ $status -ne 0 ]; then
        [ $status -eq 124 ] && log "the driver did not finish in time"
        tail -n 20 "$work.out"
        # Nothing of a failed scenario may linger into the next one.
        quiet_server -k
        quiet_server -w
        quiet_server -p
        exit 1
    fi
    rm -rf "$work" "$work.out" "$report"
}

# The desktop test of starts at once, on toch.exe: each start through a
# launcher that runs it under Wine in the test's working folder (its
# output away: Wine's own processes would hold a pipe open).
starts() {
    local exe source=$2 close_box=$3
    [ -f "$state/env" ] || { log "no Wine prepared: skipped"; exit 77; }
    exe=$(realpath -e "$1/ui/toch.exe") || { log "no cross build in $1"; exit 1; }
    # shellcheck source=/dev/null
    . "$state/env"
    wine_environment
    local launcher
    launcher=$(mktemp "$state/launcher.XXXXXX")
    printf '#!/bin/sh\nexec env LC_ALL=ru_RU.UTF-8 wine "%s" </dev/null >/dev/null 2>&1\n' "$exe" >"$launcher"
    chmod +x "$launcher"
    "$source/tests/desktop/simultaneous-starts.sh" "$launcher" "$close_box"
    local status=$?
    rm -f "$launcher"
    return $status
}

# The DLLs every Windows has; a MinGW runtime DLL (libstdc++, libgcc,
# libwinpthread) would have to ship beside the program.
imports() {
    local exe=$1/ui/toch.exe
    [ -f "$state/env" ] || { log "no cross build prepared: skipped"; exit 77; }
    local dlls
    dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
    [ -n "$dlls" ] || { log "cannot read the imports of $exe"; exit 1; }
    echo "toch.exe imports:" $dlls
    local dll foreign=""
    for dll in $dlls; do
        case "${dll,,}" in
            kernel32.dll|user32.dll|gdi32.dll|shell32.dll|msvcrt.dll|advapi32.dll|comctl32.dll|comdlg32.dll|ole32.dll) ;;
            *) foreign="$foreign $dll" ;;
        esac
    done
    [ -z "$foreign" ] || { log "not a Windows DLL:$foreign"; exit 1; }
}

# Wine takes the display's DPI from LogPixels as a process starts; the
# server is restarted so that nothing started before keeps the old value.
set_dpi() {
    timeout 60 "${ru_wine[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        </dev/null >/dev/null 2>&1 || { log "cannot set LogPixels to $1"; return 1; }
    quiet_server -k
    quiet_server -w
    quiet_server -p
}

# The scenario at the given DPI; the prefix is back at 96 DPI afterwards,
# whatever the scenario found.
run_at_dpi() {
    local dpi=$1
    shift
    [ -f "$state/env" ] || { log "no Wine prepared: skipped"; exit 77; }
    # shellcheck source=/dev/null
    . "$state/env"
    wine_environment
    set_dpi "$dpi" || exit 1
    (run "$@")
    local status=$?
    set_dpi 96 || exit 1
    exit $status
}

resources() {
    local exe=$1/ui/toch.exe source=$2 version=$3
    [ -f "$state/env" ] || { log "no cross build prepared: skipped"; exit 77; }
    python3 "$source/tests/e2e/check-resources.py" "$exe" "$version"
}

probe() {
    local exe=$1
    [ -f "$state/env" ] || { log "no Wine prepared: skipped"; exit 77; }
    [ -f "$exe" ] || { log "no $exe in the cross build"; exit 1; }
    # shellcheck source=/dev/null
    . "$state/env"
    wine_environment
    # Into a file: Wine's own processes would hold a pipe open.
    local out
    out=$(mktemp "$state/probe.XXXXXX")
    timeout 50 "${scenario_wine[@]}" "$exe" </dev/null >"$out" 2>&1
    local status=$?
    tr -d '\r' <"$out" | iconv -f CP1251 -t UTF-8
    rm -f "$out"
    exit $status
}

case "$command" in
    setup)    setup "$3" ;;
    run)      shift 2; run "$@" ;;
    teardown) teardown ;;
    run-at-dpi) shift 2; run_at_dpi "$@" ;;
    imports)  imports "$3" ;;
    resources) resources "$3" "$4" "$5" ;;
    probe)    probe "$3" ;;
    starts)   shift 2; starts "$@" ;;
    *)        echo "usage: $0 setup|run|run-at-dpi|teardown|imports|resources|probe|starts STATE_DIR ..." >&2; exit 2 ;;
esac
