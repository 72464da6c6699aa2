/*
 * Turns a stream of random rolls into input frames and stops at the first fault the watch reports.
 * Step runs before a frame and picks one action by weight; the action builds its events and hands
 * them to Queue, which counts them and passes them to the input backend. AfterFrame runs after the
 * frame and stores the fault, which makes Done true. All choices draw from one generator, so
 * adding, removing or reordering a Roll changes what a given seed plays from there on.
 */
#include "screens/Monkey.h"

#include "board/RunSearch.h"
#include "engine/Engine.h"
#include "engine/HitTest.h"
#include "screens/GamePage.h"
#include "screens/ScreenHost.h"

#include <algorithm>
#include <array>

namespace {

// Screen sizes a resize picks from: upright phones of the reference shape or taller, and a
// tablet's wider canvas.
constexpr std::array<Vec2, 6> SCREEN_SIZES = {Vec2{540, 1170}, Vec2{600, 1300}, Vec2{480, 1040},
                                              Vec2{540, 1200}, Vec2{720, 1600}, Vec2{768, 1024}};

// The enabled buttons a tap at their centre would reach: shown and not covered.
void CollectTappable(View& root, View& view, std::vector<View*>& out) {
    // A hidden or destroyed view ends the walk here, so its whole subtree is left out.
    if (!view.ActiveSelf() || view.IsDestroyed())
        return;
    if (view.button && view.button->enabled &&
        ClickableButtonFor(FindRaycastTarget(root, view.WorldPosition())) == &view)
        out.push_back(&view);
    for (const auto& child : view.Children())
        CollectTappable(root, *child, out);
}

// TapButton rolls again when it draws one of these names.
bool IsRarelyPressed(const std::string& name) {
    return name == "backButton" || name == "shuffleButton" || name == "searchLetterButton" ||
           name == "hintBucketButton";
}

} // namespace

Monkey::Monkey(Engine& engine, ScreenHost& host, InjectingBackend& input, std::uint64_t seed,
               long long events, std::function<void(Vec2)> resize)
    : engine(engine), host(host), input(input), seed(seed), events(events),
      resize(std::move(resize)), rng(seed), watch(engine, host) {
    // The observer captures this, so the destructor has to clear it before the engine can report
    // another click.
    engine.clickObserver = [this](const View& button) { watch.Clicked(button); };
}

Monkey::~Monkey() {
    engine.clickObserver = nullptr;
}

namespace {

PlatformEvent KeyEvent(Key key, bool shift = false) {
    PlatformEvent e{PlatformEvent::Kind::Key, {}};
    e.key = {key, shift};
    return e;
}

constexpr std::array<Key, 4> ARROWS = {Key::Up, Key::Down, Key::Left, Key::Right};

} // namespace

void Monkey::Queue(std::vector<PlatformEvent> frame) {
    // The size is read before the move empties the frame. Every event counts, so a tap adds 2, and
    // a run can end a little past its limit because Step tests Done only between actions.
    sent += static_cast<long long>(frame.size());
    input.QueueFrame(std::move(frame));
}

void Monkey::QuitAsked() {
    // A player who left starts the game again: the whole start-up runs once more.
    host.LoadScreen(0);
    ++relaunches;
}

void Monkey::Step() {
    // Nothing new is chosen until the queued frames are delivered, so a drag spread over several
    // frames is never mixed with the next action.
    if (Done() || input.HasQueuedInput())
        return;
    // Tested before the paused flag, so the game stays paused for the rolled number of frames
    // before Resume is sent. A rest of 16 skips 16 calls and the 17th acts.
    if (idleFrames > 0) {
        --idleFrames;
        return;
    }
    using Kind = PlatformEvent::Kind;
    if (paused) {
        paused = false;
        Queue({{Kind::Resume, {}}});
        return;
    }
    // Out of 100: 40 button taps, 32 drags, 8 taps anywhere, 1 back key, 4 pauses, 1 resize, 8 key
    // bursts and 6 rests. A tap or drag that finds no target falls back to a simpler one.
    int roll = Roll(0, 99);
    if (roll < 40) {
        if (!TapButton())
            TapAnywhere();
    } else if (roll < 72) {
        if (!DragOverBoard() && !TapButton())
            TapAnywhere();
    } else if (roll < 80) {
        TapAnywhere();
    } else if (roll < 81) {
        Queue({{Kind::Back, {}}});
    } else if (roll < 85) {
        paused = true;
        Queue({{Kind::Pause, {}}});
        idleFrames = Roll(1, 20);
    } else if (roll < 86) {
        Resize();
    } else if (roll < 94) {
        PressKeys();
    } else {
        // The hand rests: animations, dialogs and the board's fall go on meanwhile.
        idleFrames = Roll(1, 16);
    }
}

