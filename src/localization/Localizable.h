#pragma once

#include "localization/ProductSettings.h"

#include <string>
#include <string_view>

// The text lookup the screens keep: a key in one of the nine language codes, with keys a
// language leaves out taken from the Turkish master table.
class Localizable {
public:
    // Texts shown for a language code outside the nine and for a key no table defines.
    static constexpr std::string_view UNKNOWN_LANGUAGE_TEXT = "hata";
    static constexpr std::string_view UNKNOWN_KEY_TEXT = "error";

    explicit Localizable(ProductSettings settings = {});

    // The text of `key` (case-sensitive) in `language` ("tr", "en", "de", "es", "fr", "it",
    // "ja", "nl" or "ru", compared exactly), with the product settings filled in.
    std::string getString(std::string_view key, std::string_view language) const;

private:
    std::string FillPlaceholders(std::string_view text) const;

    ProductSettings settings;
};
