#!/usr/bin/env bash
# Checks the Windows packages of the cross build, in the Wine prefix and on
# the display that wine-e2e.sh prepared (its STATE_DIR):
#   windows-packages.sh zip       STATE_DIR WINDOWS_BUILD_DIR SOURCE_DIR
#   windows-packages.sh installer STATE_DIR WINDOWS_BUILD_DIR SOURCE_DIR VERSION
# zip: cpack makes the portable zip; it holds the program's files and no
# others, the licence with the line ends Notepad reads. installer: a silent
# install, the files, the uninstall entry and the Start menu shortcuts; the
# example lathes.txt copied into the working folder when none is there and
# the user's own kept; the window started from the shortcut's target in its
# working folder saves a report there, and the console of the toch-calc
# shortcut finds toch-calc; a silent uninstall removes what was installed
# and leaves the report and lathes.txt; with neither it takes the working
# folder too.
# Without a prepared Wine both exit 77 (wine-e2e.sh setup fails instead
# when TOCH_REQUIRE_WINE=1); without makensis the installer check does too,
# unless TOCH_REQUIRE_WINE=1.
set -uo pipefail

command=$1
state=$2
windows_build=$3
source=$4

log() { echo "windows-packages: $*"; }
fail() { log "$*"; exit 1; }

# The files of the program's folder, in the zip and in the installation.
program_files=(LICENSE.txt lathes.txt readme-ru.txt toch-calc.exe toch.exe toch.mht)

[ -f "$state/env" ] || { log "no Wine prepared: skipped"; exit 77; }
[ -f "$windows_build/ui/toch.exe" ] || fail "no cross build in $windows_build"

same_names() {
    local what=$1 expected=$2 found=$3
    [ "$expected" = "$found" ] && return 0
    log "$what: expected"; echo "$expected"
    log "found"; echo "$found"
    exit 1
}

