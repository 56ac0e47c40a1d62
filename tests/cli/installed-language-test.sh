#!/usr/bin/env bash
# toch-calc as cmake --install puts it in place speaks the locale's
# language: --help, an option error and the manual pages (man toch-calc,
# man toch, man toch-desktop) in Russian under a Russian locale, or with
# man -L ru, and in English under en_US and C. The installed program finds
# its catalogue under the installed share/locale.
#   installed-language-test.sh BUILD_DIR
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/usr" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
tool=$work/usr/bin/toch-calc
[ -f "$work/usr/share/locale/ru/LC_MESSAGES/toch-calc.mo" ] || { echo "no catalogue installed"; exit 1; }

failures=0
expect() {  # expect WHAT TEXT EXPECTED_START
    case "$2" in
        "$3"*) ;;
        *) echo "FAIL: $1: '$(head -n 1 <<<"$2")' where '$3' belongs"; failures=$((failures + 1)) ;;
    esac
}
page() {  # page LOCALE MAN_OPTIONS... NAME: the first heading of the page man finds
    local locale=$1
    shift
    env -u LANGUAGE LC_ALL="$locale" MANPATH="$work/usr/share/man" MANPAGER=cat MANWIDTH=80 man "$@" 2>/dev/null |
        sed -n '/^[^ ]/p' | sed -n 2p
}

for locale in ru_RU.UTF-8 en_US.UTF-8 C; do
    help=$(env -u LANGUAGE LC_ALL=$locale "$tool" --help)
    error=$(env -u LANGUAGE LC_ALL=$locale "$tool" --cutters x 2>&1)
    if [ $locale = ru_RU.UTF-8 ]; then
        expect "$locale --help" "$help" "Использование: toch-calc"
        expect "$locale option error" "$error" "toch-calc: неизвестный параметр '--cutters'"
        heading=ИМЯ
    else
        expect "$locale --help" "$help" "Usage: toch-calc"
        expect "$locale option error" "$error" "toch-calc: unknown option '--cutters'"
        heading=NAME
    fi
    for program in toch-calc toch toch-desktop; do
        expect "$locale man $program" "$(page $locale $program)" "$heading"
    done
done
expect "man -L ru toch-calc under en_US" "$(page en_US.UTF-8 -L ru toch-calc)" "ИМЯ"

[ $failures -eq 0 ] || exit 1
echo "installed-language-test: Russian under ru_RU, English under en_US and C, the manual pages too"
