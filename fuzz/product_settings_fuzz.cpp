// Any text given as the product settings file is read or refused with a message naming the
// file, never more.
#include "localization/ProductSettings.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("zephyra-fuzz-product-" + std::to_string(getpid()) + ".json");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        ProductSettings settings = LoadProductSettings(file);
        // What it accepts is a single line each, and an address is never empty.
        if (settings.supportAddress.empty() ||
            settings.supportAddress.find('\n') != std::string::npos ||
            settings.italianCredit.find('\n') != std::string::npos)
            __builtin_trap();
    } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()).find(file.string()) == std::string_view::npos)
            __builtin_trap();
    }
    return 0;
}
