/*
 * A hash set of words that stores their text end to end in one string. Each entry keeps a word's
 * offset, length and hash, and the slot table holds entry numbers plus one, with 0 for an empty
 * slot. Insert and Contains both go through FindSlot, whose probing needs a power-of-two table
 * with at least one empty slot; Insert keeps the table at most half full.
 */
#include "content/WordSet.h"

#include <bit>
#include <stdexcept>

namespace {

// FNV-1a: short words, good spread, no allocation.
std::uint32_t HashOf(std::string_view word) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : word) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

std::size_t WordSet::FindSlot(std::string_view word, std::uint32_t hash) const {
    std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        std::uint32_t slot = slots[i];
        if (slot == 0)
            return i;
        const Entry& entry = entries[slot - 1];
        // The text decides when two different words share a hash.
        if (entry.hash == hash && WordAt(entry) == word)
            return i;
    }
}

void WordSet::Grow() {
    std::size_t size = std::max<std::size_t>(16, slots.size() * 2);
    slots.assign(size, 0);
    std::size_t mask = size - 1;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        std::size_t i = entries[e].hash & mask;
        while (slots[i] != 0)
            i = (i + 1) & mask;
        slots[i] = static_cast<std::uint32_t>(e + 1);
    }
}

bool WordSet::Insert(std::string_view word) {
    // With 16 slots the ninth word gives 18 > 16 and doubles the table. Growing comes first
    // because it moves the slots that FindSlot reports.
    if ((entries.size() + 1) * 2 > slots.size())
        Grow();
    std::uint32_t hash = HashOf(word);
    std::size_t i = FindSlot(word, hash);
    if (slots[i] != 0)
        return false;
    // Offsets are 32-bit; checking before the entry is added leaves the stored words unchanged on
    // failure.
    if (characters.size() + word.size() > UINT32_MAX)
        throw std::length_error("word set is larger than 4 GiB");
    entries.push_back(Entry{static_cast<std::uint32_t>(characters.size()),
                            static_cast<std::uint32_t>(word.size()), hash});
    characters.append(word);
    slots[i] = static_cast<std::uint32_t>(entries.size());
    return true;
}

bool WordSet::Contains(std::string_view word) const {
    if (slots.empty())
        return false;
    return slots[FindSlot(word, HashOf(word))] != 0;
}

void WordSet::Reserve(std::size_t words, std::size_t characterCount) {
    characters.reserve(characterCount);
    entries.reserve(words);
    // 1000 words ask for 2000 slots, rounded up to 2048.
    std::size_t wanted = std::bit_ceil(std::max<std::size_t>(16, words * 2));
    if (wanted > slots.size()) {
        slots.resize(wanted / 2); // Grow doubles it and reinserts what is there
        Grow();
    }
}

void WordSet::ShrinkToFit() {
    characters.shrink_to_fit();
    entries.shrink_to_fit();
}

// Words come in insertion order as views into the shared text; an Insert that reallocates it
// leaves them dangling.
std::vector<std::string_view> WordSet::Words() const {
    std::vector<std::string_view> words;
    words.reserve(entries.size());
    for (const Entry& entry : entries)
        words.push_back(WordAt(entry));
    return words;
}

std::size_t WordSet::MemoryBytes() const {
    return characters.capacity() + entries.capacity() * sizeof(Entry) +
           slots.capacity() * sizeof(std::uint32_t);
}
