// Any command line is parsed into options or refused with a message, never more. Input: the
// arguments, separated by NUL bytes.
#include "engine/ProgramOptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        std::size_t end = input.find('\0');
        args.emplace_back(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    ParsedOptions parsed = ParseProgramOptions(args);
    if (parsed.options.has_value() == !parsed.error.empty())
        __builtin_trap(); // exactly one of options and a message
    return 0;
}
