#!/usr/bin/env bash
# The Debian package as `make package` makes it, built afresh from the build folder into a folder
# of its own and unpacked with dpkg-deb -x: the binary in usr/bin prints the project's version,
# the man page lies in usr/share/man/man1, and the Depends line names the ncurses runtime.
#
#   package_test.sh CPACK BUILD_DIR VERSION
set -euo pipefail
cpack=$1
build=$2
version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || fail "$tool not found (Debian package dpkg-dev): cannot check the package"
done
work=$(mktemp -d "$build/package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
shopt -s nullglob
packages=("$work"/out/meruk_*.deb)
[[ ${#packages[@]} == 1 ]] || fail "expected one meruk_*.deb, found ${#packages[@]}: $(ls "$work/out")"
package=${packages[0]}
[[ $(basename "$package") == "meruk_${version}_"*.deb ]] || fail "file name $(basename "$package")"

[[ $(dpkg-deb -f "$package" Package) == meruk ]] || fail "Package: $(dpkg-deb -f "$package" Package)"
[[ $(dpkg-deb -f "$package" Version) == "$version" ]] || fail "Version: $(dpkg-deb -f "$package" Version)"
depends=$(dpkg-deb -f "$package" Depends)
[[ $depends == *libncursesw6* ]] || fail "Depends does not name libncursesw6: $depends"

dpkg-deb -x "$package" "$work/root"
[[ $("$work/root/usr/bin/meruk" --version) == "meruk $version" ]] ||
  fail "extracted meruk --version: $("$work/root/usr/bin/meruk" --version 2>&1)"
[[ -f $work/root/usr/share/man/man1/meruk.1 ]] || fail "no man page: $(dpkg-deb -c "$package")"
grep -q '^\.TH MERUK 1' "$work/root/usr/share/man/man1/meruk.1" || fail "man page without .TH"
echo "ok: $(basename "$package"), Depends: $depends"
