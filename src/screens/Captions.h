#pragma once

#include <array>
#include <string>

class View;

// The language names on the language buttons, by button position.
inline constexpr std::array<const char*, 9> LANGUAGE_NAME_KEYS = {
    "turkish", "spanish", "english", "japanese", "russian", "italian", "french", "german", "dutch"};

// The language code of each language button by position.
inline constexpr std::array<const char*, 9> LANGUAGE_BUTTON_CODES = {"tr", "es", "en", "ja", "ru",
                                                                     "it", "fr", "de", "nl"};

// The code of the language button at `index`; English for a position beyond the nine.
inline const char* LanguageCodeOfButton(int index) {
    return index >= 0 && index < static_cast<int>(LANGUAGE_BUTTON_CODES.size())
               ? LANGUAGE_BUTTON_CODES[static_cast<std::size_t>(index)]
               : "en";
}

// Sets a view's text, or a button's caption: its child text view named "label".
void SetCaption(View* view, const std::string& text);
