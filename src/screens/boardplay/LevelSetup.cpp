/*
 * Opens a level and builds its board. LoadGamePage settles which level is meant, then starts three
 * routines: ResetGamePage empties the old state, PreparePage fills the model from the level or a
 * saved board, and GetGrid waits before creating the tiles and dropping them in. ilksefer counts
 * the boards built for the level: at 0 GetGrid makes new tiles, above 0 it reuses them for a new
 * set of letters. Routine ids are kept in levelRoutines, so leaving or opening a level can stop
 * whatever is still running.
 */
#include "content/LevelChoice.h"
#include "content/SavedBoard.h"
#include "content/Utf8.h"
#include "engine/AudioChannel.h"
#include "engine/DebugLog.h"
#include "engine/Layout.h"
#include "engine/Tweens.h"
#include "engine/ViewBinder.h"
#include "screens/CityList.h"
#include "screens/ControllerContext.h"
#include "screens/HeaderBar.h"
#include "screens/ScreenNavigator.h"
#include "screens/boardplay/BoardPlay.h"

#include <algorithm>
#include <cmath>

BoardPlay::BoardPlay(ControllerContext& context, HeaderBar& header, ScreenNavigator& navigator,
                     ViewBinder& binder)
    : context(context), header(header), navigator(navigator) {
    binder.Bind(LettersPanel, "LettersPanel")
        .Bind(subjectText, "subjectText")
        .Bind(mainSubjectPanel, "mainSubjectPanel")
        .Bind(mainSubjectPanelText, "mainSubjectPanelText")
        .Bind(foundWordRow1Panel, "foundWordRow1Panel")
        .Bind(foundWordRow2Panel, "foundWordRow2Panel")
        .Bind(foundWordRow3Panel, "foundWordRow3Panel")
        .Bind(wordFieldButton, "wordFieldButton")
        .Bind(wordFieldText, "wordFieldText")
        .Bind(harikaPanel, "harikaPanel")
        .Bind(harikaBackImage, "harikaBackImage")
        .Bind(harikaText, "harikaText")
        .Bind(harikaParticleSystem, "harikaParticleSystem");
    ListenForResize();
}

BoardPlay::~BoardPlay() = default;

void BoardPlay::ListenForResize() {
    context.engine.AddResizeListener(context.lifetime, [this](Vec2) { OnResize(); });
}

// The id is stored so that LeaveLevel and LoadGamePage can stop the routine; one started directly
// on the engine would run on into the next level.
void BoardPlay::StartLevelRoutine(Routine routine, const char* name) {
    levelRoutines.push_back(
        context.engine.routines.Start(context.lifetime, std::move(routine), name));
}

void BoardPlay::OpenLevel(int levelno) {
    navigator.LoadGamePage(levelno);
}

// Routines stop before the tiles are destroyed, so none resumes on views that are gone. The
// LetterClass records remain in LetterButton until ResetGamePage clears them, which is why other
// methods ask Alive() first.
void BoardPlay::LeaveLevel() {
    for (RoutineId id : levelRoutines)
        context.engine.routines.Stop(id);
    levelRoutines.clear();
    DestroyTiles();
    // Nothing may treat the destroyed tiles as a standing or settling board.
    ilksefer = 0;
    movebitti = 0;
    DropSelection();
}

