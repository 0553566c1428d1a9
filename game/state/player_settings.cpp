/*
 * Keeps the player's choices between runs as a small JSON file and answers questions about them
 * during play. Reading goes from readSettings through parseSettings to a SettingsRecord, with the
 * defaults as the fallback; writing goes back through settingsJson and writeSettings. The first
 * PlayerSettings to be created publishes itself in the static settings, through which
 * flashStrength and leftHandedLayout answer callers that hold no instance. onCreate has to run
 * before the setters, or a change would be saved over choices that were never loaded.
 */
#include "game/state/player_settings.hpp"

#include "engine/animation/animation_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/storage.hpp"
#include "engine/core/world.hpp"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;

// A missing key or a value of the wrong kind leaves into as it was, so the struct's default
// stands. A width of 99999 is taken; 100000 and the fraction 12.5 are not.
template <class T>
void take(const json& from, const char* key, T& into) {
    const auto it = from.find(key);
    if (it == from.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) into = it->get<bool>();
    } else {
        // A window far beyond any screen is no place the player left it.
        if (it->is_number_integer() && it->get<long long>() > -100000 && it->get<long long>() < 100000)
            into = static_cast<T>(it->get<long long>());
    }
}

}  // namespace

std::optional<SettingsRecord> parseSettings(std::string_view text, std::string* why) {
    const json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) {
        if (why) *why = j.is_discarded() ? "not JSON" : "not a JSON object";
        return std::nullopt;
    }
    SettingsRecord r;
    take(j, "reducedFlashing", r.reducedFlashing);
    take(j, "leftHanded", r.leftHanded);
    if (const auto w = j.find("window"); w != j.end() && w->is_object()) {
        WindowSettings place;
        take(*w, "x", place.x);
        take(*w, "y", place.y);
        take(*w, "width", place.width);
        take(*w, "height", place.height);
        take(*w, "fullscreen", place.fullscreen);
        // A size of zero or less drops the whole window, position and fullscreen included. A
        // missing width or height has its default here and passes.
        if (place.width > 0 && place.height > 0) r.window = place;
    }
    return r;
}

std::string settingsJson(const SettingsRecord& r) {
    json j = {{"reducedFlashing", r.reducedFlashing}, {"leftHanded", r.leftHanded}};
    if (r.window)
        j["window"] = {{"x", r.window->x},
                       {"y", r.window->y},
                       {"width", r.window->width},
                       {"height", r.window->height},
                       {"fullscreen", r.window->fullscreen}};
    return j.dump(2) + "\n";
}

SettingsRecord readSettings(eng::Storage& storage) {
    const eng::Storage::Read read = storage.load(kSettingsFile, kSettingsReadLimit);
    // Having no file yet is ordinary, so this returns before the warning and the setting aside.
    if (read.outcome == eng::Storage::Read::Outcome::Missing) return {};
    // Starts as the storage's reason; parseSettings replaces it when the bytes arrived but held no
    // record.
    std::string why = read.why;
    if (read.outcome == eng::Storage::Read::Outcome::Read) {
        if (auto record = parseSettings(read.bytes, &why)) return *record;
    }
    // Kept for whoever wants to look: the next change of a setting would write over it otherwise.
    const auto kept = storage.canWrite() ? storage.keepAside(kSettingsFile) : std::nullopt;
    eng::log::warn(std::string(kSettingsFile) + " cannot be read (" + why + "): the default settings are used" +
                   (kept ? ", the file is kept as " + *kept : ""));
    return {};
}

void writeSettings(eng::Storage& storage, const SettingsRecord& record) { storage.write(kSettingsFile, settingsJson(record)); }

float PlayerSettings::flashStrength() {
    const PlayerSettings* s = settings.get();
    return s && s->record_.reducedFlashing ? kReducedFlashStrength : 1.0f;
}

bool PlayerSettings::leftHandedLayout() {
    const PlayerSettings* s = settings.get();
    return s && s->record_.leftHanded;
}

void PlayerSettings::onCreate() {
    // A second state object (a scene that makes its own) goes with its GameStats: the first one holds.
    if (settings && settings.get() != this) return;
    settings = this;
    if (storage_) record_ = readSettings(*storage_);
}

void PlayerSettings::update() {
    // The strength comes from the published instance, so a second one passes on the first one's
    // choice and not its own.
    if (auto* animation = world().system<eng::AnimationSystem>()) animation->colorKeyStrength = flashStrength();
}

void PlayerSettings::setReducedFlashing(bool on) {
    if (record_.reducedFlashing == on) return;
    record_.reducedFlashing = on;
    save();
}

void PlayerSettings::setLeftHanded(bool on) {
    if (record_.leftHanded == on) return;
    record_.leftHanded = on;
    save();
}

void PlayerSettings::save() {
    if (!storage_) return;
    // The window's place is the program's to write, at the end of a run: keep what the file has.
    SettingsRecord onDisk = record_;
    // record_ holds the window as it was at loading, which may be older than the file's. If the
    // file can no longer be read, the new one is written without a window.
    onDisk.window = readSettings(*storage_).window;
    writeSettings(*storage_, onDisk);
}

}  // namespace game
