#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// One argument of a host method: a 32-bit integer or a text, in the order the method takes them.
using AdArgument = std::variant<int32_t, std::string>;

// The application side of the ad service (the desktop cards, a test recorder, a phone's
// activity), reached by method name. Answers to requests come back later through the
// AdCallbackQueue the host was given.
class AdHost {
public:
    virtual ~AdHost() = default;
    // Runs the named method and returns its text result ("" for actions). Throws
    // std::exception with a message for an unknown method, wrong arguments or a failing call.
    virtual std::string Invoke(const std::string& method, const std::vector<AdArgument>& args) = 0;
};
