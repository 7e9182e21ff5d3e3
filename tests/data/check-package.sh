#!/bin/sh
# Makes the Debian package with cpack from the build folder, into a folder of its own, and
# checks that it holds the program, its menu entry, manual page, copyright and change log
# under /usr, that it depends on the desktop's opener (and, where dpkg-shlibdeps made them,
# on Qt's libraries) and recommends Qt's Wayland platform, that lintian finds nothing wrong,
# and that the packaged program, stripped, still reads its own version.
#   check-package.sh BUILD_DIR WORK_DIR APP_ID
set -eu
build=$1 work=$2 id=$3
for tool in cpack dpkg-deb; do
  command -v "$tool" >/dev/null 2>&1 || { echo "no $tool: skipped"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
set -- "$work"/*.deb
[ -f "$1" ] || { echo "no package made"; cat "$work/cpack.log"; exit 1; }
package=$1
echo "made $(basename "$package")"

status=0
contents=$(dpkg-deb -c "$package")
for file in ./usr/bin/glyphane "./usr/share/applications/$id.desktop" \
            "./usr/share/metainfo/$id.metainfo.xml" \
            "./usr/share/icons/hicolor/48x48/apps/$id.png" \
            "./usr/share/icons/hicolor/scalable/apps/$id.svg" ./usr/share/man/man1/glyphane.1.gz \
            ./usr/share/doc/glyphane/copyright ./usr/share/doc/glyphane/changelog.gz; do
  echo "$contents" | grep -q " $file\$" || { echo "not in the package: $file"; status=1; }
done
[ "$(dpkg-deb -f "$package" Package)" = glyphane ] || { echo "package name"; status=1; }
[ "$(dpkg-deb -f "$package" Section)" = utils ] || { echo "section"; status=1; }
depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
echo "$depends" | grep -q 'xdg-utils' || { echo "no dependency on xdg-utils"; status=1; }
if command -v dpkg-shlibdeps >/dev/null 2>&1; then
  echo "$depends" | grep -q 'libqt6widgets6' || { echo "no dependency on Qt Widgets"; status=1; }
fi

recommends=$(dpkg-deb -f "$package" Recommends)
echo "$recommends" | grep -q 'qt6-wayland' || { echo "does not recommend qt6-wayland"; status=1; }

# Debian's own checks: no error and no warning (notes are information only).
if command -v lintian >/dev/null 2>&1; then
  said=$(lintian --tag-display-limit 0 "$package" 2>&1 | grep -v 'root privileges') || true
  if echo "$said" | grep -q '^[EW]: '; then
    echo "lintian:"
    echo "$said"
    status=1
  fi
fi

dpkg-deb -x "$package" "$work/root"
version=$("$work/root/usr/bin/glyphane" --version) || status=1
[ "$version" = "Glyphane 1.0 (Build 1.0.0.0)" ] || { echo "packaged --version: $version"; status=1; }
exit $status
