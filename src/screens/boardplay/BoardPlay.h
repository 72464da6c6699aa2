#pragma once

#include "board/BoardModel.h"
#include "content/GenerateLetterMatrix.h"
#include "content/Logo.h"
#include "engine/Ease.h"
#include "engine/RoutineScheduler.h"
#include "screens/ScreenController.h"
#include "screens/boardplay/BoardCursor.h"
#include "screens/boardplay/LetterClass.h"
#include "screens/boardplay/LevelPlay.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ControllerContext;
class HeaderBar;
class ScreenNavigator;
class ViewBinder;

// What board play tells the rest of the game screen; GamePage connects each to its subsystem.
struct BoardHooks {
    std::function<void(int level)> levelOpened;         // the level number is known
    std::function<void()> levelReset;                   // a new level clears its state
    std::function<void()> levelPrepared;                // the words are known, before the tiles
    std::function<void(float bottom)> layout;           // the board's bottom margin for the panels
    std::function<void()> tilesPlaced;                  // the tiles stand, shuffling is possible
    std::function<void()> boardBuilt;                   // the tiles have landed (CheckTutorial)
    std::function<void()> firstWordOfLevel1;            // HideTutorial
    std::function<void()> boardSettled;                 // a word's tiles have settled
    std::function<void(bool unmark)> searchInvalidated; // the located word is gone or moved
    std::function<void(const std::vector<LetterFlight>&)> extraWord; // a dictionary word
    std::function<void()> levelCleared; // the last word is gone (LevelEnd)
    std::function<void()> listFinished; // no level is left to open (DialogSuccessSon)
};

// Board play: a level's set-up, the swipe, the word check, the settling of the board and its
// save. It owns the board model, the tiles and the game page's board views.
class BoardPlay : public LevelPlay, public ScreenController {
public:
    BoardPlay(ControllerContext& context, HeaderBar& header, ScreenNavigator& navigator,
              ViewBinder& binder);
    ~BoardPlay() override;

    BoardHooks hooks;

    // Per-frame: the swipe and the keys, unless a panel blocks the board; then a settled
    // board's checks.
    void HandleInput();
    void CheckSettled();

    // The level part of GamePage::LoadGamePage, after the page switch.
    void LoadGamePage(int levelno);

    // LevelPlay
    void OpenLevel(int levelno) override;
    void LeaveLevel() override;
    void DestroyTiles() override;
    void StartLevelRoutine(Routine routine, const char* name) override;
    int LevelNumber() const override { return userlevelno; }
    int LoadMode() const override { return loadlevel; }
    const Logo& CurrentLevel() const override { return templogo; }
    const BoardModel& Model() const override { return board; }
    Vec2 CellPosition(int cell) const override;
    bool BlockedByPanel() const override;
    void AddBoardBlocker(std::function<bool()> blocker) override;
    void MarkTile(int tile, const std::string& sprite) override;
    bool ReshuffleBoard() override;
    void EndLevel() override { ilksefer = 0; }
    void FadeOutBoard() override;
    // Repaints the tiles on the board at once in the palette the player chose
    // (`engine.access.colourBlindPalette`).
    void ApplyPalette();

