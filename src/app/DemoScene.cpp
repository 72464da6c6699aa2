/*
 * Fills a board with letter tiles, animates a few views and lights the tile under the pointer. The
 * constructor binds the views first, since all later steps dereference them, then starts the
 * looping tweens and connects the buttons. From then on clicks start tweens through the listeners,
 * while a frame handler compares the view under the pointer with the one lit before.
 */
#include "DemoScene.h"

#include "engine/HitTest.h"
#include "engine/Tweens.h"
#include "engine/ViewBinder.h"

namespace {
const Colour TILE_COLOUR{0.91f, 0.925f, 0.973f, 1};
const Colour LIT_COLOUR{1.0f, 0.8f, 0.2f, 1};
// One code point per tile, from the scripts the game's languages use.
const char* const LETTERS[] = {"A",  "Ğ", "Ş", "İ", "Ö", "Ж", "Д", "Я", "Ы", "Ё",  "あ", "カ", "日",
                               "ん", "ß", "Ñ", "É", "Ü", "Ç", "Z", "Э", "Ю", "ア", "語", "W"};
} // namespace

DemoScene::DemoScene(Engine& engine, Scene& scene) : engine(&engine) {
    ViewBinder(scene)
        .Bind(panel, "panel")
        .Bind(star, "star")
        .Bind(timer, "timer")
        .Bind(texts, "texts")
        .Bind(board, "board")
        .Bind(shakeButton, "shakeButton")
        .Bind(spinButton, "spinButton")
        .Bind(fadeButton, "fadeButton")
        .Check();

    int count = static_cast<int>(scene.Value("tileColumns") * scene.Value("tileRows"));
    for (int i = 0; i < count; ++i) {
        View* tile = scene.Instantiate("tile", *board);
        tile->name = "tile" + std::to_string(i);
        // The letters repeat when the tiles outnumber them: with 25 letters, tile 25 shows the
        // first one again.
        tile->FindChild("letter")->text->text = LETTERS[i % std::size(LETTERS)];
        tiles.push_back(tile);
    }

    TweenManager& tw = engine.tweens;
    Tweens::FillAmount(tw, *timer, 0, 2.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Tweens::Scale(tw, *star, 1.15f, 0.8f).SetEase(Ease::InSine).SetLoops(-1, LoopType::Yoyo);

    shakeButton->button->AddListener([this] {
        Punch(*shakeButton);
        Tweens::ShakePosition(this->engine->tweens, *panel, 0.6f, {{30, 30}, 15, 90, true});
    });
    spinButton->button->AddListener([this] {
        Punch(*spinButton);
        // The target is relative to the present angle: from 30 degrees the star turns to -690, two
        // full turns that end looking as they began.
        Tweens::Rotate(this->engine->tweens, *star, star->rotation - 720, 1.2f)
            .SetEase(Ease::InCirc);
    });
    fadeButton->button->AddListener([this] {
        Punch(*fadeButton);
        fadeButton->button->enabled = false; // one fade at a time
        // Two yoyo loops fade the texts down to 0.1 and back, so the button is enabled again only
        // once they have returned.
        Tweens::FadeGroupAlpha(this->engine->tweens, *texts, 0.1f, 0.5f)
            .SetLoops(2, LoopType::Yoyo)
            .OnComplete([this] { fadeButton->button->enabled = true; });
    });
    engine.AddFrameHandler(lifetime, [this] { FrameUpdate(); });
}

void DemoScene::Punch(View& button) {
    // A second click finishes the running punch first, so the scale never drifts.
    engine->tweens.KillById(button.name, true);
    // The button's name is the id, so a click on one button leaves another's punch running.
    Tweens::PunchScale(engine->tweens, button, {0.2f, 0.2f}, 0.4f, 8, 1).SetId(button.name);
}

void DemoScene::FrameUpdate() {
    View* hit = FindColliderAt(engine->Root(), engine->input.worldPosition);
    // Leaving early while the pointer stays put, on a tile or on none, keeps the tweens from
    // restarting every frame.
    if (hit == litTile) {
        return;
    }
    if (litTile) {
        litTile->image->colour = TILE_COLOUR;
        Tweens::Scale(engine->tweens, *litTile, 1.0f, 0.15f);
    }
    // Null when the pointer is over no collider. Any other view found here is used as a tile and
    // must have an image.
    litTile = hit;
    if (litTile) {
        litTile->image->colour = LIT_COLOUR;
        Tweens::Scale(engine->tweens, *litTile, 1.08f, 0.15f);
    }
}
