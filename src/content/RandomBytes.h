#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

// A uniform source of random bytes; the generator draws one byte per random number.
class RandomByteSource {
public:
    virtual ~RandomByteSource() = default;
    virtual std::uint8_t NextByte() = 0;
};

// The operating system's cryptographic source (getrandom); the game's default.
class CryptoRandomBytes : public RandomByteSource {
public:
    std::uint8_t NextByte() override;

private:
    std::uint8_t buffer[256] = {};
    std::size_t next = sizeof buffer;
};

// Raised when a scripted byte sequence has no byte left.
class RandomBytesExhausted : public std::runtime_error {
public:
    explicit RandomBytesExhausted(std::size_t used)
        : std::runtime_error("the random byte sequence ran out after " + std::to_string(used) +
                             " bytes"),
          used(used) {}
    std::size_t used;
};

// A fixed sequence of bytes, used in order; running past its end is an error.
class ScriptedRandomBytes : public RandomByteSource {
public:
    explicit ScriptedRandomBytes(std::vector<std::uint8_t> bytes) : bytes(std::move(bytes)) {}

    // The bytes of a file; throws std::runtime_error naming the file when it cannot be read.
    static ScriptedRandomBytes FromFile(const std::filesystem::path& file);

    std::uint8_t NextByte() override;
    std::size_t Used() const { return position; }

private:
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
};

// A reproducible stream from a 64-bit seed (splitmix64): same seed, same bytes.
class SeededRandomBytes : public RandomByteSource {
public:
    explicit SeededRandomBytes(std::uint64_t seed) : state(seed) {}
    std::uint8_t NextByte() override;

private:
    std::uint64_t state;
    std::uint64_t word = 0;
    int bytesLeft = 0;
};
