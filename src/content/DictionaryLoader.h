#pragma once

#include "content/WordSet.h"
#include "engine/TextResources.h"

#include <future>
#include <optional>
#include <string>

// Reads a language's dictionary on a worker thread, so the first frames do not wait for it.
// The worker shares nothing with the game: it reads the file into a set of its own, and the
// finished set is handed over whole on the calling thread.
class DictionaryLoader {
public:
    DictionaryLoader() = default;
    ~DictionaryLoader(); // waits for a running worker
    DictionaryLoader(const DictionaryLoader&) = delete;
    DictionaryLoader& operator=(const DictionaryLoader&) = delete;

    // Starts reading the dictionary of `language` below the resources (one not handed over
    // yet is dropped).
    void Start(TextResources resources, std::string language);
    // As Start, but the worker begins only at Begin, or when the set is needed: for a start
    // whose first frame should not share the machine with it.
    void StartLater(TextResources resources, std::string language);
    // Begins a reading StartLater put off; nothing otherwise.
    void Begin();
    // Whether a started set has not been handed over yet.
    bool Pending() const { return later.has_value() || work.valid(); }
    // Moves the set into `words` if the worker is done; false while it runs or when nothing is
    // pending. Rethrows the worker's ResourceError (the file is missing or invalid).
    bool TakeIfReady(WordSet& words);
    // Waits for the worker, then hands over as TakeIfReady; nothing when nothing is pending.
    void Finish(WordSet& words);

private:
    void HandOver(WordSet& words);

    std::string language;
    std::optional<TextResources> later; // the resources of a reading put off
    std::future<std::optional<WordSet>> work;
};
