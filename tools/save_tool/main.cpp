// starhollow-save: reads, checks and converts the game's save files, for players and support.

#include <cstdio>
#include <filesystem>
#include <string>
#include <type_traits>

#include "engine/core/storage.hpp"
#include "engine/core/storage_lock.hpp"
#include "game/state/save_date.hpp"
#include "game/state/save_json.hpp"
#include "tools/save_tool/save_file.hpp"

namespace {

// Returns 2 so that callers can tell a misused command line from a save that failed to load or
// write, which exits with 1.
int usage() {
    std::fputs(
        "usage: starhollow-save dump PATH       print the record as the one-line JSON of player.text\n"
        "       starhollow-save show PATH       print the record one field a line\n"
        "       starhollow-save check PATH      exit 0 when the save loads, 1 with the reason when not\n"
        "       starhollow-save convert IN OUT  write the record of IN as OUT (player.text or *.json: JSON,\n"
        "                                       stats.Starhollow or *.bin: legacy)\n"
        "PATH is a save file of either format or a data folder (loaded as the game does).\n",
        stderr);
    return 2;
}

// Loads PATH or prints why it cannot; the exit status when it cannot.
bool loadOrExplain(const std::string& path, savetool::Loaded& loaded) {
    loaded = savetool::load(path);
    // Notes are printed whether or not the load succeeded, and go to stderr so that the JSON dump
    // prints on stdout can be piped on.
    for (const std::string& note : loaded.read.notes) std::fprintf(stderr, "%s: %s\n", loaded.source.c_str(), note.c_str());
    if (loaded.read.record) return true;
    std::fprintf(stderr, "%s: refused: %s\n", loaded.source.c_str(), loaded.read.error.c_str());
    return false;
}

// Turns a stored date into readable text: decode to local ticks, rebase to the Unix epoch, then
// divide down to whole seconds, dropping the fraction.
std::string dateText(std::int64_t saved) {
    const std::int64_t local = game::decodeLocalMoment(saved);
    const std::int64_t seconds = (local - game::kUnixEpochTicks) / game::kTicksPerSecond;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    char buf[64] = "?";
    // The moment is already local time, so gmtime_r only splits it into fields; localtime_r would
    // apply the zone offset a second time. If the split fails, the text stays "?".
    if (gmtime_r(&t, &tm)) std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S local", &tm);
    return buf;
}

void show(const game::SaveRecord& record) {
    // The lambda is instantiated once per field type. The branches must be if constexpr, since
    // std::to_string would not compile for a vector of flags.
    game::forEachSaveField(record, [](std::string_view name, const auto& value) {
        using T = std::decay_t<decltype(value)>;
        std::string text;
        if constexpr (std::is_same_v<T, float>) {
            game::appendJsonFloat(text, value);
        } else if constexpr (std::is_same_v<T, bool>) {
            text = value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
            text = "[";
            // One digit per flag, so true, false, true prints as "[101] (3 entries)".
            for (std::size_t i = 0; i < value.size(); ++i) text += value[i] ? '1' : '0';
            text += "] (" + std::to_string(value.size()) + " entries)";
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            // Every 64-bit field is taken for a date. A new field of that type that is not one
            // would need its own branch.
            text = std::to_string(value) + " (" + dateText(value) + ")";
        } else {
            text = std::to_string(value);
        }
        // A string_view need not end in a null, so its length is passed as the precision; names
        // are padded to 22 columns.
        std::printf("%-22.*s %s\n", static_cast<int>(name.size()), name.data(), text.c_str());
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string command = argv[1];
    savetool::Loaded loaded;
    if (command == "dump" && argc == 3) {
        if (!loadOrExplain(argv[2], loaded)) return 1;
        std::printf("%s\n", game::writeSaveJson(*loaded.read.record).c_str());
        return 0;
    }
    if (command == "show" && argc == 3) {
        if (!loadOrExplain(argv[2], loaded)) return 1;
        std::printf("%s (%s)\n", loaded.source.c_str(), savetool::formatName(loaded.format));
        show(*loaded.read.record);
        return 0;
    }
    if (command == "check" && argc == 3) {
        // Notes alone don't fail the check: a save that loads with some still exits 0.
        if (!loadOrExplain(argv[2], loaded)) return 1;
        std::printf("%s: ok (%s)\n", loaded.source.c_str(), savetool::formatName(loaded.format));
        return 0;
    }
    if (command == "convert" && argc == 4) {
        savetool::Format format;
        // The output name is checked before the input is read, so a name of neither format exits
        // with 2 and touches no file.
        if (!savetool::formatFromName(argv[3], format)) {
            std::fprintf(stderr, "%s: name the output player.text, stats.Starhollow, *.json or *.bin\n", argv[3]);
            return 2;
        }
        if (!loadOrExplain(argv[2], loaded)) return 1;
        // Made absolute because a bare "out.json" has an empty parent path, and both the lock and
        // the storage need a real folder.
        const std::filesystem::path out = std::filesystem::absolute(argv[3]);
        const std::string folder = out.parent_path().string();
        // A game running on the folder would overwrite the file at its next save, or tear it: wait for it
        // to end. The lock is held for the write, so that no game starts on the folder in the middle; a
        // folder no game has used has no lock file, and the tool leaves it without one.
        const eng::FolderLock lock = eng::FolderLock::take(folder, false);
        if (!lock.held()) {
            std::fprintf(stderr, "%s: not written: %s\n", argv[3],
                         lock.outcome() == eng::FolderLock::Outcome::InUse ? "a game is running on this folder"
                                                                           : lock.why().c_str());
            return 1;
        }
        // Declared after the lock, so it is destroyed first and the lock outlasts it.
        eng::Storage storage(folder, {.writer = eng::Storage::Writer::Caller});
        // Storage takes the name within its folder, hence the bare file name here. The record is
        // encoded in the format chosen from that name, whatever format it was read in.
        if (!storage.write(out.filename().string(), savetool::encode(*loaded.read.record, format))) return 1;
        return 0;
    }
    // Reached by an unknown command and by a known one with the wrong number of arguments, such as
    // dump with two paths.
    return usage();
}
