#pragma once

// Kinds of advertisement the ad service knows; the values are what the host receives.
enum class NativeType {
    Normal = 0,
    Inter = 1,
    InterOdd = 2,
    InterEven = 3,
    InterOther = 4,
    SBanner = 5,
    LBanner = 6,
};
