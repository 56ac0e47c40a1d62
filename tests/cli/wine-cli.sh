#!/usr/bin/env bash
# toch-calc.exe under Wine against the Linux toch-calc on the CLI batches:
# standard output, standard error, the exit status and every file written
# must be the same bytes. Wine gives a program the ANSI code page of its
# locale: 1251 under ru_RU.UTF-8, 1252 under en_US.UTF-8; the Cyrillic
# options and file names must come through under both. The locale gives the
# user's interface language too: Russian under ru_RU.UTF-8, in which
# toch-calc.exe speaks Russian as the Linux toch-calc does, and English
# under en_US.UTF-8.
#   wine-cli.sh STATE_DIR LINUX_TOOL WINDOWS_BUILD_DIR SOURCE_DIR
# STATE_DIR is the Wine prepared by tests/e2e/wine-e2e.sh setup (a private
# prefix); without it the test is skipped (77), unless TOCH_REQUIRE_WINE=1.
set -uo pipefail

state=$1 linux_tool=$2 exe=$3/cli/toch-calc.exe source=$4
batches=$source/tests/cli/batches

log() { echo "wine-cli: $*"; }

if ! [ -f "$state/env" ]; then
    [ "${TOCH_REQUIRE_WINE:-0}" = 1 ] && { log "no Wine prepared"; exit 1; }
    log "no Wine prepared: skipped"; exit 77
fi
[ -f "$exe" ] || { log "no $exe in the cross build"; exit 1; }

# One executable that needs only the DLLs every Windows has.
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
[ -n "$dlls" ] || { log "cannot read the imports of $exe"; exit 1; }
log "toch-calc.exe imports:" $dlls
for dll in $dlls; do
    case "${dll,,}" in
        kernel32.dll|msvcrt.dll|shell32.dll) ;;
        *) log "not a DLL of Windows' own: $dll"; exit 1 ;;
    esac
done

# shellcheck source=/dev/null
. "$state/env"
export WINEPREFIX DISPLAY WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

