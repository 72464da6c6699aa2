/*
 * Finds a text by language code and key, then puts the product settings into it. The code picks a
 * table's lookup function, a key that table lacks is asked of the Turkish one, and the text found
 * goes through a single replacement pass. An unknown language or key is logged and answered with a
 * fixed text instead of an exception.
 */
#include "localization/Localizable.h"

#include "engine/DebugLog.h"
#include "localization/Strings.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

using TableLookup = std::optional<std::string_view> (*)(std::string_view key);

struct LanguageTable {
    std::string_view code;
    TableLookup lookup;
};

constexpr std::array<LanguageTable, 9> TABLES = {{
    {"tr", &StringsTR::getString},
    {"en", &StringsEN::getString},
    {"de", &StringsDE::getString},
    {"es", &StringsES::getString},
    {"fr", &StringsFR::getString},
    {"it", &StringsIT::getString},
    {"ja", &StringsJA::getString},
    {"nl", &StringsNL::getString},
    {"ru", &StringsRU::getString},
}};

} // namespace

Localizable::Localizable(ProductSettings settings) : settings(std::move(settings)) {}

std::string Localizable::getString(std::string_view key, std::string_view language) const {
    // Codes must match whole, so "EN" or "en-US" is unknown and gets no Turkish text.
    auto table = std::find_if(TABLES.begin(), TABLES.end(),
                              [&](const LanguageTable& t) { return t.code == language; });
    if (table == TABLES.end()) {
        DebugLog("Localizable: unknown language code \"" + std::string(language) +
                 "\" asked for key \"" + std::string(key) + "\"");
        return std::string(UNKNOWN_LANGUAGE_TEXT);
    }
    auto text = table->lookup(key);
    // Only a missing row falls back; a row whose text is empty counts as found.
    if (!text)
        text = StringsTR::getString(key);
    if (!text) {
        DebugLog("Localizable: no table defines key \"" + std::string(key) + "\"");
        return std::string(UNKNOWN_KEY_TEXT);
    }
    return FillPlaceholders(*text);
}

std::string Localizable::FillPlaceholders(std::string_view text) const {
    const std::pair<std::string_view, std::string_view> fills[] = {
        {SUPPORT_ADDRESS_PLACEHOLDER, settings.supportAddress},
        {ITALIAN_CREDIT_PLACEHOLDER, settings.italianCredit},
    };
    std::string result;
    result.reserve(text.size());
    // One pass, so a value that happens to look like a placeholder is kept as it is.
    std::size_t done = 0;
    // Text before done is already written out. A brace that starts no placeholder leaves done
    // alone, so a later append copies it.
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        for (const auto& [placeholder, value] : fills) {
            if (text.substr(open).starts_with(placeholder)) {
                result.append(text.substr(done, open - done)).append(value);
                done = open + placeholder.size();
                // The loop searches from open + 1, which is now done. In "Hi {italian_credit}!"
                // open is 3 and the mark has 16 characters, so done is 19 and the search resumes
                // there.
                open = done - 1;
                break;
            }
        }
    }
    result.append(text.substr(done));
    return result;
}
