#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A set of words with exact, case-sensitive membership, stored compactly: all words in one
// character buffer and an open-addressing table of indices, so a 300,000-word dictionary
// costs a few megabytes and no allocation per word.
class WordSet {
public:
    // Adds the word; returns false when it was already there.
    bool Insert(std::string_view word);
    bool Contains(std::string_view word) const;

    std::size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }

    // Prepares room for `words` words of `characters` bytes in all.
    void Reserve(std::size_t words, std::size_t characters);

    // Gives back spare buffer capacity once the set is complete.
    void ShrinkToFit();

    // The words in the order they were first inserted.
    std::vector<std::string_view> Words() const;

    // Bytes held by the set's buffers.
    std::size_t MemoryBytes() const;

private:
    struct Entry {
        std::uint32_t offset;
        std::uint32_t length;
        std::uint32_t hash;
    };

    std::string_view WordAt(const Entry& entry) const {
        return std::string_view(characters).substr(entry.offset, entry.length);
    }
    std::size_t FindSlot(std::string_view word, std::uint32_t hash) const;
    void Grow();

    std::string characters;
    std::vector<Entry> entries;
    std::vector<std::uint32_t> slots; // entry index + 1; 0 is an empty slot
};
