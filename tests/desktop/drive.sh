# Mouse and keyboard of a user at the calculator's window, with xdotool.
# Sourced by the window tests and the screenshot script. Places are the
# templates' dialog units at the base units 6 x 13, from the origins of the
# input page's client area (pageX, pageY) and of the wizard bar's (barX,
# barY) on the screen, which the caller sets.
#
# The native window takes its input in order, each event once the program
# has taken the ones before it, so actions follow each other at once; the
# tests wait, with a deadline, only for what they look at: a window, a text
# of a selection, a file, the end of a process.

fail() { echo "FAIL: $*" >&2; exit 1; }

title="Аналитический расчёт режимов резания при точении"

# xdotool reads the window titles in the locale's encoding.
export LC_ALL=C.UTF-8

# Run after every action; a program that does not take its input in order
# (toch.exe under Wine, in the screenshot script) sets settle="sleep 0.3".
settle=:

# Seconds to wait for a state before failing.
deadline=60

# Moves into a new scratch folder, work, with a registry of running
# instances of its own: another toch of this user elsewhere would make the
# test's program a second instance. The caller's EXIT trap removes it.
enter_scratch_folder() {
    work=$(mktemp -d)
    cd "$work"
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# The scratch folder of a test of one program, started as pid: on exit the
# program is ended, if it still runs, and the folder removed.
pid=""
enter_scratch_folder_of_program() {
    enter_scratch_folder
    trap 'end_children $pid; rm -rf "$work"' EXIT
}

# Skips the test (exit code 77) without the command $1 of the package $2.
needs_command() {
    command -v "$1" > /dev/null || { echo "SKIP: no $1 (scripts/install-deps.sh $2)"; exit 77; }
}

# Ends those of the given processes that are still this shell's children:
# the id of one that has ended may be another process's by now.
end_children() {
    local p stat parent
    for p in "$@"; do
        stat=$(cat "/proc/$p/stat" 2>/dev/null) || continue
        read -r _ parent _ <<<"${stat##*) }"
        [ "$parent" = $$ ] && kill "$p" 2>/dev/null
    done
    return 0
}

# Runs a command until it succeeds; false once the deadline has passed.
wait_for() {
    local end=$((SECONDS + deadline))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.05
    done
}

px() { echo $(( ($1 * 6 + 2) / 4 )); }
py() { echo $(( ($1 * 13 + 4) / 8 )); }

# The visible window of class $1 titled exactly $2, if there is one.
shown_window() {
    local w
    for w in $(xdotool search --onlyvisible --class "$1" 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$2" ] && { echo "$w"; return 0; }
    done
    return 1
}
find_window() { wait_for shown_window "$@"; }
# The program's visible window titled $title, if there is one: "main", its
# main window, or "box", a box with the title as its caption (narrower).
program_window() {
    local w width
    for w in $(xdotool search --onlyvisible --class toch 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$title" ] || continue
        width=$(xdotool getwindowgeometry --shell "$w" | sed -n 's/^WIDTH=//p')
        case $1 in
            main) [ "$width" -ge 600 ] ;;
            box) [ "$width" -lt 600 ] ;;
        esac && { echo "$w"; return 0; }
    done
    return 1
}
not_shown() {
    local shown
    shown=$(xdotool search --onlyvisible --class toch 2>/dev/null)
    ! grep -qx "$1" <<<"$shown"
}
wait_gone() { wait_for not_shown "$1"; }
# A message box of the native program, waited for; its id in box.
wait_box() { box=$(find_window toch "$1") || fail "no box \"$1\""; }
ended() { ! kill -0 "$1" 2>/dev/null; }

click() { xdotool mousemove "$1" "$2" click 1; $settle; }
# A control of the input page at its template place: x y width height.
input() { click $((pageX + $(px "$1") + $(px "$3") / 2)) $((pageY + $(py "$2") + $(py "$4") / 2)); }
# A drop-down list at its template place: drops it and picks row $4 of its
# sorted items (the selection field is 21 pixels, an item 13).
choose() {
    input "$1" "$2" "$3" 8
    click $((pageX + $(px "$1") + 20)) $((pageY + $(py "$2") + 21 + 1 + $4 * 13 + 6))
}
type_into() { input "$1" "$2" 40 14; xdotool type --delay 20 "$3"; $settle; }
bar() { click $((barX + $(px "$1") + $(px "$3") / 2)) $((barY + $(py "$2") + $(py "$4") / 2)); }

# Through-turning, roughing a rolled carbon-steel bar on the 16К20 with a
# Т15К6 cutter (tests/scenarios/through-turning-roughing-steel-16K20.scn).
fill_through_turning_job() {
    choose 145 5 91 3                 # проходной
    input 301 18 85 10                # Углеродистая сталь
    choose 145 22 56 2                # Т15К6
    choose 145 39 55 1                # 16К20
    type_into 145 56 "40"             # part diameter, then Tab on to the blank diameter
    xdotool key Tab
    xdotool type "46"
    $settle
    type_into 145 94 "120"
    type_into 349 63 "750"
    input 302 98 49 10                # Черновая
    choose 308 158 89 2               # прокат
    type_into 100 134 "10"
    type_into 100 153 "8"
    type_into 100 173 "0"
    type_into 232 134 "45"
    type_into 232 153 "15"
    type_into 232 173 "1.0"
}

# Starts the program, $toch, as pid and waits for its main window (window).
# The input page's client area lies inside the page's modal frame and
# client edge, under the menu bar; the wizard bar's under the page.
start_program() {
    "$toch" &
    pid=$!
    window=$(find_window toch "$title") || fail "no main window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    pageX=$((X + 5))
    pageY=$((Y + 19 + 5))
    barX=$pageX
    barY=$((Y + 19 + $(py 215) + 5))
}
# " Новый" from the keyboard: Alt with the key of "Р" opens "&Расчёт".
open_new_page() { xdotool key alt+h Down Return; }
start_on_new_page() {
    start_program
    open_new_page
}

press_next() { bar 284 5 57 17; }
# "Готово !" stands at 427,8 pixels of the bar once results are shown.
press_done() { click $((barX + 427 + $(px 56) / 2)) $((barY + 8 + $(py 17) / 2)); }
