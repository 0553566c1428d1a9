#pragma once
// The player's own settings, kept in a file of their own beside the saves ("settings.json"): the
// reduced-flashing and left-handed choices and where the window was. The two save files never hold
// them, so their formats stay as they are; a settings file that cannot be read is set aside (as
// settings.json.unreadable) with one log line and the game starts with the defaults.
//
//   {"reducedFlashing": true, "leftHanded": false,
//    "window": {"x": 80, "y": 60, "width": 1280, "height": 720, "fullscreen": false}}

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Storage;
}

namespace game {

struct WindowSettings {
    int x = 0, y = 0;
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool operator==(const WindowSettings&) const = default;
};

struct SettingsRecord {
    bool reducedFlashing = false;
    bool leftHanded = false;
    std::optional<WindowSettings> window;
    bool operator==(const SettingsRecord&) const = default;
};

inline constexpr std::string_view kSettingsFile = "settings.json";
// Far above any real settings file.
inline constexpr std::size_t kSettingsReadLimit = 16 * 1024;

// The record in the text, or nothing (and why) when it is not a settings record. Unknown fields are
// left alone; a field of the wrong kind keeps its default.
std::optional<SettingsRecord> parseSettings(std::string_view text, std::string* why = nullptr);
std::string settingsJson(const SettingsRecord& record);
// The file's record; the defaults when there is none or it cannot be read (then it is set aside).
SettingsRecord readSettings(eng::Storage& storage);
void writeSettings(eng::Storage& storage, const SettingsRecord& record);

// How strongly flashes, the rift's ripple and colour keys show with the settings now: 1 as authored.
inline constexpr float kReducedFlashStrength = 0.3f;

class PlayerSettings : public eng::Component {
public:
    // The surviving instance, as GameStats::stats.
    static inline eng::Ref<PlayerSettings> settings;
    // kReducedFlashStrength while the player asked for fewer flashes, else 1 (also with no settings).
    static float flashStrength();
    static bool leftHandedLayout();

    explicit PlayerSettings(eng::Storage* storage = nullptr) : storage_(storage) {}

    const SettingsRecord& record() const { return record_; }
    // Each change is written at once: a choice made just before the game is killed is kept.
    void setReducedFlashing(bool on);
    void setLeftHanded(bool on);

    void onCreate() override;
    // Keeps the animation system's colour keys at the strength the setting asks for.
    void update() override;

private:
    void save();
    eng::Storage* storage_;
    SettingsRecord record_;
};

}  // namespace game