void BoardPlay::LoadGamePage(int levelno) {
    // A level left early must not build its board or save into the next one.
    for (RoutineId id : levelRoutines)
        context.engine.routines.Stop(id);
    levelRoutines.clear();
    loadlevel = levelno;
    Show(LettersPanel, false);

    LogoDb& db = *context.db;
    context.user_language = db.getUserLanguage();
    int stored = db.getUserLevel(context.user_language,
                                 static_cast<int>(context.LogoListForSelectedLanguage.size()));
    // Asking for the stored level by its number counts as playing it normally: with 12 stored,
    // OpenLevel(12) becomes -1 and its progress can be saved, while 5 stays a replay. The daily
    // puzzle keeps the stored number in userlevelno, though its words come from another list.
    if (levelno == -1 || levelno == -2) {
        userlevelno = stored;
    } else if (levelno == stored) {
        loadlevel = -1;
        userlevelno = stored;
    } else {
        userlevelno = levelno;
    }

    if (loadlevel == -2) {
        LocalDate today = context.Today();
        // The title shows the plain day, while the picture name needs a two-digit month: March
        // gives "months/03".
        header.SetTitle(context.GetMonthName(today.month) + " " + std::to_string(today.day));
        char month[8];
        std::snprintf(month, sizeof month, "%02d", today.month);
        header.SetBackground(std::string("months/") + month);
    } else {
        header.SetTitle(context.Text("level") + " " + std::to_string(userlevelno));
        std::string city = CityList::getCityImage(userlevelno);
        header.SetBackground(city.empty() ? "homepageBackground" : "city/" + city);
        // The next city's picture is made while this level is played, not when it opens.
        if (std::string next = CityList::getCityImage(userlevelno + 1);
            !next.empty() && next != city)
            header.PrepareBackground("city/" + next);
    }
    board.s_enteredWord.clear();

    if (context.user_music == 1) {
        context.audio(0).Stop();
        context.audio(5).Play();
    }
    if (hooks.levelOpened)
        hooks.levelOpened(userlevelno);

    // The daily puzzle does not depend on the length of the level list. Any other level past the
    // end of the list starts no routines and is reported through listFinished.
    if (static_cast<int>(context.LogoListForSelectedLanguage.size()) >= userlevelno ||
        loadlevel == -2) {
        // The order matters: the reset clears the model that PreparePage then fills, and GetGrid's
        // three seconds give PreparePage time to finish, including one frame for each found word
        // it restores.
        StartLevelRoutine(ResetGamePage(), "ResetGamePage");
        StartLevelRoutine(PreparePage(), "PreparePage");
        StartLevelRoutine(GetGrid(3.0f), "GetGrid");
    } else if (hooks.listFinished) {
        hooks.listFinished();
    }
}

Routine BoardPlay::ResetGamePage() {
    ilksefer = 0;
    wordFieldText->text->text.clear();
    Show(wordFieldButton, false);
    if (hooks.levelReset)
        hooks.levelReset();
    // Must come before LetterButton.clear(), since DestroyTiles walks that list to find the views.
    DestroyTiles();
    LetterButton.clear();
    board.Clear();
    letterstransformy.clear();
    letterstransformx.clear();
    for (View* panel : WordPanel)
        panel->Destroy();
    WordPanel.clear();
    foundpanelwordcount = 0;
    IsSwipeTyping = false;
    co_await NextFrame{};
}