    // Level set-up (LevelSetup.cpp)
    Routine ResetGamePage();
    Routine PreparePage();
    Routine GetGrid(float time);
    Routine AddWordFoundWordPanel(std::string word);
    void DisableAll();
    void LayoutBoard();
    // Resize (BoardResize.cpp): the board, its panel and its tiles laid out for the new canvas.
    void OnResize();
    // The world centre of a cell in the board panel as it is laid out now.
    Vec2 CellHome(int cell) const;
    // Save (LevelSave.cpp)
    Routine SaveLevel();
    std::string BoardText() const { return board.BoardText(); }
    // Swipe (SwipeInput.cpp)
    void ControlTouchInput();
    // Forgets a swipe in progress and its selected cells (the board left the screen).
    void DropSelection();
    // One pointer event of the frame at its own world position.
    void PressAt(Vec2 world);
    void DragTo(Vec2 world);
    void ReleaseSwipe();
    // The board cell whose square holds the world point, tile or not; -1 off the board.
    int CellAt(Vec2 world) const;
    void SelectLetters(int artismiktari, int selectedbuttoncount, std::array<int, 2> sinirlar);
    void PlayNoteSound(int checbuttonidcount);
    // Keyboard play (KeyInput.cpp): the arrows move the cursor or extend the selection along
    // its row or column, Space or Enter starts and submits it, Escape cancels it.
    void ControlKeyInput();
    // Forgets a keyboard selection, releasing its tiles as a wrong word would.
    void CancelKeySelection();
    // The cursor follows its tile and stays on the board as tiles fall and columns close.
    void UpdateCursor();
    const BoardCursor& Cursor() const { return cursor; }
    // Word check (WordCheck.cpp)
    void JudgeWord();
    void FoundWord(const std::string& word);
    void CorrectAll(const std::string& state);
    void IncorrectAll();
    // Shakes the tiles of a word that is no word (or one already found).
    void ShakeSelection();
    void ShowPraise(int wordsLeft);
    // Settling (BoardSettling.cpp)
    bool RemoveFoundWord(int height, int width);
    void CheckEmptyColumn();
    void CheckAtLeastOneWord();
    // Lays the remaining words out afresh (in a new order when `reorder`), trying again while
    // a word is missing from the new board. False, and the board unchanged, when no try held
    // every word or the generator refused them.
    bool ShuffleMatrix(bool reorder);
    LetterGrid CurrentLetterGrid() const { return board.CurrentLetterGrid(); }

    LetterClass* TileInCell(int cell);
    LetterClass* TileOfView(const View* view);

    // Read by the bot and the tests.
    const std::vector<std::unique_ptr<LetterClass>>& Tiles() const { return LetterButton; }
    const std::vector<float>& CellsX() const { return letterstransformx; }
    const std::vector<float>& CellsY() const { return letterstransformy; }
    const std::vector<View*>& FoundWordPanels() const { return WordPanel; }
    int BuildCount() const { return ilksefer; }
    bool Settling() const { return movebitti != 0; }
    // A selection is being made, by the pointer or the keys.
    bool Swiping() const { return IsSwipeTyping || keySelecting; }
    bool KeySelecting() const { return keySelecting; }
    float TileWidth() const { return buttonwidth; }

    View* LettersPanel = nullptr;
    View* subjectText = nullptr;
    View* mainSubjectPanel = nullptr;
    View* mainSubjectPanelText = nullptr;
    View* foundWordRow1Panel = nullptr;
    View* foundWordRow2Panel = nullptr;
    View* foundWordRow3Panel = nullptr;
    View* wordFieldButton = nullptr;
    View* wordFieldText = nullptr;
    View* harikaPanel = nullptr;
    View* harikaBackImage = nullptr;
    View* harikaText = nullptr;
    View* harikaParticleSystem = nullptr;

private:
    void ListenForResize();
    // The selection's first tile, in cell `id`, whichever input pressed it.
    void BeginSelection(int id);
    // Releases the selected tiles from element `first` on, as a swipe coming back does.
    void ReleaseFrom(std::size_t first);
    void ArrowKey(int dRow, int dColumn);
    void ExtendKeySelection(int dRow, int dColumn);
    void StartKeySelection();
    void SubmitKeySelection();
    void ShowCursor();
    // The id of a tile's move tweens, so a resize can finish them before placing the tile.
    std::string MoveId(int tile) const;

    ControllerContext& context;
    HeaderBar& header;
    ScreenNavigator& navigator;

    BoardModel board;
    std::vector<std::unique_ptr<LetterClass>> LetterButton;
    std::vector<float> letterstransformx;
    std::vector<float> letterstransformy;
    std::vector<View*> WordPanel;
    Logo templogo;
    int loadlevel = -1;
    int userlevelno = 1;
    int ilksefer = 0;
    int movebitti = 0;
    int foundpanelwordcount = 0;
    float buttonwidth = -1;
    bool IsSwipeTyping = false;
    bool keySelecting = false; // a selection made with the keys, which the pointer leaves alone
    BoardCursor cursor;
    int previouslettersid = -1;
    std::unique_ptr<GenerateLetterMatrix> gLM;
    std::vector<RoutineId> levelRoutines;
    std::vector<std::function<bool()>> blockers;
    Ease animationEase = Ease::InSine;
};
