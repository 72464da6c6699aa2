/*
 * Opens a level or the daily puzzle and builds its board. LoadGamePage stops what still runs for
 * the level before, settles which level is meant and fills the header, then starts three routines:
 * ResetGamePage clears the old state, PreparePage loads words and letters and computes the tile
 * size, and GetGrid, after a wait, makes the tiles and drops them in. They share members, so their
 * order matters. ilksefer stays 0 until the first GetGrid is through; later runs reuse the tiles
 * and start SaveLevel.
 */
#include "content/LevelChoice.h"
#include "content/SavedBoard.h"
#include "content/Utf8.h"
#include "engine/AudioChannel.h"
#include "engine/DebugLog.h"
#include "engine/Layout.h"
#include "engine/Tweens.h"
#include "engine/ViewBinder.h"
#include "screens/GamePage.h"

#include <algorithm>
#include <cmath>

namespace {

// Sets the lower-left offset of a stretched view, keeping its upper-right offset.
void SetOffsetMin(View& view, Vec2 offsetMin) {
    // Taken before sizeDelta changes, as it depends on the old size. With pivot 0.5, position 0
    // and size 0, an offsetMin of 100 gives size -100 and position 100 - 50 = 50: the lower edge
    // rises by 100 and the upper one stays.
    Vec2 offsetMax = view.anchoredPosition + view.sizeDelta * (Vec2{1, 1} - view.pivot);
    view.sizeDelta = offsetMax - offsetMin;
    view.anchoredPosition = offsetMin + view.sizeDelta * view.pivot;
}

} // namespace

// The id is kept so that the next LoadGamePage can stop the routine; one started without it could
// run on into the next level.
void GamePage::StartLevelRoutine(Routine routine, const char* name) {
    levelRoutines.push_back(engine.routines.Start(lifetime, std::move(routine), name));
}

void GamePage::LoadGamePage(int levelno) {
    // A level left early must not build its board or save into the next one.
    for (RoutineId id : levelRoutines)
        engine.routines.Stop(id);
    levelRoutines.clear();
    loadlevel = levelno;
    stateback = 1;
    startTime = araReklamStartTime = engine.GameTime();

    for (View* view :
         {homePagePanel, levelsPanel, dailyPuzzlePanel, shopPagePanel, backButton, settingsButton,
          levelsButton, shopButton, whatsappSharePanel, gamePageWatchVideoButton,
          gamePageWatchVideoCompleteCoinPanel, watchVideoPanel, watchVideoPopupPanel, LettersPanel,
          successPanel, giftPanel, rateUsPanel})
        Show(view, false);
    shopButton->button->enabled = true;
    Show(gamePagePanel, true);
    Show(hintPanel, true);
    Show(shopCoinPanel, true);

    user_language = db->getUserLanguage();
    int stored =
        db->getUserLevel(user_language, static_cast<int>(LogoListForSelectedLanguage.size()));
    // With a stored level of 7, opening 7 becomes the ordinary run (loadlevel -1), which can be
    // saved, while opening 3 keeps loadlevel 3 and is not saved. The daily puzzle, -2, leaves the
    // stored number in userlevelno, so the level checks further down use that.
    if (levelno == -1 || levelno == -2) {
        userlevelno = stored;
    } else if (levelno == stored) {
        loadlevel = -1;
        userlevelno = stored;
    } else {
        userlevelno = levelno;
    }

    if (loadlevel == -2) {
        LocalDate today = Today();
        levelText->text->text = GetMonthName(today.month) + " " + std::to_string(today.day);
        char month[8];
        std::snprintf(month, sizeof month, "%02d", today.month);
        backgroundImage->image->sprite = std::string("months/") + month;
    } else {
        levelText->text->text =
            lclz.getString("level", user_language) + " " + std::to_string(userlevelno);
        std::string city = getCityImage(userlevelno);
        backgroundImage->image->sprite = city.empty() ? "homepageBackground" : "city/" + city;
    }
    s_enteredWord.clear();

    if (user_music == 1) {
        audio(0).Stop();
        audio(5).Play();
    }
    if (userlevelno > 3) {
        Show(gamePageWatchVideoButton, true);
        Tweens::Rotate(engine.tweens, *gamePageWatchVideoShine, 1800, 100).SetLoops(50);
        coinwillearn = 100;
    }

    // With 50 levels in the list, level 50 is built and level 51 goes to DialogSuccessSon, as
    // there is no level to prepare. The daily puzzle comes from another list and skips the check.
    if (static_cast<int>(LogoListForSelectedLanguage.size()) >= userlevelno || loadlevel == -2) {
        // The reset comes first because it empties the lists the other two fill. GetGrid's three
        // seconds leave PreparePage time to bring back the found words, a frame for each, and to
        // set the letters and buttonwidth the tiles need.
        StartLevelRoutine(ResetGamePage(), "ResetGamePage");
        StartLevelRoutine(PreparePage(), "PreparePage");
        StartLevelRoutine(GetGrid(3.0f), "GetGrid");
    } else {
        StartLevelRoutine(DialogSuccessSon(), "DialogSuccessSon");
    }
}

