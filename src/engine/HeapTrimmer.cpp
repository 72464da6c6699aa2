/*
 * Sums released bytes and runs the trim callback whenever the threshold is reached.
 */
#include "engine/HeapTrimmer.h"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

HeapTrimmer::HeapTrimmer(std::size_t everyBytes)
    : HeapTrimmer(everyBytes, [] {
#if defined(__GLIBC__)
          malloc_trim(0);
#endif
      }) {
}

HeapTrimmer::HeapTrimmer(std::size_t everyBytes, Trim trim)
    : every(everyBytes), trim(std::move(trim)) {}

void HeapTrimmer::Released(std::size_t bytes) {
    released += bytes;
    if (released < every) {
        return;
    }
    // The excess is dropped, so one huge release causes a single trim.
    released = 0;
    ++trims;
    trim();
}
