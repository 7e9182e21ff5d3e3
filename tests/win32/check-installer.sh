#!/usr/bin/env bash
# Installs glyphane-<version>-x64.msi into a Wine prefix of its own, as a user does, and
# checks what it installed: the program in Program Files\Glyphane, its Start menu shortcut,
# its entry in the list of installed programs; starts the program from the shortcut and reads
# its about box; removes it and finds the prefix's files and registry as they were. A later
# version then replaces this one. The portable zip holds the program alone.
#   check-installer.sh <wine> <cmake> <prefix> <msi> <zip> <glyphane.exe> <tst_win32.exe>
#                      <wixl> <the msi's .wxs> <msiinfo> <product> <version> <publisher>
#                      <the maker's web page>
# Runs on an X display (ctest runs it under xvfb-run). The prefix is made anew at each run.
set -euo pipefail
wine=$1 cmake=$2 prefix=$3 msi=$4 zip=$5 program=$6 tests=$7 wixl=$8 wxs=$9 msiinfo=${10}
product=${11} version=${12} publisher=${13} about_url=${14}
here=$(cd "$(dirname "$0")" && pwd)
work=$prefix.work

fail() {
  echo "check-installer: $*" >&2
  exit 1
}

export WINEPREFIX=$prefix WINEDEBUG=-all
# No menu entries of the Linux desktop for what the package puts in the Start menu.
export WINEDLLOVERRIDES=winemenubuilder.exe=d
wineserver=$(dirname "$wine")/wineserver
[[ -x $wineserver ]] || wineserver=wineserver
end_wine() {
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
}
trap end_wine EXIT

