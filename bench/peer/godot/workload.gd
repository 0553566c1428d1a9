extends Node2D
# The side-scroller workload on Godot 3: 300 trigger shots and 40 trigger enemies moved by their position
# and recycled, a dynamic player whose circle sensor meets them, 500 sprites sliding, turning and fading,
# and a label showing the frame number. Prints one JSON line with the frame times and the behaviour
# counters, in the same keys as our engine's side_scroller_workload.
#
# The world is in units with y up; Godot works in pixels with y down, at 32 pixels per unit.
# BENCH_TRACE=FILE writes one line per physics step: "n player_y player_hits shot_enemy_hits lcg_draws".

const PX := 32.0
const SHOTS := 300
const ENEMIES := 40
const SPRITES := 500
const WARMUP_FRAMES := 60
const TIMED_FRAMES := 3600
const TOTAL_STEPS := 3050
const STEP := 0.02

const LAYER_PLAYER := 1
const LAYER_SHOT := 2
const LAYER_ENEMY := 4

const SHOT_RADIUS := 0.2
const ENEMY_HALF := 0.5
const FORCE_UP := 39.2

onready var player: RigidBody2D = $Player
onready var sensor: Area2D = $Player/Sensor
onready var label: Label = $Hud/Frame

var lcg_state := 12345
var lcg_draws := 0

var shots := []
var shot_x := []
var shot_y := []
var enemies := []
var enemy_x := []
var enemy_base := []
var sprites := []

var player_hits := 0
var shot_enemy_hits := 0

var frame := 0
var step := 0
var finished := false
var timing := false
var marks := []
var schedule_errors := 0
var script_physics_us := 0
var script_visual_us := 0
var trace: File = null


func draw() -> int:
	lcg_state = (1664525 * lcg_state + 1013904223) & 0xFFFFFFFF
	lcg_draws += 1
	return lcg_state


# Milli-units: shots sit at 2 mod 4, enemies at 1 mod 4, so no pair is ever exactly touching.
func shot_y_draw() -> int:
	return -8798 + 4 * ((draw() * 4400) >> 32)


func enemy_base_draw() -> int:
	return -7499 + 4 * ((draw() * 3750) >> 32)


func bob_mu(t: float) -> int:
	return 4 * int(floor(250.0 * sin(2.0 * t) + 0.5))


func to_px(x_mu: int, y_mu: int) -> Vector2:
	return Vector2(x_mu / 1000.0 * PX, -(y_mu / 1000.0) * PX)


func trigger(layer: int, mask: int, shape: Shape2D, at: Vector2) -> Area2D:
	var area := Area2D.new()
	area.collision_layer = layer
	area.collision_mask = mask
	area.position = at
	var collision := CollisionShape2D.new()
	collision.shape = shape
	area.add_child(collision)
	add_child(area)
	return area


func _ready() -> void:
	var shot_shape := CircleShape2D.new()
	shot_shape.radius = SHOT_RADIUS * PX
	for i in SHOTS:
		var x: int = -16200 + 108 * i + 54
		var y := shot_y_draw()
		shot_x.append(x)
		shot_y.append(y)
		shots.append(trigger(LAYER_SHOT, LAYER_PLAYER | LAYER_ENEMY, shot_shape, to_px(x, y)))
	var enemy_shape := RectangleShape2D.new()
	enemy_shape.extents = Vector2(ENEMY_HALF * PX, ENEMY_HALF * PX)
	for j in ENEMIES:
		var x: int = -16500 + 824 * j + 413
		var base := enemy_base_draw()
		enemy_x.append(x)
		enemy_base.append(base)
		var enemy := trigger(LAYER_ENEMY, LAYER_PLAYER | LAYER_SHOT, enemy_shape, to_px(x, base))
		enemy.connect("area_entered", self, "_on_enemy_met")
		enemies.append(enemy)
	sensor.connect("area_entered", self, "_on_player_met")

	var image := Image.new()
	image.create(16, 16, false, Image.FORMAT_RGBA8)
	image.fill(Color(1, 1, 1, 1))
	var texture := ImageTexture.new()
	texture.create_from_image(image)
	for i in SPRITES:
		var sprite := Sprite.new()
		sprite.texture = texture
		sprite.z_index = 1  # above the world, in index order
		add_child(sprite)
		sprites.append(sprite)
	pose_sprites(0)

	var trace_path := OS.get_environment("BENCH_TRACE")
	if trace_path != "":
		trace = File.new()
		if trace.open(trace_path, File.WRITE) != OK:
			printerr("cannot write ", trace_path)
			trace = null


func _on_player_met(_area: Area2D) -> void:
	player_hits += 1


