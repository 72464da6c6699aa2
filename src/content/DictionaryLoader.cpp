/*
 * Loads a dictionary on a worker and hands it over through a future, at once after Start or put
 * off by StartLater until Begin or Finish. Language, postponed resources and future are touched
 * only by the calling thread.
 */
#include "content/DictionaryLoader.h"

#include "content/WordList.h"
#include "engine/DebugLog.h"

#include <chrono>

DictionaryLoader::~DictionaryLoader() {
    if (work.valid()) {
        work.wait();
    }
}

void DictionaryLoader::Start(TextResources resources, std::string code) {
    later.reset();
    if (work.valid()) {
        work.wait();
    }
    language = code;
    // Forces a real thread: a deferred task would never report ready to TakeIfReady. The lambda
    // owns its copies and does not touch this object.
    work = std::async(std::launch::async, [resources = std::move(resources), code] {
        return WordList(resources).LoadWordList(code);
    });
}

void DictionaryLoader::StartLater(TextResources resources, std::string code) {
    if (work.valid()) {
        work.wait();
        // Drops the old result unread, along with any exception it holds.
        work = {};
    }
    language = std::move(code);
    later = std::move(resources);
}

void DictionaryLoader::Begin() {
    if (later) {
        TextResources resources = std::move(*later);
        Start(std::move(resources), language);
    }
}

bool DictionaryLoader::TakeIfReady(WordSet& words) {
    if (!work.valid() || work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    HandOver(words);
    return true;
}

void DictionaryLoader::Finish(WordSet& words) {
    Begin();
    if (work.valid()) {
        HandOver(words);
    }
}

void DictionaryLoader::HandOver(WordSet& words) {
    std::optional<WordSet> loaded = work.get(); // rethrows; the future is spent either way
    if (loaded) {
        words = std::move(*loaded);
    } else {
        DebugLog("no dictionary for language \"" + language + "\"");
    }
}
