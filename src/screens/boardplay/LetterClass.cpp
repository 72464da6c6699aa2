#include "screens/boardplay/LetterClass.h"

#include "engine/ParticleBurst.h"
#include "engine/SceneError.h"
#include "engine/Tweens.h"
#include "engine/ViewBinder.h"
#include "screens/ControllerContext.h"

namespace {

// Tints of the tile background for the animation states (multiplied into its sprite).
constexpr Colour NORMAL{1, 1, 1, 1};
constexpr Colour SELECTED{1.0f, 0.84f, 0.42f, 1};
constexpr Colour HEAD_LEFT{1.0f, 0.9f, 0.62f, 1};
constexpr Colour WRONG{1.0f, 0.62f, 0.62f, 1};
constexpr Colour CORRECT{0.56f, 0.9f, 0.62f, 1};

View* Part(View& tile, const char* name) {
    View* part = ViewBinder::FindAny(tile, name);
    if (!part)
        throw SceneError("the tile template has no view named '" + std::string(name) + "'");
    return part;
}

} // namespace

LetterClass::LetterClass(View& tile, ControllerContext& context, BoardModel& board, int index)
    : view(&tile), LetterLabel(Part(tile, "LetterLabel")), LetterNormal(Part(tile, "LetterNormal")),
      LetterButton(Part(tile, "LetterButton")), correcteffect(Part(tile, "correcteffect")),
      patlamaDikey(Part(tile, "patlamaDikey")), patlamaYatay(Part(tile, "patlamaYatay")),
      MainScript(&context), board(&board), index(index), viewLife(tile.lifetime.Watch()) {
    if (!LetterLabel->text || !LetterNormal->image)
        throw SceneError("the tile template's LetterLabel needs a text and LetterNormal an image");
}

const std::string& LetterClass::Letter() const {
    return Entry().letter;
}

void LetterClass::SetLetter(const std::string& letter) {
    Entry().letter = letter;
    LetterLabel->text->text = letter;
}

void LetterClass::LetterButtonPressed() {
    board->AddLetterOf(Entry().Buttonid);
}

void LetterClass::LetterButtonRemoved() {
    board->RemoveLastLetter();
}

void LetterClass::RightEffect(const std::string& state) {
    Engine& engine = MainScript->engine;
    const Scene& scene = MainScript->scene;
    if (state == "h")
        EmitBurst(engine, scene, *patlamaYatay,
                  {"particle", 6, {1.0f, 0.25f}, 150, 0.5f, {1.0f, 0.82f, 0.35f, 1}});
    else if (state == "v")
        EmitBurst(engine, scene, *patlamaDikey,
                  {"particle", 6, {0.25f, 1.0f}, 150, 0.5f, {1.0f, 0.82f, 0.35f, 1}});
    EmitBurst(engine, scene, *correcteffect, {"particle", 8, {1, 1}, 90, 0.45f, {1, 1, 1, 1}});
}

namespace {

// Tweens the tile background's tint; a new tint replaces a running one.
Tween& Tint(TweenManager& tweens, View* image, Colour colour, float duration) {
    std::string id = "tint" + std::to_string(reinterpret_cast<std::uintptr_t>(image));
    tweens.KillById(id);
    Colour from = image->image->colour;
    return tweens
        .Add(std::make_unique<Tween>(
            image->lifetime.Watch(), duration, [] {},
            [image, from, colour](float t) {
                image->image->colour = {Lerp(from.r, colour.r, t), Lerp(from.g, colour.g, t),
                                        Lerp(from.b, colour.b, t), from.a};
            }))
        .SetId(id);
}

} // namespace

void LetterClass::SetTrigger(const std::string& trigger) {
    TweenManager& tweens = MainScript->engine.tweens;
    View* image = LetterNormal;
    if (trigger == "TouchEnter") {
        Tint(tweens, image, SELECTED, 0.05f);
    } else if (trigger == "TouchLeave") {
        Tint(tweens, image, HEAD_LEFT, 0.05f);
    } else if (trigger == "ReleaseWrong") {
        // A short red flash, then the tile's own colour again.
        Tint(tweens, image, WRONG, 0.06f).OnComplete([&tweens, image] {
            Tint(tweens, image, NORMAL, 0.2f);
        });
    } else if (trigger == "ReleaseCorrect") {
        Tint(tweens, image, CORRECT, 0.1f);
        Tweens::PunchScale(tweens, *LetterButton, {0.25f, 0.25f}, 0.35f, 6, 0.5f);
    }
}