Routine BoardPlay::PreparePage() {
    if (loadlevel == -2) {
        const Logo* puzzle =
            ChooseDailyPuzzle(context.DailyPuzzleListForSelectedLanguage(), context.Today());
        // Without a puzzle for today there is nothing to lay out, so the player goes back to the
        // home page and the rest is skipped.
        if (!puzzle) {
            DebugLog("PreparePage: no daily puzzle for today in \"" + context.user_language + "\"");
            navigator.LoadHomePage();
            co_return;
        }
        templogo = *puzzle;
    } else {
        templogo = *ChooseLevel(context.LogoListForSelectedLanguage, userlevelno);
    }
    board.kelimeler = templogo.words;
    board.constrow = templogo.row;
    board.constcolumn = templogo.column;
    subjectText->text->text = templogo.subject;

    LogoDb& db = *context.db;
    const std::string& language = context.user_language;
    // The level's own board is the default. A saved one replaces it under the same conditions
    // SaveLevel writes under: the current level, number 4 or higher.
    std::string saved_board = templogo.generated_set;
    if (loadlevel == -1 && userlevelno >= 4 && db.checkIfLevelSaved(userlevelno, language)) {
        std::string saved = db.getSavedLevelMatrix(userlevelno, language);
        std::vector<std::string> remaining = db.getSavedLevelRemainWords(userlevelno, language);
        if (SavedBoardFits(saved, remaining, templogo)) {
            saved_board = saved;
            // Words missing from the remaining list were already found, so each gets its panel
            // back: with A, B, C in the level and B remaining, A and C are shown. The loop runs
            // over a copy because the routine suspends inside it, and board.kelimeler is narrowed
            // only afterwards.
            for (const std::string& word : std::vector<std::string>(board.kelimeler)) {
                if (std::find(remaining.begin(), remaining.end(), word) != remaining.end())
                    continue;
                co_await NextFrame{};
                StartLevelRoutine(AddWordFoundWordPanel(word), "AddWordFoundWordPanel");
            }
            board.kelimeler = remaining;
        } else {
            // Kept in the database: the next save replaces it.
            DebugLog("PreparePage: the saved board of level " + std::to_string(userlevelno) +
                     " in \"" + language +
                     "\" does not fit the level; starting from the level's own board");
        }
    }

    // A "0" cell becomes an empty string, which GetGrid treats as a hole. If the text cannot be
    // split, the list stays empty and no tiles are made.
    board.o_lettersToType.clear();
    for (const std::string& cell : utf8::Split(saved_board).value_or(std::vector<std::string>{}))
        board.o_lettersToType.push_back(cell == "0" ? "" : cell);

    LayoutBoard();
    // Copied after any restore, so the remaining words leave out those already found.
    board.kalanKelimeler = board.kelimeler;
    if (hooks.levelPrepared)
        hooks.levelPrepared();

    mainSubjectPanelText->text->text = templogo.subject;
    context.PlayEffect("introSound");
    Tweens::Scale(context.engine.tweens, *mainSubjectPanel, 1, 0.5f);
    co_await NextFrame{};
}

// Picks the largest square tile that fits the height, the width and the 180 cap. With a banner
// height of 150, 8 rows, 6 columns and a canvas 1080 wide, the limits are 171.25, 173.3, 172.8 and
// 180, so tiles are 171.25 wide.
void BoardPlay::LayoutBoard() {
    float bh = static_cast<float>(context.AdmobHeight());
    // From level 7 on the board sits 20 units higher, and the layout hook receives the same shift.
    float e = userlevelno >= 7 ? 20 : 0;
    Vec2 canvas = context.engine.Space().CanvasSize();
    int constrow = board.constrow;
    int constcolumn = board.constcolumn;
    // The panel is a quarter tile wider than its tiles; on a wide canvas that margin alone could
    // push it past the canvas edge.
    buttonwidth = std::min({(1540 - bh - 20) / constrow, (canvas.x - 40) / constcolumn,
                            canvas.x / (constcolumn + 0.25f), 180.0f});
    LettersPanel->sizeDelta = {buttonwidth * constcolumn + buttonwidth * 0.25f,
                               buttonwidth * constrow};
    // Measured from the canvas bottom: a canvas taller than 2340 units (a narrow window) must
    // not lift the board into the rows above it.
    LettersPanel->anchoredPosition = {LettersPanel->WorldPosition().x,
                                      bh + 200 + e + buttonwidth * constrow * 0.5f - canvas.y / 2};
    // This grid places the tiles only at first; GetGrid removes it once the cells are fixed, so
    // that it cannot pull moving tiles back.
    LayoutGroup grid;
    grid.kind = LayoutKind::Grid;
    grid.cellSize = {buttonwidth, buttonwidth};
    grid.columns = constcolumn;
    grid.childAlignment = {0.5f, 1};
    LettersPanel->layout = grid;
    if (hooks.layout)
        hooks.layout(e + bh);
}

