#!/usr/bin/env bash
# Starts the game headless from a folder that has nothing to do with the project, the way a player's
# launcher or shell would, and checks that it found every asset and wrote only into its data folder.
#
#   run_elsewhere.sh built GAME             the program as built
#   run_elsewhere.sh installed CMAKE BUILD GAME
#                                           the program installed by `cmake --install BUILD` into a fresh
#                                           prefix; its last frame must be the built GAME's, pixel for pixel
#   run_elsewhere.sh no-assets GAME         the program given an asset folder that is not there
set -euo pipefail
mode=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

case "$mode" in
  built | no-assets) game=$2 ;;
  installed)
    "$2" --install "$3" --prefix "$work/prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }
    game=$work/prefix/bin/starhollow
    for f in bin/starhollow bin/starhollow-save bin/save-inspector share/applications/starhollow.desktop \
             share/icons/hicolor/scalable/apps/starhollow.svg share/icons/hicolor/48x48/apps/starhollow.png \
             share/starhollow/sprites/character/body.svg share/starhollow/sounds/Coin.wav \
             share/starhollow/fonts/DejaVuSans.ttf; do
      [ -e "$work/prefix/$f" ] || fail "the install has no $f"
    done
    grep -qx 'Exec=starhollow' "$work/prefix/share/applications/starhollow.desktop" || fail "the desktop entry does not start the game"
    grep -qx 'Icon=starhollow' "$work/prefix/share/applications/starhollow.desktop" || fail "the desktop entry names another icon"
    if command -v desktop-file-validate >/dev/null; then
      desktop-file-validate "$work/prefix/share/applications/starhollow.desktop" || fail "the desktop entry is not valid"
    fi
    ;;
  *) fail "unknown mode $mode" ;;
esac

# From the intro through the main menu into the first level, so the menus' and the level's pictures,
# texts and sounds are all asked for; the last frame is drawn for real.
cat >"$work/script.txt" <<'SCRIPT'
1.0 tap UI/Skip
3.5 tap UI/Select Language/Confirm
4.0 tap UI/Main Menu/Start
6.0 hold 0.4
SCRIPT
elsewhere=$work/elsewhere
mkdir "$elsewhere"
# run GAME DATA SHOT [more options]: one headless run started from the unrelated folder.
run() {
  local game=$1 data=$2 shot=$3
  shift 3
  (cd "$elsewhere" && env -u STARHOLLOW_ASSET_DIR "$game" --headless --seed 1 --fixed-dt 0.05 --seconds 8 \
     --data-dir "$data" --script "$work/script.txt" --screenshot "$shot" "$@")
}
more=()
[ "$mode" = no-assets ] && more=(--asset-dir "$work/no-such-folder")
status=0
run "$game" "$work/data" "$work/shot.png" "${more[@]}" >"$work/run.log" 2>&1 || status=$?
cat "$work/run.log"
[ "$status" -eq 0 ] || fail "the game ended with status $status"

# Every line the game writes about an asset it could not use.
asset_lines() { grep -E 'drawn as (a [a-z]+ )?stand-in|could not be (loaded|opened|decoded)|clip not found|Asset folder|no such file' "$@" || true; }
if [ "$mode" = no-assets ]; then
  # One line says what is wrong; the hundreds of files it implies are not each reported again.
  [ "$(asset_lines "$work/run.log" | wc -l)" -eq 1 ] || fail "a missing asset folder should be one log line"
  asset_lines "$work/run.log" | grep -q "Asset folder $work/no-such-folder not found" || fail "the line names another folder"
else
  [ -z "$(asset_lines "$work/run.log" "$work/data/starhollow.log")" ] || fail "assets were missing (lines above)"
fi
grep -q 'scene loaded: Level 1 (Library)' "$work/run.log" || fail "the run never reached the first level"
[ -s "$work/shot.png" ] || fail "no screenshot"
for f in player.text stats.Starhollow starhollow.log; do
  [ -s "$work/data/$f" ] || fail "no $f in the data folder"
done
[ -z "$(ls -A "$elsewhere")" ] || fail "the game wrote into the folder it was started from: $(ls -A "$elsewhere")"
if [ "$mode" = installed ]; then
  "$work/prefix/bin/starhollow-save" check "$work/data" || fail "the installed save tool does not accept the save"
  run "$4" "$work/built-data" "$work/built.png" >/dev/null 2>&1 || fail "the built game ended with an error"
  cmp -s "$work/shot.png" "$work/built.png" || fail "the installed game draws otherwise than the built one"
fi
echo "ok: $mode"
