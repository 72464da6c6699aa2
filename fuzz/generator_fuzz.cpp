// The generator on any words, board size and random bytes: it lays what fits, refuses what is
// outside its limits, and keeps every stack resting on the bottom row.
#include "content/GenerateLetterMatrix.h"
#include "engine/DebugLog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    int rows = 1 + data[0] % 10;
    int columns = 1 + data[1] % 12;
    std::size_t wordBytes = data[2] % (size - 2);
    std::string text(reinterpret_cast<const char*>(data + 3), wordBytes);
    std::vector<std::uint8_t> bytes(data + 3 + wordBytes, data + size);
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);

    SetDebugLogSink([](std::string_view) {});
    auto previous =
        GenerateLetterMatrix::SetRandomSource(std::make_shared<ScriptedRandomBytes>(bytes));
    try {
        LetterMatrix matrix = GenerateLetterMatrix().Generate(words, rows, columns);
        for (int c = 0; c < columns; ++c) {
            bool stack = false;
            for (int r = 0; r < rows; ++r) {
                bool letter = matrix[r][c] != "0";
                if (stack && !letter)
                    std::abort(); // a gap under a tile
                stack = stack || letter;
            }
        }
    } catch (const std::invalid_argument&) {
    } catch (const RandomBytesExhausted&) {
    }
    GenerateLetterMatrix::SetRandomSource(std::move(previous));
    SetDebugLogSink({});
    return 0;
}
