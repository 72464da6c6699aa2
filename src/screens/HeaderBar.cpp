/*
 * Drives the header shown around both pages: titles and the coin count are read from the database
 * when asked for, so callers must refresh them after a change. A warning runs as a routine that
 * slides the bar in, waits and slides it out.
 */
#include "screens/HeaderBar.h"

#include "engine/Tweens.h"
#include "engine/ViewBinder.h"
#include "screens/ControllerContext.h"

HeaderBar::HeaderBar(ControllerContext& context, ViewBinder& binder) : context(context) {
    binder.Bind(backgroundImage, "backgroundImage")
        .Bind(topBarPanel, "topBarPanel")
        .Bind(levelText, "levelText")
        .Bind(coinText, "coinText")
        .Bind(userCoinImage, "userCoinImage")
        .Bind(shopCoinPanel, "shopCoinPanel")
        .Bind(backButton, "backButton")
        .Bind(settingsButton, "settingsButton")
        .Bind(levelsButton, "levelsButton")
        .Bind(shopButton, "shopButton")
        .Bind(warningPanel, "warningPanel")
        .Bind(warningText, "warningText");
}

std::string HeaderBar::LevelTitle() const {
    return context.Text("level") + " " +
           std::to_string(context.db->getUserLevel(context.user_language));
}

void HeaderBar::SetTitle(const std::string& text) {
    levelText->text->text = text;
}

void HeaderBar::ShowStoredCoins() {
    coinText->text->text = std::to_string(context.db->getUserCoin(context.user_language));
}

void HeaderBar::SetBackground(const std::string& sprite) {
    backgroundImage->image->sprite = sprite;
}

void HeaderBar::PrepareBackground(const std::string& sprite, bool soon) {
    context.engine.PrepareSprite(*backgroundImage, sprite, soon);
}

void HeaderBar::ShowWarning(const std::string& warning) {
    context.engine.routines.Start(context.lifetime, showWarning(warning), "showWarning");
}

// The text is taken by value because the routine outlives the caller's string. The moves are
// limited to the Y axis, so the 0 given for x has no effect.
Routine HeaderBar::showWarning(std::string warning) {
    TweenManager& tweens = context.engine.tweens;
    Tweens::Move(tweens, *warningPanel, {0, topBarPanel->WorldPosition().y}, 0.3f, Axes::Y)
        .SetEase(animationEase);
    warningText->text->text = warning;
    co_await WaitSeconds{3};
    // Returns to tuteskiyer, which the GamePage constructor must have set first.
    Tweens::Move(tweens, *warningPanel, {0, tuteskiyer}, 0.3f, Axes::Y).SetEase(animationEase);
}
