/*
 * Holds the English texts, looked up by key in a table that is sorted and checked while compiling.
 * The table is private to this file, so the other languages can use the same name for theirs, and
 * it is reached only through the two methods at the end. Neither method changes anything, so they
 * can be called in whatever order and from several threads at once. English gets no special role:
 * a key missing here falls back to Turkish like one missing elsewhere.
 */
#include "localization/Strings.h"

namespace {

// Keys are shared between languages and must be spelt alike in each table, since a misspelt one
// compiles but sends its text to the Turkish fallback; only the text side is translated. Numbers
// are written out in the texts: the 100 coins appear in rateinfo, ratetebrikler,
// ratetebriklerbegenmedim, retentionGift and whatsappshareinfo, level 7 in adDailyBody, 32 cities
// in adMapBody and nine languages in adLanguageBody. Nothing fills these in, so a change to such a
// figure means editing the rows in each language. Line breaks are fixed by \n, so a longer wording
// may need them moved.
constexpr auto TABLE = MakeStringTable(std::to_array<StringEntry>({
    {"anasayfa", "HOMEPAGE"},
    {"app_name", "Zephyra"},
    {"cancel", "Cancel"},
    {"coins", "Coin"},
    {"collect", "COLLECT"},
    {"congs1", "Congratulations!"},
    {"contribution", ""},
    {"feedback", "Feedback"},
    {"great", "Great"},
    {"hasbeenfound1", "Extra word"},
    {"hasbeenfound2", "has already been found"},
    {"language", "LANGUAGE"},
    {"level", "LEVEL"},
    {"music", "Music"},
    {"next", "NEXT"},
    {"nice", "Nice"},
    {"nocoins", "Insufficient coins!"},
    {"notification", "Notification"},
    {"notification_content", "How about solving new puzzles?"},
    {"ok", "Ok"},
    {"oyla", "Rate us"},
    {"perfect", "Perfect"},
    {"pickgift", "Pick your surprise gift!"},
    {"ratebasla", "Start"},
    {"ratebegendim", "Very cool game"},
    {"ratebegenmedim", "I didn’t like it"},
    {"rategelistirilebilir", "Educational game"},
    {"rateinfo",
     "Would you take a few seconds to answer a question? \n You will get 100 coins as a gift!"},
    {"ratelater", "Later"},
    {"ratesoru", "How is your general impression about Zephyra?"},
    {"ratetebrikler", "Thanks for your feedback! \n Here are 100 coins for you. \n Would you "
                      "please also rate us in the store?"},
    {"ratetebriklerbegenmedim", "Thanks for your feedback! \n Here are 100 coins for you."},
    {"retentionGift", "Here is your 100 coins."},
    {"retentionTitle", "Welcome"},
    {"search", "Search"},
    {"settings", "SETTINGS"},
    {"share", "SHARE"},
    {"shop", "SHOP"},
    {"shuffle", "Shuffle"},
    {"sonboluminfo", "Congratulations, you have completed all levels successfully. New levels "
                     "will be available on next update. If you wish you can also restart the "
                     "game."},
    {"sound", "Sound"},
    {"start", "START"},
    {"surprisegift", "SURPRISE GIFT"},
    {"tutorialbucket", "Words other than answer fill the bucket and you can earn coins"},
    {"tutorialhint", "Here are the hints for you. <color=#ec8bf5>SEARCH</color> will reveal the "
                     "letter of an answer. <color=#ec8bf5>SHUFFLE</color> will arrange the "
                     "tiles(letters)"},
    {"tutorialsubject",
     "The theme of the answers will be shown below. All the words are related with it."},
    {"tutorialswipe",
     "Welcome to Zephyra! Let’s start by swiping the word <color=#ec8bf5>OCEAN</color>"},
    {"watch", "WATCH"},
    {"watch_video", "Watch video, Earn coins"},
    {"whatsappshareinfo", "If you like the app, share and get 100 coins!"},
    {"wonderful", "Wonderful"},
    {"wordBucket", "WORD BUCKET"},
    {"words", "Word"},
    {"wordsinfo", "Words other than answer fill the bucket bar"},
    {"yenidenbasla", "RESTART"},
    {"dailypuzzle", "DAILY PUZZLE"},
    {"new", "NEW"},
    {"adHouseLabel", "From Zephyra"},
    {"adDailyTitle", "Daily puzzle"},
    {"adDailyBody",
     "From level 7, a new puzzle\nwaits for you every day.\nFind it on the home page."},
    {"adLanguageTitle", "Play another language"},
    {"adLanguageBody",
     "Nine languages, each with\nits own levels and coins.\nSwitch in the settings."},
    {"adMapTitle", "The level map"},
    {"adMapBody", "Travel through 32 cities\nand replay any level you\nhave solved. Open the "
                  "map\nwith the levels button."},
    {"adClose", "Close"},
    {"adVideoTitle", "Rewarded video"},
    {"adVideoBody", "Stay until the countdown\nends to earn your coins."},
    {"adVideoHint", "Closing it now earns nothing."},
    {"adPopupTitle", "Take a break"},
    {"adPopupBody", "Carry on with your game,\nor watch a short video."},
    {"adPopupContinue", "Continue"},
    {"adPopupWatch", "Watch video"},
    {"dbTitle", "Your progress cannot be opened"},
    {"dbDamaged", "The game's progress file is damaged:"},
    {"dbForeign", "This file was not written by Zephyra:"},
    {"dbIncomplete", "Part of the progress is missing\nfrom this file:"},
    {"dbCannotCreate", "The progress file cannot be created:"},
    {"dbKeepInfo", "Zephyra has not changed it. Keep it aside\n(renamed with today's date, nothing "
                   "is\ndeleted) and start afresh, or quit."},
    {"dbRetryInfo", "Free some space or make the folder\nwritable, then try again."},
    {"dbKeepFailed", "The file could not be renamed.\nCheck that its folder is writable."},
    {"dbKeepAside", "Keep it aside and start afresh"},
    {"dbRetry", "Try again"},
    {"dbQuit", "Quit"},
    {"saveDiskFull", "Progress cannot be saved: disk full"},
    {"saveReadOnly", "Progress cannot be saved: read-only"},
    {"saveFailed", "Progress cannot be saved"},
    {"saveWorksAgain", "Progress is being saved again"},
    {"resTitle", "A game file is damaged"},
    {"resLevelList", "The level list cannot be used:"},
    {"resInfo", "Your progress has not been changed.\nReinstalling Zephyra repairs the file."},
    // End-of-level recap: the title over the extra words found in the level.
    {"recapExtraWords", "Extra words"},
    // Display options: the second page of the settings panel.
    {"displayOptions", "DISPLAY"},
    {"reducedMotion", "Reduce motion"},
    {"colourBlindPalette", "Colour-blind palette"},
    {"textSize", "Text size"},
    {"textSizeNormal", "Normal"},
    {"textSizeLarge", "Large"},
    {"textSizeLargest", "Largest"},
    {"displayNotSaved", "Display options cannot be saved"},
}));

} // namespace

// The key must match in full and in case. "word" stops at "wordBucket" and gives nothing, though
// it begins that key; "Music" stops at "adClose", because capitals sort before small letters, and
// gives nothing either. "music" finds its row and returns "Music". The view points at the literal
// itself, so a caller may keep it without copying.
std::optional<std::string_view> StringsEN::getString(std::string_view key) {
    return FindString(TABLE, key);
}

// Lists the sorted rows, so two languages can be compared by walking both lists side by side.
// Equal positions need not hold equal keys: "dailypuzzle" and "new" have rows here but none in the
// German table, which shifts the keys after them.
std::span<const StringEntry> StringsEN::Entries() {
    return TABLE;
}
