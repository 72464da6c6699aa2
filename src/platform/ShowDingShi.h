#pragma once

#include "engine/View.h"

// Opens the reward popup on demand: shows dingshiobj and asks its PelicanRewardManager for
// the popup.
class ShowDingShi {
public:
    explicit ShowDingShi(View& dingshiobj) : dingshiobj(dingshiobj) {}
    void Show();

    View& dingshiobj;
};
