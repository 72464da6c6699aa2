#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <utility>

// A map bounded by a byte budget: inserting past the budget drops the least recently used
// entries, handing each to the release function first. Entries used since the last NextRound
// (the frame being drawn) are never dropped, so a frame needing more than the budget holds its
// pictures until a later frame needs something new.
template <typename Key, typename Value> class LruCache {
public:
    using Release = std::function<void(Value&)>;

    LruCache(std::size_t budgetBytes, Release release)
        : budget(budgetBytes), release(std::move(release)) {}
    ~LruCache() { Clear(); }
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The entry, now the most recently used; null when absent.
    Value* Find(const Key& key) {
        auto it = index.find(key);
        if (it == index.end()) {
            return nullptr;
        }
        order.splice(order.begin(), order, it->second);
        it->second->round = round;
        return &it->second->value;
    }

    // Starts a new round of use: what the last round used may be dropped again.
    void NextRound() { ++round; }

    // Adds or replaces the entry costing `bytes`, then trims to the budget.
    Value& Insert(const Key& key, Value value, std::size_t bytes) {
        if (auto it = index.find(key); it != index.end()) {
            Drop(it->second);
        }
        order.push_front({key, std::move(value), bytes, round});
        index[key] = order.begin();
        bytesHeld += bytes;
        TrimTo(budget);
        return order.front().value;
    }

    // Drops what an Insert of `bytes` would drop, before the value is made: what goes is then
    // freed before the new value is allocated, not after, and the two never coexist.
    void MakeRoom(std::size_t bytes) { TrimTo(bytes < budget ? budget - bytes : 0); }

    void Clear() {
        while (!order.empty()) {
            Drop(order.begin());
        }
    }

    std::size_t Bytes() const { return bytesHeld; }
    std::size_t Size() const { return order.size(); }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t bytes;
        unsigned long long round;
    };
    using Iterator = typename std::list<Entry>::iterator;

    // Drops the least recently used entries not used this round until `limit` bytes remain.
    void TrimTo(std::size_t limit) {
        while (bytesHeld > limit && !order.empty() && order.back().round != round) {
            Drop(std::prev(order.end()));
        }
    }

    void Drop(Iterator it) {
        if (release) {
            release(it->value);
        }
        bytesHeld -= it->bytes;
        index.erase(it->key);
        order.erase(it);
    }

    std::size_t budget;
    Release release;
    std::size_t bytesHeld = 0;
    unsigned long long round = 0;
    std::list<Entry> order; // most recently used first
    std::map<Key, Iterator> index;
};