func _on_enemy_met(area: Area2D) -> void:
	if area.collision_layer == LAYER_SHOT:
		shot_enemy_hits += 1


func player_y() -> float:
	return -player.position.y / PX


# Godot delivers a step's trigger events when the next step begins, so step n is read out here, at n + 1.
func _physics_process(_delta: float) -> void:
	if finished:
		return
	if step > 0 and trace != null:
		trace.store_line("%d %.6f %d %d %d" % [step, player_y(), player_hits, shot_enemy_hits, lcg_draws])
	if step == TOTAL_STEPS:
		finish()
		return
	step += 1
	var begin := OS.get_ticks_usec()
	for i in SHOTS:
		var x: int = shot_x[i] - 400
		if x < -16200:
			x += 32400
			shot_y[i] = shot_y_draw()
		shot_x[i] = x
		shots[i].position = to_px(x, shot_y[i])
	var bob := bob_mu(step * STEP)
	for j in ENEMIES:
		var x: int = enemy_x[j] - 40
		if x < -16500:
			x += 33000
			enemy_base[j] = enemy_base_draw()
		enemy_x[j] = x
		enemies[j].position = to_px(x, enemy_base[j] + bob)
	# Steps 1-25, 51-75, ... push the player up.
	if ((step - 1) / 25) % 2 == 0:
		player.applied_force = Vector2(0, -FORCE_UP * PX)
	else:
		player.applied_force = Vector2.ZERO
	if timing:
		script_physics_us += OS.get_ticks_usec() - begin


func pose_sprites(k: int) -> void:
	var T := k / 60.0
	for i in SPRITES:
		var z: float = 0.618034 * i + 0.05 * (1 + i % 7) * T
		var u: float = z - floor(z)
		var sprite: Sprite = sprites[i]
		sprite.position = Vector2((-16.0 + 32.0 * u) * PX, -8.0 * sin(1.3 * T + 0.37 * i) * PX)
		sprite.rotation = -((0.5 + 0.25 * (i % 5)) * T + 0.1 * i)  # counter-clockwise with y up
		sprite.modulate = Color(1, 1, 1, 0.5 + 0.5 * sin(3.0 * T + 0.1 * i))


func _process(_delta: float) -> void:
	var now := OS.get_ticks_usec()
	frame += 1
	var last := WARMUP_FRAMES + TIMED_FRAMES
	if frame > WARMUP_FRAMES and frame <= last + 1:
		marks.append(now)
	timing = frame > WARMUP_FRAMES and frame <= last
	if frame <= last + 1 and step != (5 * frame) / 6:
		schedule_errors += 1
	var begin := OS.get_ticks_usec()
	pose_sprites(frame)
	label.text = str(frame)
	if timing:
		script_visual_us += OS.get_ticks_usec() - begin


func finish() -> void:
	finished = true
	if trace != null:
		trace.close()
	var frame_us := []
	for i in range(1, marks.size()):
		frame_us.append(float(marks[i] - marks[i - 1]))
	frame_us.sort()
	var n := frame_us.size()
	var wall_us := float(marks[n] - marks[0])
	var final_y := stepify(player_y(), 0.0001)
	if final_y == 0.0:
		final_y = 0.0  # no "-0.0"
	var fields := [
		["mean_frame_us", "%.2f", wall_us / n],
		["p50_frame_us", "%.2f", nearest_rank(frame_us, 0.50)],
		["p99_frame_us", "%.2f", nearest_rank(frame_us, 0.99)],
		["max_frame_us", "%.2f", frame_us[n - 1]],
		["timed_wall_ms", "%.3f", wall_us / 1000.0],
		["player_hits", "%d", player_hits],
		["shot_enemy_hits", "%d", shot_enemy_hits],
		["recycles", "%d", lcg_draws - SHOTS - ENEMIES],
		["final_player_y", "%.4f", final_y],
		["physics_steps_total", "%d", step],
		["timed_frames", "%d", n],
		["frames_drawn", "%d", 0],
		["renderer", "\"%s\"", "none"],
		["script_physics_us_per_frame", "%.2f", script_physics_us / float(n)],
		["script_visual_us_per_frame", "%.2f", script_visual_us / float(n)],
		["schedule_errors", "%d", schedule_errors],
	]
	var parts := []
	for f in fields:
		parts.append(("\"%s\": " % f[0]) + (f[1] % f[2]))
	var line := "{" + PoolStringArray(parts).join(", ") + "}"
	print(line)
	get_tree().quit()


# The rank-th smallest value, rank = ceil(p * n).
func nearest_rank(sorted: Array, p: float) -> float:
	var rank := int(ceil(p * sorted.size()))
	return sorted[clamp(rank, 1, sorted.size()) - 1]
