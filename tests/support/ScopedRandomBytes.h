/*
 * Swaps the generator's random source in the constructor and puts the earlier one back in the
 * destructor, so nested scopes must end in reverse order.
 */
#pragma once

#include "content/GenerateLetterMatrix.h"

#include <memory>

// Installs a byte source for the generator's shared random numbers while in scope.
class ScopedRandomBytes {
public:
    explicit ScopedRandomBytes(std::vector<std::uint8_t> bytes)
        : ScopedRandomBytes(std::make_shared<ScriptedRandomBytes>(std::move(bytes))) {}
    // The member takes its copy of the parameter before the body moves the parameter away.
    explicit ScopedRandomBytes(std::shared_ptr<RandomByteSource> source) : source(source) {
        previous = GenerateLetterMatrix::SetRandomSource(std::move(source));
    }
    ~ScopedRandomBytes() { GenerateLetterMatrix::SetRandomSource(std::move(previous)); }
    ScopedRandomBytes(const ScopedRandomBytes&) = delete;
    ScopedRandomBytes& operator=(const ScopedRandomBytes&) = delete;

    std::shared_ptr<RandomByteSource> source;

private:
    std::shared_ptr<RandomByteSource> previous;
};
