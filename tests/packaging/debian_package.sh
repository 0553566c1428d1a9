#!/usr/bin/env bash
# Makes the Debian package from a build folder, checks what it says of itself and what it holds, installs it
# with dpkg into a root of its own (the machine's own packages stay untouched) and starts the installed game
# from an unrelated folder.
#
#   debian_package.sh CPACK BUILD RUN_ELSEWHERE
set -euo pipefail
cpack=$1 build=$2 run_elsewhere=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && "$cpack" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
pkg=$(find "$work/out" -maxdepth 1 -name 'starhollow_*.deb' | head -1)
[ -n "$pkg" ] || { cat "$work/cpack.log"; fail "cpack made no starhollow package"; }

[ "$(dpkg-deb -f "$pkg" Package)" = starhollow ] || fail "the package has another name"
[ "$(dpkg-deb -f "$pkg" Section)" = games ] || fail "the package is not in the games section"
for dep in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libbox2d2 libspdlog1.10; do
  dpkg-deb -f "$pkg" Depends | grep -q "$dep" || fail "the package does not depend on $dep"
done
dpkg-deb -c "$pkg" >"$work/contents"
for f in usr/bin/starhollow usr/bin/starhollow-save usr/share/applications/starhollow.desktop \
         usr/share/icons/hicolor/scalable/apps/starhollow.svg usr/share/icons/hicolor/48x48/apps/starhollow.png \
         usr/share/starhollow/sprites/character/body.svg usr/share/starhollow/sounds/Coin.wav; do
  grep -q " \./$f\$" "$work/contents" || fail "the package has no /$f"
done

# dpkg itself unpacks and registers it, so its layout and control data are what dpkg accepts; the
# dependencies are this machine's to have, and the test does not ask its package database.
mkdir -p "$work/root" "$work/admin/info" "$work/admin/updates" "$work/admin/triggers"
: >"$work/admin/status"
dpkg --force-not-root --force-depends --force-script-chrootless --instdir="$work/root" --admindir="$work/admin" \
     --log=/dev/null -i "$pkg" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg could not install the package"; }
dpkg --admindir="$work/admin" -s starhollow | grep -q '^Status: install ok installed' || fail "dpkg does not list the package as installed"

bash "$run_elsewhere" built "$work/root/usr/bin/starhollow"
echo "ok: the package installs and the installed game starts"
