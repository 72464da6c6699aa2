// Any text given as a scene is read or refused with a SceneError, never more.
#include "engine/SceneError.h"
#include "engine/SceneReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        SceneReader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    } catch (const SceneError&) {
    }
    return 0;
}
