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

// Sets a view's text, or a button's caption: its child text view named "label".
void SetCaption(View* view, const std::string& text);
