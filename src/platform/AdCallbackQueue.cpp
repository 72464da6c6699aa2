/*
 * One mutex guards the pending list, which Post appends to and TakeAll swaps for an empty one.
 */
#include "platform/AdCallbackQueue.h"

#include <utility>

void AdCallbackQueue::Post(std::string method, std::string result) {
    std::lock_guard lock(mutex);
    pending.push_back({std::move(method), std::move(result)});
}

std::vector<AdCallback> AdCallbackQueue::TakeAll() {
    std::lock_guard lock(mutex);
    return std::exchange(pending, {});
}
