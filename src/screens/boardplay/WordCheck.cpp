/*
 * Judges the word of a finished selection and plays out the result. JudgeWord tries the words
 * still to be found, then those already found, then the dictionary, and the first match decides. A
 * hit goes to FoundWord, which removes the tiles and may show praise, while the other outcomes
 * give the tiles back to the player. The methods read the cells in board.checkButtonid, which must
 * stay filled until judging ends.
 */
#include "engine/Extends.h"
#include "engine/ParticleBurst.h"
#include "engine/Tweens.h"
#include "screens/ControllerContext.h"
#include "screens/HeaderBar.h"
#include "screens/boardplay/BoardPlay.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

} // namespace

void BoardPlay::JudgeWord() {
    context.dictionaryLoader.Finish(context.WordListForSelectedLanguage); // never judge without it
    const std::string word = board.s_enteredWord;
    if (Contains(board.kalanKelimeler, word)) {
        FoundWord(word);
    } else if (Contains(board.bulunan_kelimelerList, word)) {
        header.ShowWarning(context.Text("hasbeenfound1") + " <color=#ffaf14>" + word + "</color> " +
                           context.Text("hasbeenfound2"));
        IncorrectAll();
        ShakeSelection();
    } else if (context.WordListForSelectedLanguage.Contains(word)) {
        // Once listed here, the same word takes the branch above on a later swipe, so it is not
        // reported as an extra word again.
        board.bulunan_kelimelerList.push_back(word);
        IncorrectAll();
        std::vector<LetterFlight> letters;
        for (int cell : board.checkButtonid)
            if (LetterClass* tile = TileInCell(cell))
                letters.push_back({tile->view, tile->Letter(), CellPosition(cell)});
        if (hooks.extraWord)
            hooks.extraWord(letters);
    } else {
        IncorrectAll();
        ShakeSelection();
    }
}

void BoardPlay::ShakeSelection() {
    for (int cell : board.checkButtonid)
        if (LetterClass* tile = TileInCell(cell))
            tile->ShakeWrong();
}

void BoardPlay::FoundWord(const std::string& word) {
    // Equal sizes mean that no listed word has been found yet, so this must run before the erase
    // below.
    if (userlevelno == 1 && board.kalanKelimeler.size() == board.kelimeler.size() &&
        hooks.firstWordOfLevel1)
        hooks.firstWordOfLevel1();
    const std::vector<int>& checkButtonid = board.checkButtonid;
    // The distance between the end cells gives the shape, whichever way the swipe ran. With 5
    // columns, cells 7 to 17 differ by 10: rows is 2, columns is 0, the state is "v" and the
    // removed area is 3 by 1.
    int span = std::abs(checkButtonid.back() - checkButtonid.front());
    int rows = span / board.constcolumn;
    int columns = span % board.constcolumn;
    CorrectAll(rows != 0 ? "v" : "h");
    context.PlayEffect("correctSound");
    bool falls = RemoveFoundWord(rows + 1, columns + 1);
    StartLevelRoutine(AddWordFoundWordPanel(word), "AddWordFoundWordPanel");
    std::vector<std::string>& kalanKelimeler = board.kalanKelimeler;
    // The found word is still in the list, so a size of 1 means that it was the last one and earns
    // KEYS[0], "perfect".
    if (board.kelimeler.size() >= 6 && kalanKelimeler.size() <= 4)
        ShowPraise(static_cast<int>(kalanKelimeler.size()));
    if (hooks.searchInvalidated)
        hooks.searchInvalidated(true);
    // The result of find is used unchecked: the word must be in the list, as JudgeWord has made
    // sure.
    kalanKelimeler.erase(std::find(kalanKelimeler.begin(), kalanKelimeler.end(), word));
    if (!falls)
        movebitti = 1;
}

void BoardPlay::CorrectAll(const std::string& state) {
    for (int cell : board.checkButtonid) {
        if (LetterClass* tile = TileInCell(cell)) {
            tile->SetTrigger("ReleaseCorrect");
            tile->RightEffect(state);
        }
    }
}

// Unlike CorrectAll, this enables the tiles again, so they can be selected in the next swipe.
void BoardPlay::IncorrectAll() {
    for (int cell : board.checkButtonid) {
        if (LetterClass* tile = TileInCell(cell)) {
            tile->Entry().enabled = true;
            tile->SetTrigger("ReleaseWrong");
        }
    }
}

void BoardPlay::ShowPraise(int wordsLeft) {
    static constexpr const char* KEYS[] = {"perfect", "wonderful", "great", "nice"};
    if (wordsLeft < 1 || wordsLeft > 4)
        return;
    harikaText->text->text = context.Text(KEYS[wordsLeft - 1]);
    harikaPanel->scale = {1, 1};
    harikaText->scale = {0, 0};
    Show(harikaPanel, true);
    Engine& engine = context.engine;
    Tweens::ImageAlpha(engine.tweens, *harikaBackImage, 0.2f, 0.05f);
    View* text = harikaText;
    TweenManager& tweens = engine.tweens;
    Tweens::Scale(tweens, *text, 1, 0.1f).OnComplete([&tweens, text] {
        Tweens::ShakeScale(tweens, *text, 0.2f, {{0.5f, 0.5f}, 3, 3, true});
    });
    // Starting at 0.8 s and lasting 0.2 s, the shrink ends at 1.0 s, just when the delayed call
    // below hides the panel. Change these times together.
    Tweens::Scale(tweens, *text, 0, 0.2f).SetDelay(0.8f);
    Tweens::ImageAlpha(tweens, *harikaBackImage, 0, 0.1f).SetDelay(0.8f);
    EmitBurst(engine, context.scene, *harikaParticleSystem,
              {"particle", 24, {1.6f, 0.7f}, 420, 0.9f, {1.0f, 0.85f, 0.3f, 1}});
    context.PlayEffect("harikaSound");
    Extends::DelayDo(
        engine.routines, context.lifetime, [this] { Show(harikaPanel, false); }, 1.0f);
}