# A Unix path as Wine's Z: drive names it.
windows_path() {
  local path=${1//\//\\}
  echo "Z:$path"
}

rm -rf "$prefix" "$work"
mkdir -p "$work"
"$cmake" -DWINE="$wine" -DPREFIX="$prefix" -DFONTS=/usr/share/wine/fonts \
  -P "$here/MakeWinePrefix.cmake"
drive=$prefix/drive_c
# One Wine server for the whole run, rather than one that ends after each command while the
# next one starts; the one that made the prefix goes first.
"$wineserver" -w
"$wineserver" -p

# A package for 64-bit Windows, which a 32-bit system refuses.
"$msiinfo" suminfo "$msi" | grep -x 'Template: x64;1033' >/dev/null ||
  fail "the package is not marked for x64: $("$msiinfo" suminfo "$msi" | grep Template)"

# The prefix's files, and its machine's and user's registry (the Software keys, where an
# installer writes), one value a line with its key in front, sorted.
snapshot() {
  (cd "$drive" && find . -path ./windows/temp -prune -o -print | LC_ALL=C sort) >"$work/$1.files"
  local root
  for root in HKEY_LOCAL_MACHINE HKEY_CURRENT_USER; do
    "$wine" regedit /E "$(windows_path "$work/$1.$root.reg")" "$root\\Software" ||
      fail "regedit could not export $root"
    iconv -f UTF-16 -t UTF-8 "$work/$1.$root.reg" | tr -d '\r' | awk '
      /^\[/ { key = $0; print key; next }
      /^$/ || /^Windows Registry Editor/ { next }
      {
        line = $0
        while (line ~ /\\$/ && (getline more) > 0) {
          sub(/\\$/, "", line); sub(/^ +/, "", more); line = line more
        }
        print key "\t" line
      }'
  done | LC_ALL=C sort >"$work/$1.registry"
}

# What is in the snapshot `after` and was not in `before`, but Windows Installer's own
# records, which it keeps once it has run (on Windows they are always there): empty keys
# and its empty cache folder.
added() {
  local before=$1 after=$2
  LC_ALL=C comm -13 "$work/$before.files" "$work/$after.files" | grep -vx './windows/Installer' |
    sed 's/^/file: /' || true
  LC_ALL=C comm -13 "$work/$before.registry" "$work/$after.registry" |
    grep -vE '^\[HKEY_LOCAL_MACHINE\\Software\\Classes\\Installer(\\Features|\\Products|\\UpgradeCodes)?\]$' |
    grep -vE '^\[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\(UpgradeCodes|UserData|UserData\\S-1-5-18|UserData\\S-1-5-18\\(Components|Products))\]$' |
    grep -vE '^\[HKEY_CURRENT_USER\\Software\\Wine[]\\]' | sed 's/^/registry: /' || true
}

# The keys of the list of installed programs that name the product, in snapshot $1; a value
# ($2, as "Publisher") of the one such key, as the export writes it ("\"Quervane\"").
uninstall_keys() {
  grep -F "$(printf '\t"DisplayName"="%s"' "$product")" "$work/$1.registry" | cut -f1 |
    grep -F '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\' || true
}
uninstall_value() {
  local key
  key=$(uninstall_keys "$1")
  [[ $(wc -l <<<"$key") == 1 && -n $key ]] ||
    fail "not one entry named $product in the list of installed programs: $key"
  grep -F "$key" "$work/$1.registry" | grep -F "$(printf '\t"%s"=' "$2")" | cut -f2- |
    sed 's/^"[^"]*"=//' || true
}
expect_value() {
  local value
  value=$(uninstall_value "$1" "$2")
  [[ $value == "$3" ]] || fail "the list of installed programs gives $2 $value, not $3"
}

msiexec() {
  "$wine" msiexec "$@" /qn || fail "msiexec $* failed: $?"
}

installed_dir="$drive/Program Files/$product"
installed_exe='C:\Program Files\'"$product"'\glyphane.exe'

# Installs the package $1 and checks that it is there as version $2.
install() {
  local package=$1 expected_version=$2
  msiexec /i "$(windows_path "$package")"
  [[ $(ls -A "$installed_dir") == glyphane.exe ]] ||
    fail "Program Files\\$product holds: $(ls -A "$installed_dir" | tr '\n' ' ')"
  cmp -s "$installed_dir/glyphane.exe" "$program" ||
    fail "the installed glyphane.exe is not the built one"
  snapshot installed
  expect_value installed DisplayName "\"$product\""
  expect_value installed Publisher "\"$publisher\""
  expect_value installed DisplayVersion "\"$expected_version\""
  expect_value installed DisplayIcon "\"${installed_exe//\\/\\\\},0\""
  expect_value installed URLInfoAbout "\"$about_url\""
}

snapshot before

install "$msi" "$version"
# The icon that the list of installed programs shows is kept by Windows Installer.
icon=$(grep -F "$(printf '\t"ProductIcon"=')" "$work/installed.registry" | cut -f2 |
  sed -e 's/^"ProductIcon"="//' -e 's/"$//' -e 's/\\\\/\\/g')
[[ -n $icon ]] || fail "no ProductIcon registered"
icon_file=$drive/$(sed -e 's/^[Cc]:\\//' -e 's/\\/\//g' <<<"$icon")
[[ -s $icon_file ]] || fail "the registered icon $icon is not there"

# The shortcut: in the Start menu of all users, or the user's where Wine puts it.
mapfile -t shortcuts < <(cd "$drive" && find ProgramData users -path '*/Start Menu/Programs/*' \
  -name "$product.lnk" 2>/dev/null)
[[ ${#shortcuts[@]} == 1 ]] || fail "not one $product.lnk in the Start menu: ${shortcuts[*]}"
shortcut='C:\'${shortcuts[0]//\//\\}
echo "shortcut: $shortcut"
# Its icon is the package's (the link's texts are UTF-16: their ASCII, without the zeros).
tr -d '\000' <"$drive/${shortcuts[0]}" | grep -aF "$icon" >/dev/null ||
  fail "the shortcut does not show the package's icon $icon"

GLYPHANE_SHORTCUT=$shortcut GLYPHANE_INSTALLED_EXE=$installed_exe \
  "$wine" "$tests" --no-skip --test-case='the installed program starts from its shortcut*' ||
  fail "the program started from its shortcut did not show its path"

msiexec /x "$(windows_path "$msi")"
snapshot removed
left=$(added before removed)
[[ -z $left ]] || fail "msiexec /x left behind:"$'\n'"$left"
echo "installed, started from its shortcut and removed without a trace"

# A later version, from the same source with only the version changed, replaces this one:
# one entry in the list, the later version's, and removing it leaves nothing either.
later_version=$(awk -F. -v OFS=. '{ $NF = $NF + 1; print }' <<<"$version")
# Beside the source, whose files are named relative to its folder.
later_wxs=${wxs%.wxs}-later.wxs
sed "s/Version=\"$version\"/Version=\"$later_version\"/" "$wxs" >"$later_wxs"
status=0
"$wixl" --arch x64 -o "$work/later.msi" "$later_wxs" || status=$?
rm -f "$later_wxs"
[[ $status == 0 ]] || fail "wixl could not make the later version"
install "$msi" "$version"
install "$work/later.msi" "$later_version"
msiexec /x "$(windows_path "$work/later.msi")"
snapshot removed
left=$(added before removed)
[[ -z $left ]] || fail "removing the later version left behind:"$'\n'"$left"
echo "version $later_version replaced $version, and was removed without a trace"

# The portable zip: glyphane.exe alone, the built one.
# cmake reads no archive by a name that is not ASCII in the C locale: a copy, by a relative
# name.
mkdir "$work/zip"
cp "$zip" "$work/portable.zip"
(cd "$work/zip" && "$cmake" -E tar xf ../portable.zip)
[[ $(cd "$work/zip" && find . -mindepth 1) == ./glyphane.exe ]] ||
  fail "the zip holds: $(cd "$work/zip" && find . -mindepth 1 | tr '\n' ' ')"
cmp -s "$work/zip/glyphane.exe" "$program" || fail "the zip's glyphane.exe is not the built one"
echo "the zip holds glyphane.exe alone"

# The prefix is kept only where the test failed, to be looked into.
end_wine
rm -rf "$work" "$prefix"
