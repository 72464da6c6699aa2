#pragma once

#include "platform/AdHost.h"

#include <map>
#include <string>
#include <vector>

// A host for tests: records every call, answers queries from a table and fails the methods it
// is told to fail.
class RecordingAdHost : public AdHost {
public:
    struct Call {
        std::string method;
        std::vector<AdArgument> args;
    };

    std::vector<Call> calls;
    std::map<std::string, std::string> answers;  // method -> text result
    std::map<std::string, std::string> failures; // method -> error message

    std::string Invoke(const std::string& method, const std::vector<AdArgument>& args) override;
    // How many calls of this method were made.
    int CountOf(const std::string& method) const;
};
