/*
 * Judges the entered word and plays the matching feedback. JudgeWord sorts it into a remaining
 * puzzle word, a repeated extra word, a new extra word or a miss; FoundWord then handles the
 * puzzle word by clearing its tiles, praising the player and striking it from kalanKelimeler. The
 * tiles concerned are the cells in checkButtonid, which must still hold the selection when these
 * methods run.
 */
#include "board/CollectCoins.h"
#include "engine/Extends.h"
#include "engine/ParticleBurst.h"
#include "engine/Tweens.h"
#include "screens/GamePage.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

} // namespace

void GamePage::JudgeWord() {
    dictionaryLoader.Finish(WordListForSelectedLanguage); // never judge without the dictionary
    const std::string word = s_enteredWord;
    if (Contains(kalanKelimeler, word)) {
        FoundWord(word);
    } else if (Contains(bulunan_kelimelerList, word)) {
        ShowWarning(lclz.getString("hasbeenfound1", user_language) + " <color=#ffaf14>" + word +
                    "</color> " + lclz.getString("hasbeenfound2", user_language));
        IncorrectAll();
    } else if (WordListForSelectedLanguage.Contains(word)) {
        // Listed before CountExtraWord, whose count includes the size of this list.
        bulunan_kelimelerList.push_back(word);
        IncorrectAll();
        CountExtraWord();
        CollectCoins(*this, "letterFlight", checkButtonid, *bucketPunchImage);
    } else {
        IncorrectAll();
    }
}

// Needs a non-empty checkButtonid and a word that is in kalanKelimeler, as JudgeWord has checked;
// erasing a word that is not there would be undefined.
void GamePage::FoundWord(const std::string& word) {
    if (userlevelno == 1 && kalanKelimeler.size() == kelimeler.size())
        HideTutorial();
    // Cell numbers run row by row, so the distance between the end cells gives the direction. With
    // 5 columns, cells 7 to 9 give span 2, hence 1 row by 3 columns, "h"; cells 2 to 12 give span
    // 10, hence 3 rows by 1 column, "v".
    int span = std::abs(checkButtonid.back() - checkButtonid.front());
    int rows = span / constcolumn;
    int columns = span % constcolumn;
    CorrectAll(rows != 0 ? "v" : "h");
    PlayEffect("correctSound");
    bool falls = RemoveFoundWord(rows + 1, columns + 1);
    StartLevelRoutine(AddWordFoundWordPanel(word), "AddWordFoundWordPanel");
    // The found word is struck off further down, so this count still includes it: 1 means it was
    // the last one.
    if (kelimeler.size() >= 6 && kalanKelimeler.size() <= 4)
        ShowPraise(static_cast<int>(kalanKelimeler.size()));
    for (int tile : buldumkelimebuttonid)
        if (tile >= 0 && tile < static_cast<int>(LetterButton.size()))
            LetterButton[tile]->LetterNormal->image->sprite = "blueImage";
    buldumkelimebuttonidindex = 0;
    buldumkelimebuttonid.clear();
    kalanKelimeler.erase(std::find(kalanKelimeler.begin(), kalanKelimeler.end(), word));
    if (!falls)
        movebitti = 1;
}

void GamePage::CorrectAll(const std::string& state) {
    for (int cell : checkButtonid) {
        if (LetterClass* tile = TileInCell(cell)) {
            tile->SetTrigger("ReleaseCorrect");
            tile->RightEffect(state);
        }
    }
}

void GamePage::IncorrectAll() {
    for (int cell : checkButtonid) {
        if (LetterClass* tile = TileInCell(cell)) {
            tile->enabled = true;
            tile->SetTrigger("ReleaseWrong");
        }
    }
}

void GamePage::ShowWarning(const std::string& warning) {
    engine.routines.Start(lifetime, showWarning(warning), "showWarning");
}

// Takes the text by value because the routine is still suspended after the caller's temporary
// string is gone.
Routine GamePage::showWarning(std::string warning) {
    Tweens::Move(engine.tweens, *warningPanel, {0, topBarPanel->WorldPosition().y}, 0.3f, Axes::Y)
        .SetEase(animationEase);
    warningText->text->text = warning;
    co_await WaitSeconds{3};
    Tweens::Move(engine.tweens, *warningPanel, {0, tuteskiyer}, 0.3f, Axes::Y)
        .SetEase(animationEase);
}

void GamePage::ShowPraise(int wordsLeft) {
    static constexpr const char* KEYS[] = {"perfect", "wonderful", "great", "nice"};
    // Also keeps the index into KEYS within 0 to 3; 1 gives "perfect" and 4 gives "nice".
    if (wordsLeft < 1 || wordsLeft > 4)
        return;
    harikaText->text->text = lclz.getString(KEYS[wordsLeft - 1], user_language);
    harikaPanel->scale = {1, 1};
    harikaText->scale = {0, 0};
    Show(harikaPanel, true);
    Tweens::ImageAlpha(engine.tweens, *harikaBackImage, 0.2f, 0.05f);
    View* text = harikaText;
    TweenManager& tweens = engine.tweens;
    Tweens::Scale(tweens, *text, 1, 0.1f).OnComplete([&tweens, text] {
        Tweens::ShakeScale(tweens, *text, 0.2f, {{0.5f, 0.5f}, 3, 3, true});
    });
    // The text shrinks from 0.8 s to 1.0 s, just when the delayed call below hides the panel.
    Tweens::Scale(tweens, *text, 0, 0.2f).SetDelay(0.8f);
    Tweens::ImageAlpha(tweens, *harikaBackImage, 0, 0.1f).SetDelay(0.8f);
    EmitBurst(engine, scene, *harikaParticleSystem,
              {"particle", 24, {1.6f, 0.7f}, 420, 0.9f, {1.0f, 0.85f, 0.3f, 1}});
    PlayEffect("harikaSound");
    Extends::DelayDo(
        engine.routines, lifetime, [this] { Show(harikaPanel, false); }, 1.0f);
}
