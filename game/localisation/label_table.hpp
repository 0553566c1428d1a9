#pragma once
// The fixed labels of a scene in the game's three languages. A localisation component keeps, for each
// row, a link to the label and its three texts (English_, Español_, Frances_ fields); one text may feed
// several labels. A few rows also change the label's size per language: the sizes are the table's own
// scale, so a label keeps the size it was built with in English and takes the same proportion in the
// others. Rows whose label the scene does not show are skipped.

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

inline constexpr int kEnglish = 0;
inline constexpr int kSpanish = 1;
inline constexpr int kFrench = 2;
inline constexpr int kLanguageCount = 3;

inline bool isGameLanguage(int language) { return language >= 0 && language < kLanguageCount; }

// GameStats.LanguageSelect; nothing (and a log line naming `who`) when there is no GameStats.
std::optional<int> savedLanguage(const char* who);

template <class Owner>
struct LabelRow {
    eng::Ref<eng::Text> Owner::*label;
    std::array<std::string Owner::*, kLanguageCount> texts;
    std::array<int, kLanguageCount> fontSizes{};  // all 0: the label keeps its size
};

template <class Owner>
class LabelTable {
public:
    explicit LabelTable(std::span<const LabelRow<Owner>> rows) : rows_(rows) {}

    // Writes the texts of language 0, 1 or 2 into every linked label; any other number writes nothing
    // and says so once in the log. Whether anything was written.
    bool apply(Owner& owner, int language, const char* who) {
        if (!isGameLanguage(language)) {
            eng::log::warn(std::string(who) + ": language " + std::to_string(language) +
                           " is not one of the game's (0 English, 1 Spanish, 2 French); the labels stay as they are");
            return false;
        }
        if (builtSizes_.empty()) builtSizes_.assign(rows_.size(), BuiltSize{});
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const LabelRow<Owner>& row = rows_[i];
            eng::Text* label = (owner.*row.label).get();
            if (!label) continue;
            label->text = owner.*row.texts[language];
            if (row.fontSizes[kEnglish] <= 0) continue;
            // A row linked to another label since takes that label's size as its own.
            BuiltSize& built = builtSizes_[i];
            if (built.label != label) built = {label, label->fontSize};
            label->fontSize = static_cast<int>(std::lround(static_cast<double>(built.size) *
                                                           row.fontSizes[language] / row.fontSizes[kEnglish]));
        }
        return true;
    }

private:
    struct BuiltSize {
        const eng::Text* label = nullptr;
        int size = 0;
    };
    std::span<const LabelRow<Owner>> rows_;
    std::vector<BuiltSize> builtSizes_;  // each sized row's label and its size as built, taken the first time it is written
};

}  // namespace game
