#!/usr/bin/env bash
# Runs the side-scroller workload on our engine and on a general-purpose peer engine (Godot 3, headless)
# on this machine, alternating runs so that both see the same load, and prints the medians, the min-max
# spreads and the ratio of the mean frame times. Neither draws pixels: ours goes to the null backend,
# the peer's headless runtime has no renderer.
#
#   scripts/bench_compare.sh [RUNS]      (default 5; the JSON lines are kept in build/bench_compare/)
#
# Fails when the behaviour counters of any run differ from the reference model's, and when our mean
# frame time is not at least three times lower than the peer's.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
out=build/bench_compare
peer=bench/peer/godot

# The peer is only measured against, never built into the game: it is installed here, not by install-deps.sh.
if ! command -v godot3-server >/dev/null; then
  echo "installing godot3-server"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends godot3-server
fi
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

cmake --preset release >/dev/null
cmake --build --preset release -j2 --target side_scroller_workload >/dev/null

rm -rf "$out" && mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# One run: the workload's JSON line to NAME.json, /usr/bin/time -v's report to NAME.time.
run() {
  local name=$1; shift
  /usr/bin/time -v -o "$out/$name.time" "$@" >"$out/$name.log" 2>&1 || true
  grep '^{' "$out/$name.log" >"$out/$name.json" || { echo "$name printed no result:" >&2; cat "$out/$name.log" >&2; exit 1; }
}
for i in $(seq "$runs"); do
  echo "run $i of $runs"
  run "ours-$i" build/release/bin/side_scroller_workload
  run "peer-$i" godot3-server --path "$peer" --fixed-fps 60
done

python3 - "$out" "$runs" <<'EOF'
import json, re, statistics, sys

out, runs = sys.argv[1], int(sys.argv[2])
model = {"player_hits": 954, "shot_enemy_hits": 33642, "recycles": 11444, "final_player_y": 0.0,
         "physics_steps_total": 3050, "timed_frames": 3600}

def load(engine):
    results = []
    for i in range(1, runs + 1):
        r = json.loads(open(f"{out}/{engine}-{i}.json").read())
        report = open(f"{out}/{engine}-{i}.time").read()
        def field(label):
            return re.search(re.escape(label) + r": (\S+)", report).group(1)
        r["peak_rss_mb"] = int(field("Maximum resident set size (kbytes)")) / 1024
        r["user_s"] = float(field("User time (seconds)"))
        r["system_s"] = float(field("System time (seconds)"))
        m, s = field("Elapsed (wall clock) time (h:mm:ss or m:ss)").rsplit(":", 1)
        r["process_wall_s"] = int(m.split(":")[-1]) * 60 + float(s)
        results.append(r)
    return results

ours, peer = load("ours"), load("peer")
bad = [(name, i + 1, k, r.get(k)) for name, rs in (("ours", ours), ("peer", peer))
       for i, r in enumerate(rs) for k, v in model.items() if r.get(k) != v]
# Ours must not touch the heap in the timed frames; the peer checks that its physics steps fell as
# floor(5k / 6) after every frame k.
bad += [(name, i + 1, k, r.get(k)) for name, rs, k in (("ours", ours, "heap_allocations"), ("peer", peer, "schedule_errors"))
        for i, r in enumerate(rs) if r.get(k) != 0]
for name, i, k, v in bad:
    print(f"{name} run {i}: {k} = {v}, the model says {model.get(k, 0)}")

figures = ["mean_frame_us", "p50_frame_us", "p99_frame_us", "max_frame_us", "timed_wall_ms",
           "peak_rss_mb", "process_wall_s", "user_s", "system_s"]
def cell(rs, k):
    vs = [r[k] for r in rs]
    return statistics.median(vs), f"{statistics.median(vs):10.2f} [{min(vs):.2f}-{max(vs):.2f}]"
print(f"\nmedians of {runs} runs [min-max]; ours: null backend, peer: Godot 3 headless (neither draws)")
print(f"{'figure':16} {'ours':>28} {'peer':>30} {'peer/ours':>10}")
for k in figures:
    mo, co = cell(ours, k)
    mp, cp = cell(peer, k)
    ratio = f"{mp / mo:10.2f}" if mo else f"{'-':>10}"
    print(f"{k:16} {co:>28} {cp:>30} {ratio}")
for k in ("script_physics_us_per_frame", "script_visual_us_per_frame"):
    print(f"{'peer ' + k:44} {cell(peer, k)[1]:>30}")
print("counters (both engines, every run):",
      "as the model" if not bad else "DIFFERENT", {k: ours[0][k] for k in model})
ratio = statistics.median(r["mean_frame_us"] for r in peer) / statistics.median(r["mean_frame_us"] for r in ours)
print(f"mean frame time: ours is {ratio:.2f} times lower (bar: at least 3)")
sys.exit(1 if bad else 0 if ratio >= 3 else 3)
EOF
