// Any text given as a dictionary is read or refused with a ResourceError, never more.
#include "content/WordList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        WordList::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const ResourceError&) {
    }
    return 0;
}
