/*
 * Counts extra words towards a bucket of 20 that pays coins when full. The count is the number
 * stored in the database plus this level's extra words not yet paid out. When it reaches the goal
 * the bucket shakes and the payout waits for the shake to end, unless SettleBucketPayout stores it
 * earlier. payoutPending ensures that one of the two pays, not both.
 */
#include "engine/Tweens.h"
#include "screens/ControllerContext.h"
#include "screens/HeaderBar.h"
#include "screens/coins/CollectCoins.h"
#include "screens/hints/Hints.h"

namespace {
constexpr int BUCKET_GOAL = 20;
} // namespace

int Hints::BucketCount() {
    return context.db->getUserBucket(context.user_language) + BucketPayout();
}

// With 7 extra words in the level and 5 of them used up by a full bucket, 2 are left to count.
int Hints::BucketPayout() const {
    return static_cast<int>(play.Model().bulunan_kelimelerList.size()) - tamamlatankelimesayisi;
}

void Hints::ShowBucket(int count) {
    hintBucketCircularImage->image->fillAmount = static_cast<float>(count) / BUCKET_GOAL;
    hintBucketText->text->text = std::to_string(count);
}

void Hints::CountExtraWord() {
    int n = BucketCount();
    ShowBucket(n);
    // The test is for equality, so words found during the shake, which take the count past the
    // goal, do not start a second payout.
    if (n == BUCKET_GOAL) {
        Tweens::ShakeParams shake{{0.2f, 0.2f}, 5, 10, true};
        TweenManager& tweens = context.engine.tweens;
        Tweens::ShakeScale(tweens, *hintBucketCircularImage, 2, shake);
        payoutPending = true;
        Tweens::ShakeScale(tweens, *bucketPunchImage, 2, shake).OnComplete([this] {
            // The level may have been left during the shake and the payout stored already; without
            // this check it would be paid twice.
            if (payoutPending)
                PayBucket();
        });
    } else {
        context.PlayEffect("alternativeWordSound");
    }
}

void Hints::PayBucket() {
    // The balance is read before StoreBucketPayout adds the reward, so the flight is given the old
    // balance and the amount to add.
    int c = context.db->getUserCoin(context.user_language);
    int k = std::stoi(context.Text("coin_kova"));
    CollectCoins(context, *bucketUnderCoinImage, *header.userCoinImage, *hintPanel,
                 *header.coinText, k, c, 0, CollectCoins::CANVAS_SCALE_FACTOR);
    StoreBucketPayout();
    CollectCoins::CollectCoinSound(context, 0, 0.8f);
}

void Hints::StoreBucketPayout() {
    LogoDb& db = *context.db;
    const std::string& language = context.user_language;
    payoutPending = false;
    db.updateUserCoin(std::stoi(context.Text("coin_kova")), language);
    int s = db.getUserBucket(language);
    // The stored words filled part of the bucket and this level's words the rest. With 15 stored,
    // 5 of this level's words are marked as paid; after the reset the count is 0 + 5 - 5 = 0, and
    // a sixth word makes it 1. The stored number must be read before the reset.
    tamamlatankelimesayisi += BUCKET_GOAL - s;
    db.resetUserBucket(language);
    ShowBucket(0);
}

void Hints::SettleBucketPayout() {
    if (!payoutPending)
        return;
    StoreBucketPayout();
    // No coins fly here, so the header has to be refreshed directly.
    header.ShowStoredCoins();
}

void Hints::HintBucketButtonClick() {
    if (play.LevelNumber() < 4)
        return;
    // These header buttons stay off while the panel is open; CloseKova turns them on again, so the
    // panel must be closed through it.
    for (View* button : {header.backButton, header.settingsButton, header.shopButton})
        button->button->enabled = false;
    int n = BucketCount();
    kovaWordText->text->text = std::to_string(n) + "/20 " + context.Text("words");
    progressIcImage->image->fillAmount = static_cast<float>(n) / BUCKET_GOAL;
    kovaBucketCircularImage->image->fillAmount = static_cast<float>(n) / BUCKET_GOAL;
    kovaBucketText->text->text = std::to_string(n);
    Show(kovaPanel, true);
    const std::vector<std::string>& found = play.Model().bulunan_kelimelerList;
    for (std::size_t i = 0; i < found.size(); ++i) {
        // The first two columns take 7 words each and the third takes the rest: index 6 is in the
        // first, 7 in the second, 14 in the third.
        View* column = i < 7 ? wordColumn1Panel : i < 14 ? wordColumn2Panel : wordColumn3Panel;
        View* entry = context.scene.Instantiate("alternativeEntry", *column);
        AlternativePanel.push_back(entry);
        if (View* text = entry->FindChild("text"); text && text->text)
            text->text->text = found[i];
        entry->scale = {1, 1};
    }
}

void Hints::CloseKova() {
    Show(kovaPanel, false);
    for (View* button : {header.backButton, header.settingsButton, header.shopButton})
        button->button->enabled = true;
    // The entries are made anew at each opening, so the old ones must go or the words would be
    // listed twice.
    for (View* entry : AlternativePanel)
        entry->Destroy();
    AlternativePanel.clear();
}

void Hints::controlbucket() {
    LogoDb& db = *context.db;
    const std::string& language = context.user_language;
    int b = db.getUserBucket(language);
    bucketcount = b;
    if (b >= BUCKET_GOAL) {
        // Full buckets are paid and the remainder kept: 45 stored words pay the reward twice and
        // leave 5 in the bucket.
        bucketcount = b % BUCKET_GOAL;
        int reward = std::stoi(context.Text("coin_kova"));
        db.updateUserCoin((b / BUCKET_GOAL) * reward, language);
        db.updateUserBucketforRemainder(language, bucketcount);
        header.ShowStoredCoins();
    }
    ShowBucket(bucketcount);
}