void Monkey::AfterFrame() {
    if (Failed())
        return;
    // The event number counts what has been queued so far, which may include events not delivered
    // yet.
    if (auto fault = watch.Check())
        failure =
            "seed " + std::to_string(seed) + ", event " + std::to_string(sent) + ": " + *fault;
}

bool Monkey::TapButton() {
    std::vector<View*> buttons;
    CollectTappable(engine.Root(), engine.Root(), buttons);
    if (buttons.empty())
        return false;
    // Needs the empty test above: with no buttons the range would be 0 to -1.
    auto pick = [&] { return buttons[static_cast<std::size_t>(Roll(0, int(buttons.size()) - 1))]; };
    View* chosen = pick();
    // A player leaves a page, or asks for a hint, far less often than they press the rest.
    for (int tries = 0; tries < 3 && IsRarelyPressed(chosen->name); ++tries)
        chosen = pick();
    View& button = *chosen;
    // Announced before queueing, since the click arrives only when the frame is delivered and the
    // watch must already allow its cost.
    watch.WillTap(button);
    Vec2 at = engine.Space().WorldToScreen(button.WorldPosition());
    using Kind = PlatformEvent::Kind;
    // Three taps in four press and release within one frame; the others hold the press over a
    // frame boundary.
    if (Roll(0, 3) > 0) {
        std::vector<PlatformEvent> frame{{Kind::PointerDown, at}, {Kind::PointerUp, at}};
        MixKey(frame);
        Queue(std::move(frame));
    } else {
        Queue({{Kind::PointerDown, at}});
        Queue({{Kind::PointerUp, at}});
    }
    return true;
}

void Monkey::TapAnywhere() {
    Vec2 screen = engine.Space().screenPixels;
    Vec2 at{static_cast<float>(Roll(0, int(screen.x) - 1)),
            static_cast<float>(Roll(0, int(screen.y) - 1))};
    // A random point may land on a paid hint as well.
    View& root = engine.Root();
    if (View* button =
            ClickableButtonFor(FindRaycastTarget(root, engine.Space().ScreenToWorld(at))))
        watch.WillTap(*button);
    using Kind = PlatformEvent::Kind;
    std::vector<PlatformEvent> frame{{Kind::PointerDown, at}, {Kind::PointerUp, at}};
    MixKey(frame);
    Queue(std::move(frame));
}

// Returns false before queueing anything when no board is open, so that Step can tap instead.
bool Monkey::DragOverBoard() {
    GamePage* page = host.Game();
    if (!page || page->PageState() != 1)
        return false;
    const BoardPlay& play = page->Play();
    const BoardModel& board = play.Model();
    int cells = static_cast<int>(play.CellsX().size());
    if (cells == 0 || board.constcolumn <= 0)
        return false;
    // Cells are numbered row by row: with 5 columns, cell 13 is row 2, column 3.
    int columns = board.constcolumn;
    int rows = cells / columns;
    int from = Roll(0, cells - 1);
    int row = from / columns;
    int column = from % columns;
    // Mostly along a row or column; now and then across, as a slipping finger.
    int length = Roll(-5, 5);
    // The clamp keeps the end on the board: from cell 13 of 5 columns, a length of 4 along the row
    // stops at column 4, which is cell 14. A length of 0 presses and releases on the same tile.
    int to = Roll(0, 9) == 0   ? Roll(0, cells - 1)
             : Roll(0, 1) == 0 ? row * columns + std::clamp(column + length, 0, columns - 1)
                               : std::clamp(row + length, 0, rows - 1) * columns + column;
    // A player finds words too: a third of the drags follow one, so levels end.
    if (Roll(0, 2) == 0) {
        auto match = FindRemainingWord(board.CurrentLetterGrid(), board.kalanKelimeler,
                                       MinimumRunLength(page->Context().user_language));
        if (match) {
            const WordRun& run = match->run;
            Cell first = run.At(0);
            Cell last = run.At(run.length - 1);
            from = first.row * columns + first.column;
            to = last.row * columns + last.column;
        }
    }
    // A found word replaces both ends with cells of the letter grid, so they are checked against
    // the position lists before indexing them.
    if (from >= cells || to >= cells)
        return false;
    auto screenOf = [&](int cell) {
        return engine.Space().WorldToScreen({play.CellsX()[cell], play.CellsY()[cell]});
    };
    Vec2 a = screenOf(from);
    Vec2 b = screenOf(to);
    int moves = Roll(2, 16);
    int perFrame = Roll(2, 6);
    using Kind = PlatformEvent::Kind;
    // The press counts towards the first frame's size. With 4 moves and 3 events per frame, the
    // first frame holds the press and two moves, the second two moves and the release.
    std::vector<PlatformEvent> frame{{Kind::PointerDown, a}};
    for (int i = 1; i <= moves; ++i) {
        frame.push_back({Kind::PointerMove, Lerp(a, b, float(i) / float(moves))});
        if (static_cast<int>(frame.size()) >= perFrame) {
            MixKey(frame);
            Queue(std::move(frame));
            // A moved-from vector has no guaranteed content, so it is emptied before reuse.
            frame.clear();
        }
    }
    frame.push_back({Kind::PointerUp, b});
    MixKey(frame);
    Queue(std::move(frame));
    return true;
}