Routine GamePage::ResetGamePage() {
    ilksefer = levelbitti = tamamlatankelimesayisi = 0;
    wordFieldText->text->text.clear();
    Show(wordFieldButton, false);
    Show(giftAfterClickPanel, false);
    for (const char* name : {"gift1Button", "gift2Button", "gift3Button", "giftCollectButton"}) {
        if (View* gift = ViewBinder::FindAny(context.root, name)) {
            if (gift->button)
                gift->button->enabled = true;
            if (std::string_view(name) != "giftCollectButton")
                gift->SetActive(true);
        }
    }
    // The views are destroyed through LetterButton, so this has to come before the list is
    // cleared.
    DestroyTiles();
    LetterButton.clear();
    kalanKelimeler.clear();
    holdrealid.clear();
    letterstransformy.clear();
    letterstransformx.clear();
    o_lettersToType.clear();
    tutorialWordButtonid.clear();
    tutorialcontrol = false;
    playhandbitti = true;
    for (View* panel : WordPanel)
        panel->Destroy();
    WordPanel.clear();
    foundpanelwordcount = 0;
    bulunan_kelimelerList.clear();
    checkButtonid.clear();
    IsSwipeTyping = false;
    buldumkelimebuttonid.clear();
    // Index 0 tells SearchLetterButtonClick that no hint word is chosen; the next click then
    // appends to the list, which must be empty by then.
    buldumkelimebuttonidindex = 0;
    co_await NextFrame{};
}

Routine GamePage::PreparePage() {
    if (loadlevel == -2) {
        const Logo* puzzle = ChooseDailyPuzzle(DailyPuzzleListForSelectedLanguage, Today());
        if (!puzzle) {
            DebugLog("PreparePage: no daily puzzle for today in \"" + user_language + "\"");
            LoadHomePage();
            co_return;
        }
        templogo = *puzzle;
    } else {
        templogo = *ChooseLevel(LogoListForSelectedLanguage, userlevelno);
    }
    kelimeler = templogo.words;
    constrow = templogo.row;
    constcolumn = templogo.column;
    subjectText->text->text = templogo.subject;

    std::string board = templogo.generated_set;
    if (loadlevel == -1 && userlevelno >= 4 && db->checkIfLevelSaved(userlevelno, user_language)) {
        std::string saved = db->getSavedLevelMatrix(userlevelno, user_language);
        std::vector<std::string> remaining =
            db->getSavedLevelRemainWords(userlevelno, user_language);
        if (SavedBoardFits(saved, remaining, templogo)) {
            board = saved;
            for (const std::string& word : std::vector<std::string>(kelimeler)) {
                if (std::find(remaining.begin(), remaining.end(), word) != remaining.end())
                    continue;
                // AddWordFoundWordPanel raises its count a frame after it starts; without this
                // pause all the panels would pick their row from the same count.
                co_await NextFrame{};
                StartLevelRoutine(AddWordFoundWordPanel(word), "AddWordFoundWordPanel");
            }
            kelimeler = remaining;
        } else {
            // Kept in the database: the next save replaces it.
            DebugLog("PreparePage: the saved board of level " + std::to_string(userlevelno) +
                     " in \"" + user_language +
                     "\" does not fit the level; starting from the level's own board");
        }
    }

    o_lettersToType.clear();
    // Reverses BoardText: "A0B" becomes "A", "" and "B". Text that cannot be split into letters
    // gives no cells at all.
    for (const std::string& cell : utf8::Split(board).value_or(std::vector<std::string>{}))
        o_lettersToType.push_back(cell == "0" ? "" : cell);

    LayoutBoard();
    kalanKelimeler = kelimeler;
    freesearchcount = db->getUserFreeSearch(user_language);
    freeshufflecount = db->getUserFreeShuffle(user_language);
    controlbucket();

    ShowHintBadge(searchLetterFreePanel, searchLetterFreeNumberText,
                  {searchLetterCoinText, searchLetterBackImage, searchLetterCoinImage},
                  freesearchcount);
    ShowHintBadge(shuffleFreePanel, shuffleFreeNumberText,
                  {shuffleCoinText, shuffleBackImage, shuffleCoinImage}, freeshufflecount);

    mainSubjectPanelText->text->text = templogo.subject;
    PlayEffect("introSound");
    Tweens::Scale(engine.tweens, *mainSubjectPanel, 1, 0.5f);
    co_await NextFrame{};
}

