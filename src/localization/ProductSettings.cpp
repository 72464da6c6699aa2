/*
 * Loads the product settings from a JSON file, starting from the defaults and overwriting a field
 * when the file names it. The path is checked first, then the file is read and parsed, and its
 * members are walked once. Each problem found ends in Fail, so a caller gets complete settings or
 * an exception, not a half-filled result.
 */
#include "localization/ProductSettings.h"

#include <simdjson.h>
#include <stdexcept>
#include <system_error>

namespace {

constexpr std::string_view SUPPORT_ADDRESS_FIELD = "support_address";
constexpr std::string_view ITALIAN_CREDIT_FIELD = "italian_credit";
constexpr std::string_view INTERSTITIALS_FIELD = "interstitials";
constexpr std::string_view PACKAGE_ID_FIELD = "package_id";

// Does not return, so code after a failed check can rely on the check having held.
[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view problem) {
    throw std::runtime_error(file.string() + ": " + std::string(problem));
}

// Returns its own copy, because the parsed text belongs to the parser, which is gone once loading
// ends.
std::string ReadLine(const std::filesystem::path& file, std::string_view field,
                     simdjson::dom::element value) {
    std::string_view text;
    if (value.get_string().get(text) != simdjson::SUCCESS)
        Fail(file, "field \"" + std::string(field) + "\" must be a string");
    // Both values sit inside a longer text or on a single-line label.
    if (text.find_first_of("\r\n") != std::string_view::npos)
        Fail(file, "field \"" + std::string(field) + "\" must be a single line");
    return std::string(text);
}

} // namespace

ProductSettings LoadProductSettings(const std::filesystem::path& file) {
    ProductSettings settings;

    std::error_code error;
    auto status = std::filesystem::status(file, error);
    // Tested before error, since a missing file may set error too, and that case must give the
    // defaults.
    if (status.type() == std::filesystem::file_type::not_found)
        return settings;
    if (error)
        Fail(file, "cannot be inspected: " + error.message());
    // Turns away a directory, for example; a link to a regular file passes, as status follows
    // links.
    if (!std::filesystem::is_regular_file(status))
        Fail(file, "is not a regular file");

    simdjson::padded_string json;
    if (auto code = simdjson::padded_string::load(file.string()).get(json))
        Fail(file, std::string("cannot be read: ") + simdjson::error_message(code));

    // Owns the parsed document that root and object point into, so it must outlive the loop below.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (auto code = parser.parse(json).get(root))
        Fail(file, std::string("is not valid JSON: ") + simdjson::error_message(code));
    simdjson::dom::object object;
    if (root.get_object().get(object) != simdjson::SUCCESS)
        Fail(file, "must hold a JSON object");

    // The walk meets repeated members one by one, so these flags tell a first value from a second.
    // A second "package_id" skips its own branch, as seenPackage is set, and reaches the "given
    // twice" branch.
    bool seenAddress = false;
    bool seenCredit = false;
    bool seenInterstitials = false;
    bool seenPackage = false;
    for (auto [key, value] : object) {
        if (key == SUPPORT_ADDRESS_FIELD && !seenAddress) {
            settings.supportAddress = ReadLine(file, key, value);
            if (settings.supportAddress.empty())
                Fail(file, "field \"support_address\" must not be empty");
            seenAddress = true;
        } else if (key == ITALIAN_CREDIT_FIELD && !seenCredit) {
            settings.italianCredit = ReadLine(file, key, value);
            // Unlike the address and the package id, the credit may be empty.
            seenCredit = true;
        } else if (key == INTERSTITIALS_FIELD && !seenInterstitials) {
            // Takes only JSON true or false; 1 or "true" in quotes fails.
            if (value.get_bool().get(settings.interstitials) != simdjson::SUCCESS)
                Fail(file, "field \"interstitials\" must be true or false");
            seenInterstitials = true;
        } else if (key == PACKAGE_ID_FIELD && !seenPackage) {
            settings.packageId = ReadLine(file, key, value);
            if (settings.packageId.empty())
                Fail(file, "field \"package_id\" must not be empty");
            seenPackage = true;
        } else if (key == SUPPORT_ADDRESS_FIELD || key == ITALIAN_CREDIT_FIELD ||
                   key == INTERSTITIALS_FIELD || key == PACKAGE_ID_FIELD) {
            Fail(file, "field \"" + std::string(key) + "\" is given twice");
        } else {
            // A misspelt name stops the load instead of quietly leaving a default in place.
            Fail(file, "unknown field \"" + std::string(key) + "\"");
        }
    }
    return settings;
}
