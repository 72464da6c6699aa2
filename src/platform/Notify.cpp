#include "platform/Notify.h"

#include "engine/DebugLog.h"
#include "platform/DayCount.h"

#include <algorithm>
#include <exception>
#include <utility>

Notify* Notify::Current = nullptr;

Notify::Notify(DeviceServices& device, ProductSettings product)
    : lclz(product), device(device), product(product) {}

void Notify::AddReturnListener(const Lifetime& owner, std::function<void(int)> listener) {
    returnListeners.emplace_back(owner.Watch(), std::move(listener));
}

int Notify::TakeUnheardReturn() {
    return std::exchange(unheardDays, 0);
}

bool Notify::HasListener() {
    std::erase_if(returnListeners, [](const auto& l) { return l.first.expired(); });
    return !returnListeners.empty();
}

void Notify::TellReturn(const LocalDate& today, bool paused) {
    auto stored = ParseIsoDate(db->getAltinTarih());
    if (!stored)
        return;
    int days = DaysBetween(*stored, today);
    if (days <= 1)
        return;
    // A window loses and regains focus while it opens, before the game screen listens; the date
    // is rewritten all the same, so the days are kept for the game's own check.
    if (!HasListener()) {
        unheardDays = std::max(unheardDays, days);
        return;
    }
    if (paused)
        return;
    std::erase_if(returnListeners, [](const auto& l) { return l.first.expired(); });
    auto listeners = returnListeners; // a listener may add another
    for (auto& [owner, listener] : listeners)
        if (!owner.expired())
            listener(days);
}

void Notify::OnApplicationPause(bool paused) {
    try {
        LocalDate today = LocalDateOf(device.LocalNow());
        db = std::make_unique<LogoDb>(
            device.DataFolder(), [today] { return today; }, device.SystemLanguage());
        lclz = Localizable(product);
        user_notification = db->getUserNotification();
        user_language = db->getUserLanguage();
        TellReturn(today, paused);
        // getAltinTarih makes the row on a first run, so the date below always lands.
        db->getAltinTarih();
        db->updateTarih();
    } catch (const std::exception& e) {
        DebugLog(std::string("Notify: cannot store the gold date: ") + e.what());
    }
    db.reset();
    // The switch only decides about a reminder, and the desktop posts none.
}
