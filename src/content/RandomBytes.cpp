/*
 * Three byte sources behind one NextByte interface: kernel randomness handed out from a 256-byte
 * buffer, a fixed script, and a seeded generator. Each keeps its own read position and takes no
 * lock, so threads sharing a source must take turns.
 */
#include "content/RandomBytes.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/random.h>

std::uint8_t CryptoRandomBytes::NextByte() {
    if (next == sizeof buffer) {
        std::size_t filled = 0;
        while (filled < sizeof buffer) {
            // One call may deliver fewer bytes than asked, so the loop goes on from what is
            // filled; an interrupted call is simply repeated.
            ssize_t got = getrandom(buffer + filled, sizeof buffer - filled, 0);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                // No kernel source: fall back to the library's device rather than stop the game.
                std::random_device device;
                for (; filled < sizeof buffer; ++filled)
                    buffer[filled] = static_cast<std::uint8_t>(device());
                break;
            }
            filled += static_cast<std::size_t>(got);
        }
        next = 0;
    }
    return buffer[next++];
}

ScriptedRandomBytes ScriptedRandomBytes::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot read the random bytes (" +
                                 std::strerror(errno) + ")");
    // The extra parentheses keep this from being read as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return ScriptedRandomBytes(std::move(bytes));
}

std::uint8_t ScriptedRandomBytes::NextByte() {
    if (position >= bytes.size())
        throw RandomBytesExhausted(position);
    return bytes[position++];
}

std::uint8_t SeededRandomBytes::NextByte() {
    if (bytesLeft == 0) {
        state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        word = z ^ (z >> 31);
        bytesLeft = 8;
    }
    // Bytes leave lowest first: a word of 0x1122334455667788 gives 0x88 first and 0x11 last,
    // serving eight calls.
    auto byte = static_cast<std::uint8_t>(word & 0xFF);
    word >>= 8;
    --bytesLeft;
    return byte;
}
