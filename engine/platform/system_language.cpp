/*
 * Maps the leading letters of a locale name, lowercased, to a language code: "fr-CA" stops at the
 * dash and gives "fr".
 */
#include "engine/platform/system_language.hpp"

#include <SDL.h>

#include <cctype>

namespace eng {

std::string gameLanguageOf(std::string_view locale) {
    std::string language;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (language == "en" || language == "es" || language == "fr") return language;
    return "";
}

std::string systemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // SDL returns null when it can't tell; otherwise the list must be freed here, after the result
    // is copied.
    if (!locales) return "";
    std::string result = locales[0].language ? gameLanguageOf(locales[0].language) : "";
    SDL_free(locales);
    return result;
}

}  // namespace eng
