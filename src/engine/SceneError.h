#pragma once

#include <stdexcept>
#include <string>

// A scene that cannot be loaded or bound; the message names the file and the offence.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
