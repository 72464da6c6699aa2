#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Product facts that some texts mention and that change without touching the text tables:
// the address players write to with new levels, the credit line of the Italian translation,
// whether the game shows interstitials at all (rewarded videos stay, since the player asks) and
// the store identifier.
struct ProductSettings {
    std::string supportAddress = "levels@zephyra-game.org";
    std::string italianCredit = "Traduzione italiana: Giulia Ferraro";
    bool interstitials = true;
    // The application's identifier in the store, for the rate-us link.
    std::string packageId = "org.zephyra.game";
};

// Marks in the table texts where Localizable puts the settings' values.
inline constexpr std::string_view SUPPORT_ADDRESS_PLACEHOLDER = "{support_address}";
inline constexpr std::string_view ITALIAN_CREDIT_PLACEHOLDER = "{italian_credit}";

// Reads a JSON object {"support_address": "...", "italian_credit": "...", "interstitials": true,
// "package_id": "..."};
// a field left out keeps its default and a missing file gives all defaults. Throws
// std::runtime_error naming the file and the problem for unreadable or malformed JSON, a field
// of the wrong type, an unknown or repeated field, an empty support address, or a value
// spanning several lines.
ProductSettings LoadProductSettings(const std::filesystem::path& file);
