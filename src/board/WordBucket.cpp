/*
 * Counts the extra words a player finds toward BUCKET_GOAL and pays coins when the goal is
 * reached. The running count is worked out on demand: BucketCount adds the count saved in the
 * database to this page's found list and subtracts the words already paid for. CountExtraWord
 * shows the new count and pays through PayBucket once its shake ends, while controlbucket settles
 * a saved count that reaches the goal by itself.
 */
#include "board/CollectCoins.h"
#include "engine/Tweens.h"
#include "screens/GamePage.h"

namespace {
constexpr int BUCKET_GOAL = 20;
} // namespace

int GamePage::BucketCount() {
    return db->getUserBucket(user_language) + static_cast<int>(bulunan_kelimelerList.size()) -
           tamamlatankelimesayisi;
}

void GamePage::ShowBucket(int count) {
    hintBucketCircularImage->image->fillAmount = static_cast<float>(count) / BUCKET_GOAL;
    hintBucketText->text->text = std::to_string(count);
}

void GamePage::CountExtraWord() {
    int n = BucketCount();
    ShowBucket(n);
    if (n == BUCKET_GOAL) {
        Tweens::ShakeParams shake{{0.2f, 0.2f}, 5, 10, true};
        Tweens::ShakeScale(engine.tweens, *hintBucketCircularImage, 2, shake);
        Tweens::ShakeScale(engine.tweens, *bucketPunchImage, 2, shake).OnComplete([this] {
            PayBucket();
        });
    } else {
        PlayEffect("alternativeWordSound");
    }
}

void GamePage::PayBucket() {
    // Read before the reward is added, because the coin flight gets the old balance and the reward
    // as separate numbers.
    int c = db->getUserCoin(user_language);
    int k = std::stoi(lclz.getString("coin_kova", user_language));
    CollectCoins(*this, *bucketUnderCoinImage, *userCoinImage, *hintPanel, *coinText, k, c, 0,
                 CollectCoins::CANVAS_SCALE_FACTOR);
    db->updateUserCoin(k, user_language);
    int s = db->getUserBucket(user_language);
    // Paid words stay in the list and must not count again. With 15 saved and 5 listed, 20 - 15 =
    // 5 is added here, so once the saved count is 0 the next count is 0 + 5 - 5 = 0. The saved
    // count must be read before the reset.
    tamamlatankelimesayisi += BUCKET_GOAL - s;
    db->resetUserBucket(user_language);
    ShowBucket(0);
    CollectCoinSound(0, 0.8f);
}

void GamePage::HintBucketButtonClick() {
    if (userlevelno < 4)
        return;
    for (View* button : {backButton, settingsButton, shopButton})
        button->button->enabled = false;
    int n = BucketCount();
    kovaWordText->text->text = std::to_string(n) + "/20 " + lclz.getString("words", user_language);
    progressIcImage->image->fillAmount = static_cast<float>(n) / BUCKET_GOAL;
    kovaBucketCircularImage->image->fillAmount = static_cast<float>(n) / BUCKET_GOAL;
    kovaBucketText->text->text = std::to_string(n);
    Show(kovaPanel, true);
    for (std::size_t i = 0; i < bulunan_kelimelerList.size(); ++i) {
        // Indexes 0 to 6 go to the first column, 7 to 13 to the second, the rest to the third.
        View* column = i < 7 ? wordColumn1Panel : i < 14 ? wordColumn2Panel : wordColumn3Panel;
        View* entry = scene.Instantiate("alternativeEntry", *column);
        AlternativePanel.push_back(entry);
        if (View* text = entry->FindChild("text"); text && text->text)
            text->text->text = bulunan_kelimelerList[i];
        entry->scale = {1, 1};
    }
}

void GamePage::CloseKova() {
    Show(kovaPanel, false);
    for (View* button : {backButton, settingsButton, shopButton})
        button->button->enabled = true;
    for (View* entry : AlternativePanel)
        entry->Destroy();
    AlternativePanel.clear();
}

void GamePage::controlbucket() {
    int b = db->getUserBucket(user_language);
    bucketcount = b;
    // A saved 47 pays 47 / 20 = 2 rewards and leaves 7 in the bucket.
    if (b >= BUCKET_GOAL) {
        bucketcount = b % BUCKET_GOAL;
        int reward = std::stoi(lclz.getString("coin_kova", user_language));
        db->updateUserCoin((b / BUCKET_GOAL) * reward, user_language);
        db->updateUserBucketforRemainder(user_language, bucketcount);
        coinText->text->text = std::to_string(db->getUserCoin(user_language));
    }
    ShowBucket(bucketcount);
}
