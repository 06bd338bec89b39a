#!/bin/sh
# check_install.sh CMAKE BUILD_DIR
set -eu
cmake=$1
build=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/prefix
fail() { echo "install_layout: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for f in bin/mountrix bin/mountrix-cli bin/mountrix-launch \
         share/mountrix/BORDERS.INI share/mountrix/sizes.txt share/mountrix/MISSING.BMP \
         share/mountrix/mountrix.pdf share/mountrix/keyref.txt share/mountrix/mouseref.txt \
         share/applications/mountrix.desktop share/icons/hicolor/scalable/apps/mountrix.svg \
         share/mime/packages/mountrix.xml; do
    [ -s "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/mountrix-launch" ] || fail "the launcher is not executable"
grep -q '^Icon=mountrix$' "$prefix/share/applications/mountrix.desktop" || fail "the menu entry names another icon"
head -c 5 "$prefix/share/mountrix/mountrix.pdf" | grep -q '%PDF-' || fail "mountrix.pdf is not a PDF"

# The manual's chapters, as a reader finds them.
if command -v pdftotext >/dev/null; then
    text=$(pdftotext "$prefix/share/mountrix/mountrix.pdf" -)
    for chapter in "Getting started" "Your first mount" "Your first print" "Page Setup" \
                   "Printing at exact size" "The command-line tool" "Every command and its shortcut"; do
        printf '%s' "$text" | grep -q "$chapter" || fail "the manual has no \"$chapter\""
    done
fi

# The launcher provisions the work directory and starts the program in it.
# A stand-in program beside it reports where it was started.
mkdir "$prefix/trial"
cp "$prefix/bin/mountrix-launch" "$prefix/trial/"
printf '#!/bin/sh\npwd > "%s/started-in"\n' "$root" > "$prefix/trial/mountrix"
chmod +x "$prefix/trial/mountrix"
work=$root/data/mountrix
XDG_DATA_HOME=$root/data "$prefix/trial/mountrix-launch"
[ "$(cat "$root/started-in")" = "$work" ] || fail "the program did not start in $work"
for f in BORDERS.INI sizes.txt MISSING.BMP mountrix.pdf keyref.txt mouseref.txt; do
    cmp -s "$prefix/share/mountrix/$f" "$work/$f" || fail "$f is not provisioned"
done
[ -d "$work/DATA" ] || fail "no DATA folder"

# A later start keeps the user's files but brings the program's documents
# up to date.
echo "mine" > "$work/sizes.txt"
echo "old" > "$work/keyref.txt"
XDG_DATA_HOME=$root/data "$prefix/trial/mountrix-launch"
[ "$(cat "$work/sizes.txt")" = "mine" ] || fail "the user's sizes.txt was replaced"
cmp -s "$prefix/share/mountrix/keyref.txt" "$work/keyref.txt" || fail "an old keyref.txt stays"
