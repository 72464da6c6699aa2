#pragma once

#include <cstddef>
#include <functional>

// Hands freed heap pages back to the system once enough memory has been let go since the last
// time. Textures made and dropped at every size of a tween leave holes all over the heap that
// the allocator keeps resident; giving them back now and then keeps the resident set flat over
// a long session instead of creeping up level after level.
class HeapTrimmer {
public:
    using Trim = std::function<void()>;

    // Trims with the C library's allocator (a no-op where it has no such call).
    explicit HeapTrimmer(std::size_t everyBytes = DEFAULT_EVERY_BYTES);
    // Trims with `trim` instead; for tests.
    HeapTrimmer(std::size_t everyBytes, Trim trim);

    // Counts `bytes` as freed; trims when the count since the last trim reaches the threshold.
    void Released(std::size_t bytes);
    int Trims() const { return trims; }

    // Tweened texts alone let go of this every few seconds, and a screen's large pictures at
    // once; each trim takes about a millisecond. A trim every 8 MB left the resident set 2 MB
    // higher after 20 levels.
    static constexpr std::size_t DEFAULT_EVERY_BYTES = 2u << 20;

private:
    std::size_t every;
    Trim trim;
    std::size_t released = 0;
    int trims = 0;
};
