/*
 * Runs the reward popup: binds its views, wires its three buttons and fills in its texts each time
 * it opens. Whether the popup is open is not stored apart; the active flag of the PelicanReward
 * view is the state that showing, closing and checking share. Each component registers itself in a
 * list, through which On finds the one belonging to a view.
 */
#include "platform/PelicanRewardManager.h"

#include "engine/DebugLog.h"
#include "engine/ViewBinder.h"
#include "platform/PelicanManager.h"

#include <algorithm>
#include <vector>

namespace {

// A function-local static is built on first use, so the list exists before the first component
// registers.
std::vector<PelicanRewardManager*>& Components() {
    static std::vector<PelicanRewardManager*> all;
    return all;
}

std::string AddMoneyLine(int amount) {
    return ">>>>>>>>>AddMonry[" + std::to_string(amount) + "]!";
}

} // namespace

PelicanRewardManager::PelicanRewardManager(View& carrier,
                                           std::function<std::string(std::string_view)> text)
    : carrier(carrier), text(std::move(text)) {
    ViewBinder binder(carrier, carrier.name);
    binder.Bind(PelicanReward, "PelicanReward")
        .Bind(Continue, "Continue")
        .Bind(Reward, "Reward")
        .Bind(CloseBtn, "CloseBtn");
    // Must come before the wiring, which dereferences the bound buttons.
    binder.Check();
    std::weak_ptr<void> alive = lifetime.Watch();
    auto wire = [alive](View* button, void (PelicanRewardManager::*handler)(),
                        PelicanRewardManager* self) {
        if (!button->button)
            button->button.emplace();
        // The button may outlive this component, so the listener holds a weak reference to its
        // lifetime and does nothing once that has expired.
        button->button->AddListener([alive, handler, self] {
            if (!alive.expired())
                (self->*handler)();
        });
    };
    wire(Continue, &PelicanRewardManager::GetContinue, this);
    wire(Reward, &PelicanRewardManager::GetReward, this);
    wire(CloseBtn, &PelicanRewardManager::Close, this);
    PelicanReward->SetActive(false);
    // Registered last: if binding throws, the destructor does not run, and an earlier entry would
    // stay in the list as a dangling pointer.
    Components().push_back(this);
}

PelicanRewardManager::~PelicanRewardManager() {
    auto& all = Components();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// Compares addresses, not names, so two views with the same name are kept apart.
PelicanRewardManager* PelicanRewardManager::On(const View& view) {
    for (PelicanRewardManager* c : Components())
        if (&c->carrier == &view)
            return c;
    return nullptr;
}

void PelicanRewardManager::ShowPelicanReward() {
    if (CheckCanShowReward()) {
        // Texts are fetched at each opening, before the popup becomes visible, so a changed
        // language shows the next time it opens.
        ApplyTexts();
        PelicanReward->SetActive(true);
        return;
    }
    if (PelicanManager::Instance)
        PelicanManager::Instance->HideNative("");
    DebugLog(">>>> Can not Show Reward!");
}

void PelicanRewardManager::ApplyTexts() {
    if (!text)
        return;
    const std::pair<View*, const char*> labels[] = {
        {ViewBinder::FindAny(*PelicanReward, "PelicanRewardTitle"), "adPopupTitle"},
        {ViewBinder::FindAny(*PelicanReward, "PelicanRewardBody"), "adPopupBody"},
        {Continue->FindChild("label"), "adPopupContinue"},
        {Reward->FindChild("label"), "adPopupWatch"},
    };
    // Labels are optional, unlike the bound views: a missing view or one without text is skipped.
    for (auto [view, key] : labels)
        if (view && view->text)
            view->text->text = text(key);
}

void PelicanRewardManager::GetContinue() {
    DebugLog(AddMoneyLine(1000));
    Close();
}

void PelicanRewardManager::GetReward() {
    if (!PelicanManager::Instance) {
        DebugLog("PelicanRewardManager: no ad manager for the reward video");
        return;
    }
    std::weak_ptr<void> alive = lifetime.Watch();
    // The manager keeps this action until an answer comes, possibly after the popup is gone, so
    // alive is tested before this is used. The null second argument leaves any stored failure
    // action as it was.
    PelicanManager::Instance->ShowReward(
        [alive, this] {
            DebugLog(AddMoneyLine(10000));
            if (!alive.expired())
                Close();
        },
        nullptr);
}

void PelicanRewardManager::Close() {
    DebugLog(">>>>>>>>>Close!");
    PelicanReward->SetActive(false);
}

bool PelicanRewardManager::CheckCanShowReward() const {
    return !PelicanReward->ActiveSelf();
}