check_zip() {
    local out
    out=$(mktemp -d "$state/zip.XXXXXX")
    (cd "$windows_build" && cpack -G ZIP -B "$out") >"$out.log" 2>&1 || { cat "$out.log"; fail "cpack failed"; }
    local zip
    zip=$(ls "$out"/*.zip 2>/dev/null)
    [ -n "$zip" ] || fail "cpack made no zip"
    echo "$(basename "$zip"):"
    local listing
    listing=$(python3 - "$zip" <<'EOF'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as archive:
    for entry in archive.infolist():
        if not entry.is_dir():
            print(entry.filename, entry.file_size)
    # Notepad tells UTF-8 by the byte-order mark on any Windows.
    readme = [name for name in archive.namelist() if name.endswith("/readme-ru.txt")]
    if readme and not archive.read(readme[0]).startswith(b"\xef\xbb\xbf"):
        print("readme-ru.txt has no byte-order mark", file=sys.stderr)
        sys.exit(1)
    # Notepad before Windows 10 shows LF alone as no line end at all.
    for name in archive.namelist():
        if name.endswith("/LICENSE.txt") and archive.read(name).replace(b"\r\n", b"").count(b"\n"):
            print("LICENSE.txt has line ends without CR", file=sys.stderr)
            sys.exit(1)
EOF
) || fail "cannot read $zip"
    echo "$listing"
    local top
    top=$(basename "$zip" .zip)
    same_names "the zip's files" "$(printf "$top/%s\n" "${program_files[@]}" | sort)" "$(cut -d' ' -f1 <<<"$listing" | sort)"
    rm -rf "$out" "$out.log"
}

# Wine as wine-e2e.sh runs it, and without its menu builder, which would
# copy the shortcuts into the Linux desktop's menus.
wine_environment() {
    # shellcheck source=/dev/null
    . "$state/env"
    export WINEPREFIX DISPLAY
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}
ru_wine=(env LC_ALL=ru_RU.UTF-8 wine)

# A Wine program's output into a file: Wine's own processes would hold a
# pipe open.
wine_run() {
    local out=$1; shift
    timeout 60 "${ru_wine[@]}" "$@" </dev/null >"$out" 2>&1
}

check_installer() {
    local version=$1
    local setup="$windows_build/toch-$version-windows-setup.exe"
    if ! [ -f "$setup" ]; then
        command -v makensis >/dev/null || [ "${TOCH_REQUIRE_WINE:-0}" = 1 ] ||
            { log "no makensis, so no installer: skipped"; exit 77; }
        fail "no installer $setup"
    fi
    wine_environment
    local profile
    profile="$WINEPREFIX/drive_c/users/$(id -un)"
    [ -d "$profile" ] || fail "no Wine profile folder $profile"
    # Wine links Documents to the Linux home folder; here it is a folder of
    # the prefix, as on Windows, so nothing lands outside the prefix.
    if [ -L "$profile/Documents" ]; then
        rm "$profile/Documents" && mkdir "$profile/Documents" || fail "cannot make Documents"
    fi
    # Shared with uninstall_silently.
    programs="$profile/AppData/Local/Programs/toch"
    menu="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
    documents="$profile/Documents/toch"
    key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\toch'
    out="$state/installer.out"

    # The user's own lathes.txt is there before the install, which keeps it.
    local example="$source/ui/help/lathes.txt" own="$state/own-lathes.txt"
    rm -rf "$documents"
    mkdir -p "$documents" || fail "cannot make Documents\\toch"
    printf '# own lathes\r\n' >"$own"
    cp "$own" "$documents/lathes.txt"
    wine_run "$out" "$setup" /S || { cat "$out"; fail "the silent install failed"; }
    same_names "the installed files" "$(printf '%s\n' "${program_files[@]}" toch-calc.cmd uninstall.exe | sort)" "$(ls "$programs" | sort)"
    cmp "$windows_build/ui/toch.exe" "$programs/toch.exe" || fail "the installed toch.exe is not the build's"
    cmp "$own" "$documents/lathes.txt" || fail "the installer overwrote the user's lathes.txt in Documents\\toch"

    wine_run "$out" reg query "$key" /v UninstallString || { cat "$out"; fail "no uninstall entry"; }
    grep -q 'UninstallString.*uninstall\.exe' "$out" || { cat "$out"; fail "the uninstall entry names no uninstaller"; }

    [ -f "$menu/toch.lnk" ] || fail "no Start menu shortcut toch.lnk"
    local link target folder
    link=$(python3 "$source/tests/e2e/shell_link.py" "$menu/toch.lnk") || fail "cannot read toch.lnk"
    echo "toch.lnk:"; echo "$link"
    target=$(sed -n 's/^target=//p' <<<"$link")
    folder=$(sed -n 's/^working_folder=//p' <<<"$link")
    [ "$(winepath_unix "$target")" = "$(realpath "$programs/toch.exe")" ] || fail "toch.lnk does not start the installed toch.exe"
    [ "$(winepath_unix "$folder")" = "$(realpath "$documents")" ] || fail "toch.lnk does not start in Documents\\toch"

    # The window as the shortcut starts it: a job computed and its report saved.
    local scenario="$source/tests/scenarios/through-turning-roughing-steel-16K20.scn"
    local report="$state/installer-scenario.log"
    timeout 120 "${ru_wine[@]}" "$windows_build/tests/e2e/toch_e2e.exe" "$target" "Z:$source/ui/resource.h" \
        "Z:$scenario" "$folder" "Z:$report" </dev/null >"$out" 2>&1
    local status=$?
    [ -f "$report" ] && cat "$report"
    [ $status -eq 0 ] || { tail -n 20 "$out"; fail "the window started from toch.lnk failed its scenario"; }
    [ -f "$documents/Result.txt" ] || fail "no Result.txt in Documents\\toch"

    # The console as the toch-calc shortcut opens it, the shortcut's command
    # line typed whole into cmd.exe (wine would quote its quotes anew): its
    # PATH finds toch-calc, which answers in the working folder.
    [ -f "$menu/toch-calc.lnk" ] || fail "no Start menu shortcut toch-calc.lnk"
    link=$(python3 "$source/tests/e2e/shell_link.py" "$menu/toch-calc.lnk") || fail "cannot read toch-calc.lnk"
    echo "toch-calc.lnk:"; echo "$link"
    target=$(sed -n 's/^target=//p' <<<"$link")
    folder=$(sed -n 's/^working_folder=//p' <<<"$link")
    [ "$(winepath_unix "$target")" = "$(realpath "$WINEPREFIX/drive_c/windows/system32/cmd.exe")" ] ||
        fail "toch-calc.lnk does not open cmd.exe"
    [ "$(winepath_unix "$folder")" = "$(realpath "$documents")" ] || fail "toch-calc.lnk does not start in Documents\\toch"
    local typed="$state/console-input.txt"
    printf '"%s" %s\r\ntoch-calc --version > toch-calc-version.txt\r\nexit\r\n' "$target" \
        "$(sed -n 's/^arguments=//p' <<<"$link")" >"$typed"
    (cd "$documents" && timeout 60 "${ru_wine[@]}" cmd.exe <"$typed" >"$out" 2>&1) || { cat "$out"; fail "the console did not end"; }
    [ "$(tr -d '\r\n' <"$documents/toch-calc-version.txt" 2>/dev/null)" = "toch-calc $version" ] ||
        { iconv -f CP866 -t UTF-8 "$out"; fail "the console of toch-calc.lnk did not run toch-calc"; }
    rm -f "$documents/toch-calc-version.txt" "$typed"

    uninstall_silently
    [ -f "$documents/Result.txt" ] || fail "the uninstaller removed the user's Result.txt"
    cmp "$own" "$documents/lathes.txt" || fail "the uninstaller removed the user's lathes.txt"

    # With no working folder the install makes it and copies the example
    # lathes.txt into it, which is the user's from then on.
    rm -rf "$documents"
    wine_run "$out" "$setup" /S || { cat "$out"; fail "the second silent install failed"; }
    [ -d "$documents" ] || fail "no working folder Documents\\toch"
    cmp "$example" "$documents/lathes.txt" || fail "the installer did not copy the example lathes.txt into Documents\\toch"
    uninstall_silently
    cmp "$example" "$documents/lathes.txt" || fail "the uninstaller removed lathes.txt from Documents\\toch"

    # With neither a report nor lathes.txt the working folder goes too.
    wine_run "$out" "$setup" /S || { cat "$out"; fail "the third silent install failed"; }
    rm "$documents/lathes.txt"
    uninstall_silently
    [ -e "$documents" ] && fail "the uninstaller left the empty working folder"
    rm -f "$out" "$report" "$own"
    log "installed, started from the shortcuts, report saved, uninstalled"
}

# The uninstaller runs from a copy of itself and returns at once; its work
# ends with the program's folder gone. Nothing it installed may be left.
uninstall_silently() {
    wine_run "$out" "$programs/uninstall.exe" /S || { cat "$out"; fail "the silent uninstall did not start"; }
    for _ in $(seq 300); do
        [ -e "$programs" ] || break
        sleep 0.1
    done
    [ -e "$programs" ] && { ls -la "$programs"; fail "the uninstaller left the program's folder"; }
    [ -e "$menu/toch.lnk" ] && fail "the uninstaller left toch.lnk"
    [ -e "$menu/toch-calc.lnk" ] && fail "the uninstaller left toch-calc.lnk"
    wine_run "$out" reg query "$key" && { cat "$out"; fail "the uninstaller left the uninstall entry"; }
    return 0
}

# A Windows path of the prefix as a Linux path, symbolic links resolved.
winepath_unix() {
    local path
    path=$(timeout 30 winepath -u "$1" 2>/dev/null </dev/null) || return 1
    realpath -m "$path"
}

case "$command" in
    zip)       check_zip ;;
    installer) check_installer "$5" ;;
    *)         echo "usage: $0 zip|installer STATE_DIR WINDOWS_BUILD_DIR SOURCE_DIR [VERSION]" >&2; exit 2 ;;
esac
