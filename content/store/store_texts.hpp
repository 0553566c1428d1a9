#pragma once
// The store's texts in English, Spanish and French: every row of its language table, and the level
// names its preview of the next stage shows.

namespace game {
class LanguageManagerStore;
}

namespace content {

void authorStoreTexts(game::LanguageManagerStore& manager);

}  // namespace content
