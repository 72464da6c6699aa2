/*
 * Draws one letter tile and keeps its label in step with its record in the board model.
 * SetTrigger, SetSearched and ResetLook choose a TileState, and Paint turns that state into
 * sprite, colour and marks, at once or through a tween. Look tweens share an id made from the
 * view's address, so a new look replaces a running one. Because the record and its views can die
 * at different times, the tween's callbacks watch both lifetimes.
 */
#include "screens/boardplay/LetterClass.h"

#include "engine/ParticleBurst.h"
#include "engine/SceneError.h"
#include "engine/Tweens.h"
#include "engine/ViewBinder.h"
#include "screens/ControllerContext.h"

namespace {

// Throws instead of returning null, so the constructor and later methods can use the parts without
// testing the pointers.
View* Part(View& tile, const char* name) {
    View* part = ViewBinder::FindAny(tile, name);
    if (!part)
        throw SceneError("the tile template has no view named '" + std::string(name) + "'");
    return part;
}

} // namespace

LetterClass::LetterClass(View& tile, ControllerContext& context, BoardModel& board, int index)
    : view(&tile), LetterBody(Part(tile, "LetterBody")), LetterLabel(Part(tile, "LetterLabel")),
      LetterNormal(Part(tile, "LetterNormal")), LetterButton(Part(tile, "LetterButton")),
      LetterOutline(Part(tile, "LetterOutline")), LetterSearchMark(Part(tile, "LetterSearchMark")),
      LetterWrongMark(Part(tile, "LetterWrongMark")),
      LetterFoundMark(Part(tile, "LetterFoundMark")), correcteffect(Part(tile, "correcteffect")),
      patlamaDikey(Part(tile, "patlamaDikey")), patlamaYatay(Part(tile, "patlamaYatay")),
      MainScript(&context), board(&board), index(index), viewLife(tile.lifetime.Watch()) {
    if (!LetterLabel->text || !LetterNormal->image)
        throw SceneError("the tile template's LetterLabel needs a text and LetterNormal an image");
    for (View* mark : {LetterOutline, LetterSearchMark, LetterWrongMark, LetterFoundMark})
        if (!mark->image)
            throw SceneError("the tile template's " + mark->name + " needs an image");
}

const std::string& LetterClass::Letter() const {
    return Entry().letter;
}

// The model's letter and the label are written together; setting just one would let the board show
// a different letter from the one it plays with.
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

// A state other than "h" or "v" gives the sparkle alone.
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

// The address makes the id unique among living tiles. The shake adds a suffix to it, so repainting
// does not stop a shake.
std::string LookId(const View* tile) {
    return "look" + std::to_string(reinterpret_cast<std::uintptr_t>(tile));
}

} // namespace

// An earlier look tween is killed first, or two tweens would write the same colours. The state's
// sprite and outline change at once, while the colour and the marks' alpha take the full duration.
void LetterClass::Paint(float duration, std::function<void()> then) {
    TweenManager& tweens = MainScript->engine.tweens;
    tweens.KillById(LookId(view));
    const TileLook& look = TilePalette::For(MainScript->engine.access).Look(state);
    LetterNormal->image->sprite = look.sprite;
    Colour tint = TilePalette::Tint(look);
    // Only red, green and blue come from the palette; the face keeps its present alpha.
    tint.a = LetterNormal->image->colour.a;
    Show(LetterOutline, state == TileState::Selected || state == TileState::Trail);
    Show(LetterSearchMark, searched && state != TileState::Found);
    // The cross shows at once with the flash and fades with it; the check fades in as the
    // letter fades out.
    float crossTo = state == TileState::Wrong ? 1.0f : 0.0f;
    float checkTo = state == TileState::Found ? 1.0f : 0.0f;
    View* face = LetterNormal;
    View* cross = LetterWrongMark;
    View* check = LetterFoundMark;
    if (crossTo > 0) {
        Show(cross, true);
        cross->image->colour.a = 1;
    }
    // A check that is already showing keeps its alpha, so repainting a found tile does not make it
    // fade in again.
    if (checkTo > 0 && !check->ActiveSelf()) {
        Show(check, true);
        check->image->colour.a = 0;
    }
    // Hides marks that have faded to zero. It captures views and numbers rather than this, so it
    // can run after the tile's record is gone.
    auto settle = [cross, check, crossTo, checkTo] {
        if (crossTo == 0)
            Show(cross, false);
        if (checkTo == 0)
            Show(check, false);
    };
    // Without a duration the end values are written directly, and `then` runs before Paint
    // returns.
    if (duration <= 0) {
        face->image->colour = tint;
        cross->image->colour.a = crossTo;
        check->image->colour.a = checkTo;
        settle();
        if (then)
            then();
        return;
    }
    Colour from = face->image->colour;
    float crossFrom = cross->image->colour.a;
    float checkFrom = check->image->colour.a;
    std::weak_ptr<void> self = life.Watch();
    tweens
        .Add(std::make_unique<Tween>(
            face->lifetime.Watch(), duration, [] {},
            [=](float t) {
                // A cross fading from 1 to 0 has alpha 0.75 at t = 0.25.
                face->image->colour = {Lerp(from.r, tint.r, t), Lerp(from.g, tint.g, t),
                                       Lerp(from.b, tint.b, t), from.a};
                cross->image->colour.a = Lerp(crossFrom, crossTo, t);
                check->image->colour.a = Lerp(checkFrom, checkTo, t);
            }))
        .SetId(LookId(view))
        .OnComplete([settle, self, then = std::move(then)] {
            settle();
            // The tile's record may be gone while its views still stand (a screen reload).
            if (then && !self.expired())
                then();
        });
}

// Unknown trigger names change nothing.
void LetterClass::SetTrigger(const std::string& trigger) {
    if (trigger == "TouchEnter") {
        state = TileState::Selected;
        Paint(0.05f);
    } else if (trigger == "TouchLeave") {
        state = TileState::Trail;
        Paint(0.05f);
    } else if (trigger == "ReleaseWrong") {
        // A short flash with the cross, then the tile's own look again.
        state = TileState::Wrong;
        // Resting() is evaluated when the flash ends, so a mark for the letter search is taken
        // into account at that moment.
        Paint(0.06f, [this] {
            state = Resting();
            Paint(0.2f);
        });
    } else if (trigger == "ReleaseCorrect") {
        state = TileState::Found;
        Paint(0.1f);
        Tweens::PunchScale(MainScript->engine.tweens, *LetterButton, {0.25f, 0.25f}, 0.35f, 6,
                           0.5f);
    }
}

void LetterClass::ShakeWrong() {
    if (MainScript->engine.access.reducedMotion)
        return;
    Tweens::PunchPosition(MainScript->engine.tweens, *LetterBody, {view->Size().x * 0.08f, 0}, 0.3f,
                          8, 0.6f)
        .SetId(LookId(view) + "shake");
}

// A selected, trail, wrong or found tile keeps its state; just a resting tile switches between
// Normal and Searched.
void LetterClass::SetSearched(bool marked) {
    searched = marked;
    if (state == TileState::Normal || state == TileState::Searched)
        state = Resting();
    Paint(0);
}

// A killed shake can leave the body off centre, so its position is zeroed. The face is set to
// opaque white before Paint, which would otherwise carry over the old alpha.
void LetterClass::ResetLook() {
    MainScript->engine.tweens.KillById(LookId(view) + "shake");
    LetterBody->anchoredPosition = {0, 0};
    state = TileState::Normal;
    searched = false;
    LetterNormal->image->colour = {1, 1, 1, 1};
    Paint(0);
}
