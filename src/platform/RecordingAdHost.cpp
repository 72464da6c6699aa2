/*
 * Stands in for a real ad host by logging calls and replying from two tables.
 */
#include "platform/RecordingAdHost.h"

#include <algorithm>
#include <stdexcept>

std::string RecordingAdHost::Invoke(const std::string& method,
                                    const std::vector<AdArgument>& args) {
    // Recorded before the failure check, so a call that throws is counted too. A failure wins over
    // an answer for the same method, and a method in neither table returns an empty string.
    calls.push_back({method, args});
    if (auto failure = failures.find(method); failure != failures.end())
        throw std::runtime_error(failure->second);
    auto answer = answers.find(method);
    return answer == answers.end() ? std::string{} : answer->second;
}

int RecordingAdHost::CountOf(const std::string& method) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const Call& c) { return c.method == method; }));
}