work=$(mktemp -d "$state/cli.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# The inputs each run starts from, Cyrillic file names among them.
inputs=$work/inputs
mkdir -p "$inputs"
cp "$batches"/*.csv "$inputs/"
cp "$batches/jobs.csv" "$inputs/задания.csv"
cp "$source/ui/help/lathes.txt" "$inputs/станки.txt"
printf 'станок = 1К62\nмощность = 10\nкпд = 1.5\n' >"$inputs/refused-lathe.txt"
mkdir "$inputs/lathes-folder"
# A report of an earlier run, which --report Result.txt replaces whole
printf 'earlier report\r\n' >"$inputs/Result.txt"

# case NAME LOCALE STDIN -- ARGS...: STDIN is a file of the inputs fed
# through a pipe, <FILE for the file itself, or - for none.
case_() {
    local name=$1 locale=$2 input=$3
    shift 4
    local side
    for side in linux wine; do
        rm -rf "${work:?}/$side"
        cp -r "$inputs" "$work/$side"
        local tool=(env -u LANGUAGE LC_ALL="$locale" "$linux_tool")
        [ $side = wine ] && tool=(env -u LANGUAGE LC_ALL="$locale" timeout 60 wine "$exe")
        (
            cd "$work/$side" || exit 99
            if [ "$input" = - ]; then
                "${tool[@]}" "$@" </dev/null
            elif [ "${input:0:1}" = "<" ]; then
                "${tool[@]}" "$@" <"${input:1}"
            else
                cat "$input" | "${tool[@]}" "$@"
            fi
        ) >"$work/$side.out" 2>"$work/$side.err"
        echo $? >"$work/$side.status"
    done
    local what=""
    cmp -s "$work/linux.status" "$work/wine.status" || what="$what exit status $(cat "$work/linux.status") / $(cat "$work/wine.status");"
    cmp -s "$work/linux.out" "$work/wine.out" || what="$what standard output;"
    cmp -s "$work/linux.err" "$work/wine.err" || what="$what standard error;"
    diff -r "$work/linux" "$work/wine" >/dev/null || what="$what files written;"
    if [ -n "$what" ]; then
        log "FAILED $name ($locale):$what"
        diff <(cat "$work/linux.err" "$work/linux.out") <(cat "$work/wine.err" "$work/wine.out") | head -n 10
        diff -r "$work/linux" "$work/wine" | head -n 5
        failures=$((failures + 1))
    else
        log "same: $name ($locale), exit status $(cat "$work/linux.status")"
    fi
}

job=(--cutter проходной --grade Т15К6 --lathe 16К20 --material CarbonSteel --strength 600 --mode Roughing
     --blank прокат --part-diameter 50 --blank-diameter 55 --extent 100 --rake 10 --clearance 8 --approach 45
     --minor-approach 15 --nose-radius 1)
ru=ru_RU.UTF-8

case_ "batch"                    $ru - -- --csv jobs.csv
case_ "batch, working values"    $ru - -- --csv jobs.csv --explain
case_ "batch through a pipe"     $ru jobs.csv -- --csv -
case_ "batch on standard input"  $ru "<jobs.csv" -- --csv -
case_ "broken rows"              $ru - -- --csv bad-rows.csv
case_ "broken rows, piped"       $ru bad-rows.csv -- --csv - --explain
case_ "spreadsheet, misread"     $ru - -- --csv spreadsheet-cp1251.csv
case_ "spreadsheet"              $ru - -- --csv spreadsheet-cp1251.csv --excel --encoding cp1251
case_ "decimal comma"            $ru - -- --csv jobs.csv --decimal-comma --bom
case_ "bad separator"            $ru - -- --csv jobs.csv --separator ';;'
case_ "missing file"             $ru - -- --csv nowhere.csv
case_ "help"                     $ru - -- --help
case_ "version"                  $ru - -- --version
case_ "nothing to do"            $ru - --
case_ "unknown option"           $ru - -- --cutters проходной
case_ "lathes file a folder"     $ru - -- --lathes lathes-folder "${job[@]}"
case_ "lathes file missing"      $ru - -- --lathes nowhere.txt "${job[@]}"
case_ "report over an earlier one" $ru - -- "${job[@]}" --report Result.txt
for locale in ru_RU.UTF-8 en_US.UTF-8; do
    case_ "Cyrillic options and report" $locale - -- "${job[@]}" --report Отчёт.txt --explain
    case_ "Cyrillic file name"          $locale - -- --csv задания.csv
    case_ "Cyrillic lathes file"        $locale - -- --lathes станки.txt "${job[@]}"
    case_ "Cyrillic in a message"       $locale - -- "${job[@]:0:4}" --lathe 16Ж20
done

# The language: the same bytes as Linux in both, and Russian is Russian
# (the catalogue compiled in, chosen by the interface language).
for locale in ru_RU.UTF-8 en_US.UTF-8; do
    case_ "help"                     $locale - -- --help
    if [ $locale = ru_RU.UTF-8 ]; then expected="Использование: toch-calc"; else expected="Usage: toch-calc"; fi
    head -n 1 "$work/wine.out" | grep -q "^$expected" ||
        { log "FAILED help ($locale): starts '$(head -n 1 "$work/wine.out")'"; failures=$((failures + 1)); }
    case_ "unknown option"           $locale - -- --cutters проходной
    case_ "missing file"             $locale - -- --csv nowhere.csv
    case_ "final check failed"       $locale - -- --cutter расточной --lathe 16К20 --part-diameter 46 --blank-diameter 50
    case_ "rejected rows"            $locale - -- --csv bad-rows.csv
    case_ "refused lathe"            $locale - -- --lathes refused-lathe.txt "${job[@]}"
    if [ $locale = ru_RU.UTF-8 ]; then expected="строка 3: КПД должен быть"; else expected="line 3: the efficiency must be"; fi
    grep -q "$expected" "$work/wine.err" ||
        { log "FAILED refused lathe ($locale): $(head -n 1 "$work/wine.err")"; failures=$((failures + 1)); }
done

[ $failures -eq 0 ] || { log "$failures cases differ"; exit 1; }
log "toch-calc.exe under Wine gives the Linux build's bytes"
