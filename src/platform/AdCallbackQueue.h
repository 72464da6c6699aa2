#pragma once

#include <mutex>
#include <string>
#include <vector>

// A callback of the ad service: the PelicanManager method to run and its one text argument.
struct AdCallback {
    std::string method;
    std::string result;
};

// Carries the ad service's callbacks to the main thread: a host posts from any thread, the
// manager takes them all once per frame.
class AdCallbackQueue {
public:
    void Post(std::string method, std::string result);
    // The callbacks posted since the last call, oldest first.
    std::vector<AdCallback> TakeAll();

private:
    std::mutex mutex;
    std::vector<AdCallback> pending;
};
