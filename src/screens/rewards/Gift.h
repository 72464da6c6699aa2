#pragma once

#include <string>
#include <vector>

// One surprise gift: "coins", "search" or "shuffle" (also the text key of its caption) and how
// many.
struct Gift {
    std::string type;
    int amount = 0;
};

// The 29 gifts of the surprise gift, in the order the game screen creates them.
std::vector<Gift> GiftProducts();