// Builds the first board of a level, or refills the existing tiles when ilksefer is above 0. It
// reads o_lettersToType after the wait, so the letters must be in place by then.
Routine BoardPlay::GetGrid(float time) {
    co_await WaitSeconds{time};
    TweenManager& tweens = context.engine.tweens;
    if (ilksefer == 0)
        Tweens::Scale(tweens, *mainSubjectPanel, 0, 0.5f);
    board.holdrealid.clear();
    int cells = static_cast<int>(board.o_lettersToType.size());
    // On a refill, tile i returns to the home of cell i, wherever it was standing before, because
    // the letters below are dealt out by index.
    if (ilksefer > 0)
        for (int i = 0; i < cells && i < static_cast<int>(LetterButton.size()); ++i)
            LetterButton[i]->view->SetWorldPosition({letterstransformx[i], letterstransformy[i]});

    for (int i = 0; i < cells; ++i) {
        if (ilksefer == 0) {
            View* view = context.scene.Instantiate("tile", *LettersPanel);
            // The model entry must exist before the tile is used, as LetterClass reaches it
            // through index i. It looks the entry up each time, so growth of the vector does no
            // harm.
            board.tiles.emplace_back();
            LetterButton.push_back(std::make_unique<LetterClass>(*view, context, board, i));
        }
        LetterClass& tile = *LetterButton[i];
        const std::string& letter = board.o_lettersToType[i];
        tile.Entry().enabled = !letter.empty();
        tile.ResetLook();
        tile.view->scale = {1, 1};
        tile.SetLetter(letter);
        tile.view->fadeGroup->alpha = 1;
        tile.LetterButton->fadeGroup->alpha = 1;
        tile.Entry().Buttonid = i;
        board.holdrealid.push_back(i);
        // A hole still gets a tile, so indices and grid places stay aligned. The tile is invisible
        // and disabled, and -1 in holdrealid marks the cell as empty.
        if (letter.empty()) {
            tile.view->fadeGroup->alpha = 0;
            tile.view->scale = {0, 0};
            board.holdrealid[i] = -1;
        }
    }
    // Only a refill is saved here; the first board comes from the level or from a save already.
    if (ilksefer > 0)
        StartLevelRoutine(SaveLevel(), "SaveLevel");

    IsSwipeTyping = false;
    // The panel stays transparent for one frame while tiles are positioned and the tilesPlaced
    // hook runs, then is shown below.
    LettersPanel->fadeGroup->alpha = 0;
    // Only the first board fades its background in; a shuffle's new board keeps it.
    if (ilksefer == 0)
        LettersPanel->image->colour.a = 0;
    Show(LettersPanel, true);
    if (hooks.tilesPlaced)
        hooks.tilesPlaced();
    co_await NextFrame{};

    LettersPanel->fadeGroup->alpha = 1;
    // Halves round to even, as the tile font sizes were tuned with.
    float fontSize = std::nearbyint(buttonwidth / 1.5f);
    // A tile width of 168.75 gives 112.5, which rounds to a font size of 112.
    for (auto& tile : LetterButton)
        tile->LetterLabel->text->fontSize = fontSize;

    if (ilksefer == 0) {
        // From the grid's arithmetic rather than where the last layout put the tiles: a resize
        // in this frame has already laid the panel out for the new canvas.
        for (std::size_t cell = 0; cell < LetterButton.size(); ++cell) {
            // These homes are what CellPosition returns and what a later refill sends the tiles
            // back to.
            Vec2 home = CellHome(static_cast<int>(cell));
            letterstransformx.push_back(home.x);
            letterstransformy.push_back(home.y);
            LetterButton[cell]->view->sizeDelta = {buttonwidth, buttonwidth};
            LetterButton[cell]->view->SetWorldPosition(home);
        }
        // The cells are fixed now; later moves are the board's own tweens.
        LettersPanel->layout.reset();
        Tweens::ImageAlpha(tweens, *LettersPanel, 1, 1);
        // Tiles start one canvas height above their homes, so the moves below make them fall in.
        for (auto& tile : LetterButton) {
            Vec2 at = tile->view->WorldPosition();
            tile->view->SetWorldPosition({at.x, at.y + CanvasSpace::CANVAS_HEIGHT});
        }
        // Travel times grow from the bottom row upwards, so lower tiles land first. If every d is
        // 0.02, the first column's bottom tile takes 0.92 seconds and the one above it 0.94. The
        // random step gives later columns a slightly longer base.
        float base = 0.9f;
        for (int c = 0; c < board.constcolumn; ++c) {
            float step = GenerateLetterMatrix::Between(0, 2) / 100.0f;
            float sum = 0;
            for (int row = board.constrow - 1; row >= 0; --row) {
                float d = GenerateLetterMatrix::Between(2, 3) / 100.0f;
                int cell = row * board.constcolumn + c;
                Tweens::Move(tweens, *LetterButton[cell]->view,
                             {letterstransformx[cell], letterstransformy[cell]}, sum + base + d,
                             Axes::Y)
                    .SetEase(animationEase)
                    .SetId(MoveId(cell));
                sum += d;
            }
            base += step;
        }
    }

    // Raised only after the last test for a first board; any earlier and the drop would be
    // skipped.
    ilksefer += 1;
    if (hooks.boardBuilt)
        hooks.boardBuilt();
    Show(header.backButton, true);
    Show(header.settingsButton, true);
    Show(header.shopButton, true);
    if (context.db->checkIfLevelSaved(userlevelno, context.user_language))
        CheckAtLeastOneWord();
}

