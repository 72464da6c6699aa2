/*
 * Supplies the Japanese interface texts from a table the compiler builds, either one at a time by
 * key or all together. Long texts are split over several literals that are joined without a gap,
 * which suits Japanese, as it puts no spaces between words: in "tutorialhint", "表示" and "されます"
 * become "表示されます". Many panel texts carry "\n" at chosen places, so after rewording one the breaks
 * have to be placed again. A space added at a join would show up in the middle of a sentence.
 */
#include "localization/Strings.h"

namespace {

// "notification_content" is deliberately empty.
constexpr auto TABLE = MakeStringTable(std::to_array<StringEntry>({
    {"anasayfa", "ホーム"},
    {"app_name", "Zephyra"},
    {"cancel", "キャンセル"},
    {"coins", "コイン"},
    {"collect", "受け取る"},
    {"congs1", "おめでとうございます！"},
    {"contribution", ""},
    {"feedback", "フィードバック"},
    {"great", "すごい"},
    {"hasbeenfound1", "追加ワード"},
    {"hasbeenfound2", "は既に見つかっています"},
    {"language", "言語"},
    {"level", "レベル"},
    {"music", "音楽"},
    {"next", "次へ"},
    {"nice", "いいね"},
    {"nocoins", "コインが足りません！"},
    {"notification", "通知"},
    {"notification_content", ""},
    {"ok", "OK"},
    {"oyla", "評価する"},
    {"perfect", "パーフェクト"},
    {"pickgift", "サプライズギフトを選んでください！"},
    {"ratebasla", "はじめる"},
    {"ratebegendim", "とても楽しいゲーム"},
    {"ratebegenmedim", "気に入らなかった"},
    {"rategelistirilebilir", "勉強になるゲーム"},
    {"rateinfo", "数秒で終わる質問にお答えいただけますか？ \n 100コインをプレゼントします！"},
    {"ratelater", "あとで"},
    {"ratesoru", "Zephyraの全体的な印象はいかがですか？"},
    {"ratetebrikler", "ご意見ありがとうございます！ \n 100コインをプレゼントします。 \n "
                      "ストアでの評価もお願いできますか？"},
    {"ratetebriklerbegenmedim", "ご意見ありがとうございます！ \n 100コインをプレゼントします。"},
    {"retentionGift", "100コインをどうぞ。"},
    {"retentionTitle", "ようこそ"},
    {"search", "検索"},
    {"settings", "設定"},
    {"share", "シェア"},
    {"shop", "ショップ"},
    {"shuffle", "シャッフル"},
    {"sonboluminfo", "おめでとうございます！すべてのレベルをクリアしました。次のアップデートで"
                     "新しいレベルが追加されます。ゲームを最初からやり直すこともできます。"},
    {"sound", "効果音"},
    {"start", "スタート"},
    {"surprisegift", "サプライズギフト"},
    {"tutorialbucket", "答え以外の言葉でバケツがいっぱいになると、コインがもらえます"},
    {"tutorialhint", "ヒントはこちらです。<color=#ec8bf5>検索</color>で答えの文字が1つ表示"
                     "されます。<color=#ec8bf5>シャッフル</color>でタイル（文字）が並び替わります"},
    {"tutorialsubject", "答えのテーマが下に表示されます。すべての言葉がテーマに関係しています。"},
    {"tutorialswipe", "Zephyraへようこそ！まずは<color=#ec8bf5>ぴーなっつ</color>という言葉を"
                      "スワイプしてみましょう"},
    {"watch", "見る"},
    {"watch_video", "動画を見てコインを獲得"},
    {"whatsappshareinfo", "アプリが気に入ったらシェアして100コインをゲット！"},
    {"wonderful", "素晴らしい"},
    {"wordBucket", "ワードバケツ"},
    {"words", "ワード"},
    {"wordsinfo", "答え以外の言葉でバケツのバーがたまります"},
    {"yenidenbasla", "やり直す"},
    {"adHouseLabel", "Zephyraより"},
    {"adDailyTitle", "デイリーパズル"},
    {"adDailyBody", "レベル7からは毎日\n新しいパズルが待っています。\nホーム画面からどうぞ。"},
    {"adLanguageTitle", "ほかの言語で遊ぼう"},
    {"adLanguageBody", "9つの言語それぞれに\nレベルとコインがあります。\n設定で切り替えできます。"},
    {"adMapTitle", "レベルマップ"},
    {"adMapBody",
     "32の都市をめぐり、\nクリアしたレベルを\nもう一度遊べます。\nレベルボタンから開けます。"},
    {"adClose", "閉じる"},
    {"adVideoTitle", "リワード動画"},
    {"adVideoBody", "カウントダウンが終わるまで\n待つとコインがもらえます。"},
    {"adVideoHint", "いま閉じると何ももらえません。"},
    {"adPopupTitle", "ひと休み"},
    {"adPopupBody", "ゲームを続けるか、\n短い動画を見てください。"},
    {"adPopupContinue", "続ける"},
    {"adPopupWatch", "動画を見る"},
    {"dbTitle", "進行状況を開けません"},
    {"dbDamaged", "進行状況のファイルが\n壊れています："},
    {"dbForeign", "このファイルはZephyraの\nものではありません："},
    {"dbIncomplete", "このファイルには進行状況の\n一部がありません："},
    {"dbCannotCreate", "進行状況のファイルを\n作成できません："},
    {"dbKeepInfo", "ファイルは変更されていません。\n今日の日付を付けた名前で保管し\n（何も削除され"
                   "ません）、最初から\n始めるか、終了してください。"},
    {"dbRetryInfo",
     "空き容量を増やすか、フォルダーを\n書き込み可能にしてから、\nもう一度お試しください。"},
    {"dbKeepFailed", "ファイル名を変更できませんでした。\nフォルダーの権限を確認してください。"},
    {"dbKeepAside", "別名で保管して最初から始める"},
    {"dbRetry", "もう一度試す"},
    {"dbQuit", "終了"},
    {"saveDiskFull", "保存できません：ディスクがいっぱいです"},
    {"saveReadOnly", "保存できません：読み取り専用です"},
    {"saveFailed", "進行状況を保存できません"},
    {"saveWorksAgain", "保存できるようになりました"},
    {"resTitle", "ゲームのファイルが壊れています"},
    {"resLevelList", "レベル一覧を使用できません："},
    {"resInfo",
     "進行状況は変更されていません。\nZephyraを再インストールすると\nファイルが修復されます。"},
    // End-of-level recap: the title over the extra words found in the level.
    {"recapExtraWords", "追加ワード"},
    // Display options: the second page of the settings panel.
    {"displayOptions", "表示"},
    {"reducedMotion", "動きを減らす"},
    {"colourBlindPalette", "色覚サポート"},
    {"textSize", "文字サイズ"},
    {"textSizeNormal", "標準"},
    {"textSizeLarge", "大"},
    {"textSizeLargest", "特大"},
    {"displayNotSaved", "表示設定を保存できません"},
}));

} // namespace

// Delegates the search to FindString with the Japanese table, so the lookup rules are shared with
// the other languages and only the data differs. Check the optional before reading it.
std::optional<std::string_view> StringsJA::getString(std::string_view key) {
    // Do not cut or measure the view by char count. In UTF-8, "言語" is two characters but six
    // units, so cutting it after four would split the second character.
    return FindString(TABLE, key);
}

// Hands out the Japanese pairs as a whole, for instance to gather the characters the texts use,
// without a lookup for each key.
std::span<const StringEntry> StringsJA::Entries() {
    // No allocation or copy takes place: the span is built from TABLE's address and size, so
    // calling this repeatedly costs next to nothing.
    return TABLE;
}
