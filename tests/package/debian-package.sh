#!/usr/bin/env bash
# Builds the source package and the .deb the Debian way from a copy of the
# source (the checkout itself gets no files), then checks them: lintian on
# both with no errors or warnings (debian/toch.lintian-overrides gives the
# reason of each override), the AppStream metadata (with its Russian texts)
# and the desktop entry as installed, a manual page for every program (and
# a Russian one), toch-calc's Russian catalogue, the
# bash completion of toch-calc, the icons' sizes, the computed dependencies,
# and a simulated install beside Chromium that pulls no other browser. It
# works in a temporary folder, removed when all checks pass and kept for a
# look when one fails.
# Usage: debian-package.sh SOURCE_DIR
set -euo pipefail
source_dir=$(readlink -f "$1")

for tool in dpkg-buildpackage dh lintian appstreamcli desktop-file-validate apt-get; do
    command -v "$tool" > /dev/null || { echo "SKIP: $tool missing (scripts/install-deps.sh installs it)"; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/toch-package.XXXXXX")
mkdir -p "$work/toch"
# The files a clean clone has, or the folder without its builds.
if git -C "$source_dir" rev-parse --show-toplevel > /dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        xargs -0 cp --parents -t "$work/toch")
else
    (cd "$source_dir" && tar --exclude=./build -cf - .) | tar -xf - -C "$work/toch"
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

echo "Building the source package and the package"
if ! (cd "$work/toch" && DEB_BUILD_OPTIONS="parallel=$(nproc) nocheck" dpkg-buildpackage -us -uc) > "$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log"
    echo "FAIL: dpkg-buildpackage (whole log: $work/build.log)"
    exit 1
fi
deb=$(ls "$work"/toch_*_*.deb)
changes=$(ls "$work"/toch_*_*.changes)
echo "Built $(basename "$deb") and $(basename "$(ls "$work"/toch_*.dsc)")"

# The .changes names the .dsc and the .deb: lintian checks the source package too.
echo "lintian"
lintian --fail-on error,warning --pedantic --display-info "$changes" 2> "$work/lintian.err" || fail "lintian"
grep -v 'running with root privileges' "$work/lintian.err" || true

root="$work/root"
dpkg-deb -x "$deb" "$root"

echo "appstreamcli validate"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || fail "no AppStream metadata in usr/share/metainfo"
for file in "${metainfo[@]}"; do
    appstreamcli validate --no-net "$file" || fail "appstreamcli validate $(basename "$file")"
    # The window speaks Russian: so do its summary and every paragraph and
    # list item of its description.
    python3 - "$file" <<'EOF' || fail "$(basename "$file") is not in Russian too"
import sys, xml.etree.ElementTree as tree
lang = "{http://www.w3.org/XML/1998/namespace}lang"
component = tree.parse(sys.argv[1]).getroot()
summaries = [e.get(lang) for e in component.findall("summary")]
texts = [e.get(lang) for d in component.findall("description") for e in d.iter() if e.tag in ("p", "li")]
print(f"summaries {summaries}, description paragraphs and items: {texts.count(None)}, in Russian {texts.count('ru')}")
sys.exit(0 if "ru" in summaries and texts.count("ru") == texts.count(None) > 0 else 1)
EOF
done

echo "desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/toch.desktop" || fail "desktop-file-validate"

for program in "$root"/usr/bin/*; do
    name=$(basename "$program")
    [ -e "$root/usr/share/man/man1/$name.1.gz" ] || fail "no manual page for $name"
done
[ -x "$root/usr/bin/toch" ] || fail "toch not installed"
# toch-calc speaks Russian to a Russian user: its catalogue, and the Russian
# manual page of every program.
if [ -x "$root/usr/bin/toch-calc" ]; then
    [ -f "$root/usr/share/locale/ru/LC_MESSAGES/toch-calc.mo" ] || fail "no Russian catalogue of toch-calc"
    LC_ALL=ru_RU.UTF-8 "$root/usr/bin/toch-calc" --help | grep -q '^Использование: toch-calc' ||
        fail "the packaged toch-calc --help is not Russian under ru_RU.UTF-8"
fi
for program in "$root"/usr/bin/*; do
    [ -e "$root/usr/share/man/ru/man1/$(basename "$program").1.gz" ] || fail "no Russian manual page for $(basename "$program")"
done
if [ -x "$root/usr/bin/toch-calc" ]; then
    [ -f "$root/usr/share/bash-completion/completions/toch-calc" ] || fail "no bash completion for toch-calc"
fi

for size in 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/toch.png"
    [ -f "$icon" ] || { fail "no $size px icon"; continue; }
    # Width and height of the PNG's header.
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [ "$width x $height" = "$size x $size" ] || fail "the $size px icon is $width x $height"
done

# The package's version is the program's.
project_version=$(sed -n 's/^project(toch VERSION \([^ ]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
package_version=$(dpkg-deb -f "$deb" Version)
[ "$package_version" = "$project_version" ] || fail "package version $package_version, program version $project_version (debian/changelog)"

fields=$(dpkg-deb -f "$deb" Depends Recommends Suggests)
echo "$fields"
grep -q '^Depends:.*libfltk1\.3' <<< "$fields" || fail "Depends does not name FLTK: no computed dependencies, or no window"
grep -Eq '^Recommends:(.*[ ,|])?www-browser([ ,|]|$)' <<< "$fields" || fail "no browser recommended (www-browser)"
grep -q '^Suggests:.*cups-client' <<< "$fields" || fail "cups-client not suggested"

# Installed beside Chromium, the package pulls no other browser: its
# Recommends must be one that Chromium satisfies.
echo "apt-get install --simulate $(basename "$deb") chromium"
if apt-get install --simulate -o APT::Install-Recommends=true "$deb" chromium > "$work/simulate.log" 2>&1; then
    browsers=$(apt-cache showpkg www-browser | sed -n '/^Reverse Provides:/,$p' | sed 1d | cut -d' ' -f1 | sort -u)
    installed=$(sed -n 's/^Inst \([^ ]*\) .*/\1/p' "$work/simulate.log" | sort -u)
    grep -qx toch <<< "$installed" || fail "the simulated install does not install toch (see $work/simulate.log)"
    others=$(comm -12 <(echo "$browsers") <(echo "$installed") | grep -vx chromium || true)
    [ -z "$others" ] || fail "beside Chromium the package pulls another browser: $(paste -sd ' ' <<< "$others")"
else
    cat "$work/simulate.log"
    fail "apt-get cannot simulate installing the package beside Chromium (no package lists? apt-get update)"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed; the package and its build are in $work"; exit 1; }
rm -rf "$work"
echo "The package passes its checks"