void Monkey::Resize() {
    Vec2 size = SCREEN_SIZES[static_cast<std::size_t>(Roll(0, int(SCREEN_SIZES.size()) - 1))];
    // A resize bypasses Queue, so it counts itself as one event.
    ++sent;
    resize(size);
}

// Out of 100: 45 arrows, 20 Tab (a third of them with Shift), 20 Space or Enter, 12 Escape and 3
// F11.
PlatformEvent Monkey::RandomKey() {
    int roll = Roll(0, 99);
    if (roll < 45)
        return KeyEvent(ARROWS[static_cast<std::size_t>(Roll(0, 3))]);
    if (roll < 65)
        return KeyEvent(Key::Tab, Roll(0, 2) == 0);
    if (roll < 85)
        return KeyEvent(Roll(0, 1) == 0 ? Key::Space : Key::Enter);
    if (roll < 97)
        return KeyEvent(Key::Escape);
    return KeyEvent(Key::F11);
}

void Monkey::PressKeys() {
    std::vector<PlatformEvent> keys;
    int kind = Roll(0, 9);
    if (kind < 5) {
        // On the board: show the cursor, walk, select, stretch the selection and submit it.
        for (int i = Roll(1, 4); i > 0; --i)
            keys.push_back(KeyEvent(ARROWS[static_cast<std::size_t>(Roll(0, 3))]));
        if (Roll(0, 1) == 0) {
            keys.push_back(KeyEvent(Roll(0, 1) == 0 ? Key::Space : Key::Enter));
            Key way = ARROWS[static_cast<std::size_t>(Roll(0, 3))];
            for (int i = Roll(0, 5); i > 0; --i)
                keys.push_back(KeyEvent(Roll(0, 5) == 0 ? ARROWS[std::size_t(Roll(0, 3))] : way));
            // Four in six submit with Enter, one cancels with Escape, and one leaves the selection
            // open for whatever input comes next.
            int end = Roll(0, 5);
            if (end < 4)
                keys.push_back(KeyEvent(Key::Enter));
            else if (end == 4)
                keys.push_back(KeyEvent(Key::Escape));
        }
    } else if (kind < 8) {
        // Through the buttons, and now and then one pressed.
        for (int i = Roll(1, 6); i > 0; --i)
            keys.push_back(KeyEvent(Key::Tab, Roll(0, 3) == 0));
        if (Roll(0, 2) > 0)
            keys.push_back(KeyEvent(Roll(0, 2) == 0 ? Key::Space : Key::Enter));
    } else {
        for (int i = Roll(1, 4); i > 0; --i)
            keys.push_back(RandomKey());
    }
    // A fast hand brings several presses within one frame.
    int perFrame = Roll(1, 3);
    // Seven keys at three per frame go out as 3, 3 and 1.
    for (std::size_t at = 0; at < keys.size(); at += static_cast<std::size_t>(perFrame)) {
        std::size_t end = std::min(keys.size(), at + static_cast<std::size_t>(perFrame));
        Queue({keys.begin() + static_cast<std::ptrdiff_t>(at),
               keys.begin() + static_cast<std::ptrdiff_t>(end)});
    }
}

void Monkey::MixKey(std::vector<PlatformEvent>& frame) {
    if (Roll(0, 11) != 0)
        return;
    // The position may equal the size, so the key can land before the press, between the events or
    // after the last one.
    int at = Roll(0, static_cast<int>(frame.size()));
    frame.insert(frame.begin() + at, RandomKey());
}
