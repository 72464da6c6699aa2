/*
 * Builds the whole WAV image in memory, a 44-byte header followed by the samples as 16-bit
 * little-endian integers, then writes it in one go over whatever the path held. Failures come back
 * as text, not as exceptions.
 */
#include "WavFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace {

// Shifting puts the low byte first, as RIFF wants, whatever the byte order of the host.
void PutU16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

void PutU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xff));
}

} // namespace

std::string WriteWav(const std::filesystem::path& file, const Signal& signal) {
    constexpr std::uint16_t CHANNELS = 1;
    constexpr std::uint16_t BITS = 16;
    constexpr std::uint16_t BLOCK_ALIGN = CHANNELS * BITS / 8;
    auto dataBytes = static_cast<std::uint32_t>(signal.samples.size() * BLOCK_ALIGN);
    auto rate = static_cast<std::uint32_t>(signal.sampleRate);

    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out the 8 bytes up to and including itself: two samples are 4 data
    // bytes, so 40 goes here.
    PutU32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    PutU32(bytes, 16);
    PutU16(bytes, 1); // PCM
    PutU16(bytes, CHANNELS);
    PutU32(bytes, rate);
    PutU32(bytes, rate * BLOCK_ALIGN);
    PutU16(bytes, BLOCK_ALIGN);
    PutU16(bytes, BITS);
    bytes += "data";
    PutU32(bytes, dataBytes);
    for (double s : signal.samples) {
        // Clamping first keeps the cast to 16 bits from wrapping: 1.5 becomes 32767 and -1.0
        // becomes -32767.
        long value = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        PutU16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
    }

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return "cannot create " + file.string() + ": " + std::strerror(errno);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a disk that fills up late still shows in the test below.
    out.close();
    if (!out)
        return "cannot write " + file.string() + ": " + std::strerror(errno);
    return {};
}