void GamePage::LayoutBoard() {
    float bh = static_cast<float>(AdmobHeight());
    float e = userlevelno >= 7 ? 20 : 0;
    float canvasWidth = engine.Space().CanvasSize().x;
    // The largest square tile that fits the height, the width and the cap of 180. With bh 0, 8
    // rows, 6 columns and a canvas 1080 wide, 1520 / 8 = 190 and 1040 / 6 = 173.3, so 173.3 is
    // used.
    buttonwidth = std::min({(1540 - bh - 20) / constrow, (canvasWidth - 40) / constcolumn, 180.0f});
    LettersPanel->sizeDelta = {buttonwidth * constcolumn + buttonwidth * 0.25f,
                               buttonwidth * constrow};
    // Half the board's height is added, so with a centred pivot the lower edge stays put however
    // many rows there are; 1170 is half the canvas height.
    LettersPanel->anchoredPosition = {LettersPanel->WorldPosition().x,
                                      bh + 200 + e + buttonwidth * constrow * 0.5f - 1170};
    LayoutGroup grid;
    grid.kind = LayoutKind::Grid;
    grid.cellSize = {buttonwidth, buttonwidth};
    grid.columns = constcolumn;
    grid.childAlignment = {0.5f, 1};
    LettersPanel->layout = grid;
    hintPanel->anchoredPosition = {hintPanel->WorldPosition().x, bh + e - 1070};
    SetOffsetMin(*kovaPanel, {0, e + bh});
    SetOffsetMin(*successPanel, {0, e + bh});
}

