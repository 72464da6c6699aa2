#pragma once

#include "engine/DeviceServices.h"
#include "engine/Lifetime.h"
#include "localization/Localizable.h"
#include "storage/LogoDb.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The pause and resume handler: every pause, resume and quit opens its own database connection
// and stores today as the gold date, whatever the notification switch says. No reminder is
// posted. On a resume after more than a day away, return listeners hear of it first.
class Notify {
public:
    explicit Notify(DeviceServices& device, ProductSettings product = {});

    // Runs on each pause (true) and resume (false); the flag only decides whether return
    // listeners are asked. Database failures are logged, never thrown.
    void OnApplicationPause(bool paused);

    // Told the whole days since the stored gold date when the game is resumed more than one day
    // after it, before the date is rewritten; while owner lives.
    void AddReturnListener(const Lifetime& owner, std::function<void(int days)> listener);

    // The days away found by an event while nobody listened (before the game screen was up),
    // for the game's first look at the gold date, which that event has rewritten; 0 when none.
    // Taking them clears them.
    int TakeUnheardReturn();

    // The handler of the running game, or null.
    static Notify* Current;

    std::unique_ptr<LogoDb> db;
    Localizable lclz;
    int user_notification = 0;
    std::string user_language;

private:
    void TellReturn(const LocalDate& today, bool paused);
    bool HasListener();

    DeviceServices& device;
    ProductSettings product;
    std::vector<std::pair<std::weak_ptr<void>, std::function<void(int)>>> returnListeners;
    int unheardDays = 0;
};
