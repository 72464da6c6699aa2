// Any text given as a level list is read or refused with a ResourceError, never more.
#include "content/GetLogo.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        GetLogo::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const ResourceError&) {
    }
    return 0;
}
