#!/usr/bin/env bash
# The bash completion of toch-calc, sourced as bash-completion sources it and
# asked as bash asks it, over the toch-calc just built.
#   completion-test.sh COMPLETION_FILE TOCH_CALC
set -uo pipefail
completion=$1 tool=$2

# shellcheck source=/dev/null
. "$completion"
complete -p toch-calc >/dev/null || { echo "completion-test: $completion registers no completion"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' 'станок = 16К20Ф3' 'мощность = 11' 'кпд = 0.75' 'продольные подачи = 0.01-2.8' \
    'поперечные подачи = 0.005-1.4' 'частоты вращения = 12.5 16 20 25' >"$work/станки.txt"
touch "$work/jobs.csv" "$work/jobs-2.csv"

failures=0
# expect "WORDS AFTER toch-calc, the last being completed" "COMPLETIONS, one per line"
expect() {
    local -a words
    read -r -a words <<<"$1"
    [[ $1 == *" " ]] && words+=("")
    COMP_WORDS=("$tool" "${words[@]}")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _toch_calc
    # bash shows them sorted, in whatever order they come
    local got want
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort)
    want=$(printf '%s\n' "$2" | sort)
    if [ "$got" != "$want" ]; then
        echo "completion-test: toch-calc $1<TAB> gives:"
        echo "$got" | sed 's/^/    /'
        echo "  not:"
        echo "$2" | sed 's/^/    /'
        failures=$((failures + 1))
    fi
}

expect "--cut" "--cutter"
expect "--de" "--decimal-comma"
expect "--e" $'--encoding\n--excel\n--explain\n--extent'
expect "--cutter про" $'проходной\nпрорезной'
expect "--cutter = рас" "расточной"
expect "--grade ВК" $'ВК3\nВК4\nВК6\nВК8'
expect "--blank норм" 'нормальная\ отливка'
expect "--material Се" 'Серый\ чугун'
expect "--mode " $'Roughing\nFinishing\nЧерновая\nЧистовая'
expect "--roughness 1" $'1.25\n12.5'
expect "--lathe 16" $'16К20\n16Б16П'
expect "--lathes $work/станки.txt --lathe 16К" $'16К20\n16К20Ф3'
expect "--lathes = $work/станки.txt --lathe 16К" $'16К20\n16К20Ф3'
expect "--encoding " $'utf-8\ncp1251'
expect "--in" $'--inclination\n--input-separator'
expect "--input-separator " $',\n;\n|'
expect "--csv $work/jobs" "$work/jobs-2.csv"$'\n'"$work/jobs.csv"
expect "--extent 1" ""

[ $failures -eq 0 ] || exit 1
echo "completion-test: the options and list texts complete"