// The word is taken by value because the routine suspends, and a reference to the caller's string
// could dangle by the time the text is set.
Routine BoardPlay::AddWordFoundWordPanel(std::string word) {
    // Five panels go in each of the first two rows and the rest in the third: the sixth word sees
    // a count of 5 and opens row two.
    View* row = foundpanelwordcount <= 4   ? foundWordRow1Panel
                : foundpanelwordcount <= 9 ? foundWordRow2Panel
                                           : foundWordRow3Panel;
    // Counted at once: panels started back to back, as a restore does, each take the next place.
    foundpanelwordcount += 1;
    View* panel = context.scene.Instantiate("foundWordPanel", *row);
    // Kept at zero scale until its text is set a frame later, so no template text flashes up.
    panel->scale = {0, 0};
    WordPanel.push_back(panel);
    co_await NextFrame{};
    // A level reset during that frame may have destroyed the panel.
    if (panel->IsDestroyed())
        co_return;
    if (View* text = panel->FindChild("text"); text && text->text)
        text->text->text = word;
    panel->scale = {1, 1};
    RebuildLayout(*row);
}

// Can be called repeatedly, as happens when a level is left and the next one resets the page:
// views already gone are skipped. The records themselves are kept.
void BoardPlay::DestroyTiles() {
    for (auto& tile : LetterButton)
        if (tile->Alive())
            tile->view->Destroy();
}

void BoardPlay::DisableAll() {
    for (auto& tile : board.tiles)
        tile.enabled = false;
}

// The homes exist only once GetGrid has laid a first board; before that, or for a cell out of
// range, at() throws std::out_of_range.
Vec2 BoardPlay::CellPosition(int cell) const {
    return {letterstransformx.at(cell), letterstransformy.at(cell)};
}

// One blocker returning true is enough; with none registered the board is free.
bool BoardPlay::BlockedByPanel() const {
    for (const auto& blocker : blockers)
        if (blocker())
            return true;
    return false;
}

void BoardPlay::AddBoardBlocker(std::function<bool()> blocker) {
    blockers.push_back(std::move(blocker));
}

// Any name other than "orangeImage" removes the mark, and an index outside the board is ignored.
void BoardPlay::MarkTile(int tile, const std::string& sprite) {
    if (tile >= 0 && tile < static_cast<int>(LetterButton.size()))
        LetterButton[tile]->SetSearched(sprite == "orangeImage");
}

void BoardPlay::ApplyPalette() {
    for (auto& tile : LetterButton)
        if (tile->Alive())
            tile->Repaint();
}

void BoardPlay::FadeOutBoard() {
    Tweens::ImageAlpha(context.engine.tweens, *LettersPanel, 0, 0.5f);
}

// Cells and tiles are numbered separately, since tiles can move between cells; the model
// translates one to the other. LetterButton owns the result, so the pointer must not be kept past
// a reset.
LetterClass* BoardPlay::TileInCell(int cell) {
    int tile = board.TileInCell(cell);
    return tile < 0 ? nullptr : LetterButton[tile].get();
}

// Returns null for a view that is not one of the board's tiles.
LetterClass* BoardPlay::TileOfView(const View* view) {
    for (auto& tile : LetterButton)
        if (tile->view == view)
            return tile.get();
    return nullptr;
}