// With ilksefer at 0 this creates the tiles; otherwise it puts the existing ones back to their
// stored places and gives them the letters now in o_lettersToType.
Routine GamePage::GetGrid(float time) {
    co_await WaitSeconds{time};
    if (ilksefer == 0)
        Tweens::Scale(engine.tweens, *mainSubjectPanel, 0, 0.5f);
    holdrealid.clear();
    int cells = static_cast<int>(o_lettersToType.size());
    if (ilksefer > 0)
        for (int i = 0; i < cells && i < static_cast<int>(LetterButton.size()); ++i)
            LetterButton[i]->view->SetWorldPosition({letterstransformx[i], letterstransformy[i]});

    for (int i = 0; i < cells; ++i) {
        if (ilksefer == 0) {
            View* view = scene.Instantiate("tile", *LettersPanel);
            LetterButton.push_back(std::make_unique<LetterClass>(*view, *this));
        }
        LetterClass& tile = *LetterButton[i];
        tile.enabled = !o_lettersToType[i].empty();
        tile.LetterNormal->image->sprite = "blueImage";
        tile.LetterNormal->image->colour = {1, 1, 1, 1};
        tile.view->scale = {1, 1};
        tile.SetLetter(o_lettersToType[i]);
        tile.view->fadeGroup->alpha = 1;
        tile.LetterButton->fadeGroup->alpha = 1;
        tile.Buttonid = i;
        holdrealid.push_back(i);
        // A blank cell keeps its tile, unseen and scaled to nothing, so that tile numbers go on
        // matching cell numbers here.
        if (o_lettersToType[i].empty()) {
            tile.view->fadeGroup->alpha = 0;
            tile.view->scale = {0, 0};
            holdrealid[i] = -1;
        }
    }
    if (ilksefer > 0)
        StartLevelRoutine(SaveLevel(), "SaveLevel");

    IsSwipeTyping = false;
    // The panel is transparent for one frame, so the grid can place the tiles before they are seen
    // and before their home positions are read.
    LettersPanel->fadeGroup->alpha = 0;
    LettersPanel->image->colour.a = 0;
    Show(LettersPanel, true);
    shuffleButton->button->enabled = true;
    co_await NextFrame{};

    LettersPanel->fadeGroup->alpha = 1;
    // Halves round to even, as the tile font sizes were tuned with.
    float fontSize = std::nearbyint(buttonwidth / 1.5f);
    for (auto& tile : LetterButton)
        tile->LetterLabel->text->fontSize = fontSize;

    if (ilksefer == 0) {
        for (auto& tile : LetterButton) {
            Vec2 home = tile->view->WorldPosition();
            letterstransformx.push_back(home.x);
            letterstransformy.push_back(home.y);
        }
        // The cells are fixed now; later moves are the board's own tweens.
        LettersPanel->layout.reset();
        Tweens::ImageAlpha(engine.tweens, *LettersPanel, 1, 1);
        // Lifted by a whole canvas height, the tiles fall back to the homes stored above, which
        // therefore have to be read first.
        for (auto& tile : LetterButton) {
            Vec2 at = tile->view->WorldPosition();
            tile->view->SetWorldPosition({at.x, at.y + CanvasSpace::CANVAS_HEIGHT});
        }
        float base = 0.9f;
        for (int c = 0; c < constcolumn; ++c) {
            float step = GenerateLetterMatrix::Between(0, 2) / 100.0f;
            float sum = 0;
            // From the bottom row up, each tile takes a little longer than the one below it. With
            // base 0.9 and d 0.02 each time, the times are 0.92, 0.94, 0.96; base then grows by
            // step for the next column.
            for (int row = constrow - 1; row >= 0; --row) {
                float d = GenerateLetterMatrix::Between(2, 3) / 100.0f;
                int cell = row * constcolumn + c;
                Tweens::Move(engine.tweens, *LetterButton[cell]->view,
                             {letterstransformx[cell], letterstransformy[cell]}, sum + base + d,
                             Axes::Y)
                    .SetEase(animationEase);
                sum += d;
            }
            base += step;
        }
    }

    tutorialcontrol = true;
    ilksefer += 1;
    if (userlevelno <= 3)
        tutorialWordButtonid.clear();
    if (loadlevel != -2)
        CheckTutorial();
    Show(backButton, true);
    Show(settingsButton, true);
    Show(shopButton, true);
    if (db->checkIfLevelSaved(userlevelno, user_language))
        CheckAtLeastOneWord();
}

// The word is taken by value, since the routine still needs it after waiting a frame. The count
// before adding picks the row: 0 to 4 the first, 5 to 9 the second, so the sixth word opens the
// second row.
Routine GamePage::AddWordFoundWordPanel(std::string word) {
    View* row = foundpanelwordcount <= 4   ? foundWordRow1Panel
                : foundpanelwordcount <= 9 ? foundWordRow2Panel
                                           : foundWordRow3Panel;
    View* panel = scene.Instantiate("foundWordPanel", *row);
    panel->scale = {0, 0};
    WordPanel.push_back(panel);
    co_await NextFrame{};
    if (panel->IsDestroyed())
        co_return;
    if (View* text = panel->FindChild("text"); text && text->text)
        text->text->text = word;
    panel->scale = {1, 1};
    RebuildLayout(*row);
    foundpanelwordcount += 1;
}

// With free uses left, the badge and its number show and the price is hidden; at 0 it is the other
// way round, and the number keeps its old text.
void GamePage::ShowHintBadge(View* freePanel, View* numberText, std::array<View*, 3> priceParts,
                             int freeCount) {
    bool free = freeCount >= 1;
    Show(freePanel, free);
    for (View* part : priceParts)
        Show(part, !free);
    if (free)
        numberText->text->text = std::to_string(freeCount);
}

// Only the views go; LetterButton keeps its entries until the caller clears it.
void GamePage::DestroyTiles() {
    for (auto& tile : LetterButton)
        if (tile->Alive())
            tile->view->Destroy();
}

void GamePage::DisableAll() {
    for (auto& tile : LetterButton)
        tile->enabled = false;
}
