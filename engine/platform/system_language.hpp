#pragma once
// The device's language, as one of the game's language codes.

#include <string>
#include <string_view>

namespace eng {

// "en", "es" or "fr" for the device's first preferred language; "" for any other language or none.
std::string systemLanguage();
// The same mapping for one locale name: "es", "es_MX", "fr-CA", "en_US.UTF-8" ...
std::string gameLanguageOf(std::string_view locale);

}  // namespace eng
