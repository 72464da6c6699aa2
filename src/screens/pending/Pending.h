#pragma once

#include "engine/DebugLog.h"

#include <string>

// A handler whose screen is not built yet says in the debug log that it was pressed.
inline void Pending(const char* handler) {
    DebugLog(std::string(handler) + ": not available in this version");
}
