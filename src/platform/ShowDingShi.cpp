/*
 * Activates the carrier view before asking for the popup beneath it, and only logs when the view
 * has no component.
 */
#include "platform/ShowDingShi.h"

#include "engine/DebugLog.h"
#include "platform/PelicanRewardManager.h"

void ShowDingShi::Show() {
    dingshiobj.SetActive(true);
    if (PelicanRewardManager* popup = PelicanRewardManager::On(dingshiobj))
        popup->ShowPelicanReward();
    else
        DebugLog("ShowDingShi: view " + dingshiobj.name + " carries no PelicanRewardManager");
}
