/*
 * Holds the German texts and answers lookups in them. The rows are sorted while compiling, so a
 * lookup at run time is a binary search over constant data with nothing to set up first. A key
 * without a row here gives nothing, which Localizable takes as the sign to ask the Turkish table.
 * Both methods hand out views into the one table, and these stay valid for the whole run.
 */
#include "localization/Strings.h"

namespace {

// Rows may be added anywhere, as sorting fixes the order and to_array counts them. Neighbouring
// literals join with nothing between them, so a split text must carry its own space or \n at the
// seam. In "\numbenannt" the escape is only \n and the word is "umbenannt". Texts that address the
// player use the informal "du". The tutorialhint row names SUCHEN and MISCHEN, the words of the
// search and shuffle rows, so a change to one needs the other. The color tags are kept as plain
// characters; nothing here interprets them.
constexpr auto TABLE = MakeStringTable(std::to_array<StringEntry>({
    {"anasayfa", "STARTSEITE"},
    {"app_name", "Zephyra"},
    {"cancel", "Abbrechen"},
    {"coins", "Coins"},
    {"collect", "EINSAMMELN"},
    {"congs1", "Herzlichen Glückwunsch!"},
    {"contribution", ""},
    {"feedback", "Feedback"},
    {"great", "Toll"},
    {"hasbeenfound1", "Das extra Wort"},
    {"hasbeenfound2", "wurde schon gefunden"},
    {"language", "SPRACHE"},
    {"level", "LEVEL"},
    {"music", "Musik"},
    {"next", "WEITER"},
    {"nice", "Schön"},
    {"nocoins", "Ungenügende Coins!"},
    {"notification", "Benachrichtigung"},
    {"notification_content", "Wie wäre es mit ein paar neuen Rätseln?"},
    {"ok", "Ok"},
    {"oyla", "Bewerte uns"},
    {"perfect", "Perfekt"},
    {"pickgift", "Wähle dein Überraschungsgeschenk!"},
    {"ratebasla", "Los geht’s"},
    {"ratebegendim", "Sehr cooles Spiel"},
    {"ratebegenmedim", "Hat mir nicht gefallen"},
    {"rategelistirilebilir", "Lehrreiches Spiel"},
    {"rateinfo", "Hast du ein paar Sekunden Zeit, um eine Frage zu beantworten? \n Du bekommst "
                 "100 Coins geschenkt!"},
    {"ratelater", "Später"},
    {"ratesoru", "Wie ist dein Gesamteindruck von Zephyra?"},
    {"ratetebrikler", "Danke für dein Feedback! \n Hier sind 100 Coins für dich. \n Würdest du "
                      "uns auch im Store bewerten?"},
    {"ratetebriklerbegenmedim", "Danke für dein Feedback! \n Hier sind 100 Coins für dich."},
    {"retentionGift", "Hier sind deine 100 Coins."},
    {"retentionTitle", "Willkommen"},
    {"search", "Suchen"},
    {"settings", "EINSTELLUNGEN"},
    {"share", "TEILEN"},
    {"shop", "SHOP"},
    {"shuffle", "Mischen"},
    {"sonboluminfo", "Glückwunsch, du hast alle Level erfolgreich abgeschlossen. Neue Level gibt "
                     "es mit dem nächsten Update. Wenn du möchtest, kannst du das Spiel auch neu "
                     "starten."},
    {"sound", "Ton"},
    {"start", "START"},
    {"surprisegift", "ÜBERRASCHUNGSGESCHENK"},
    {"tutorialbucket",
     "Wörter, die keine Lösung sind, füllen den Eimer, und du kannst Coins verdienen"},
    {"tutorialhint", "Hier sind deine Hilfen. <color=#ec8bf5>SUCHEN</color> deckt einen "
                     "Buchstaben einer Lösung auf. <color=#ec8bf5>MISCHEN</color> ordnet die "
                     "Steine (Buchstaben) neu an"},
    {"tutorialsubject", "Das Thema der Lösungen steht unten. Alle Wörter haben damit zu tun."},
    {"tutorialswipe",
     "Willkommen bei Zephyra! Wische zuerst über das Wort <color=#ec8bf5>MEER</color>"},
    {"watch", "ANSEHEN"},
    {"watch_video", "Video ansehen, Coins verdienen"},
    {"whatsappshareinfo", "Wenn dir die App gefällt, teile sie und erhalte 100 Coins!"},
    {"wonderful", "Wunderbar"},
    {"wordBucket", "WORTEIMER"},
    {"words", "Wort"},
    {"wordsinfo", "Wörter, die keine Lösung sind, füllen die Eimerleiste"},
    {"yenidenbasla", "NEU STARTEN"},
    {"adHouseLabel", "Von Zephyra"},
    {"adDailyTitle", "Tägliches Rätsel"},
    {"adDailyBody",
     "Ab Level 7 wartet jeden Tag\nein neues Rätsel auf dich –\nzu finden auf der Startseite."},
    {"adLanguageTitle", "Eine andere Sprache"},
    {"adLanguageBody",
     "Neun Sprachen, jede mit\neigenen Levels und Coins.\nWechsle in den Einstellungen."},
    {"adMapTitle", "Die Levelkarte"},
    {"adMapBody", "Reise durch 32 Städte und\nspiele jedes gelöste Level\nnoch einmal. Die Karte "
                  "öffnet\nsich über den Level-Knopf."},
    {"adClose", "Schließen"},
    {"adVideoTitle", "Belohnungsvideo"},
    {"adVideoBody", "Bleib bis zum Ende des\nCountdowns, dann gibt es\ndeine Coins."},
    {"adVideoHint", "Wer jetzt schließt, erhält nichts."},
    {"adPopupTitle", "Kleine Pause"},
    {"adPopupBody", "Spiel weiter oder sieh dir\nein kurzes Video an."},
    {"adPopupContinue", "Weiter"},
    {"adPopupWatch", "Video ansehen"},
    {"dbTitle", "Spielstand nicht lesbar"},
    {"dbDamaged", "Die Spielstanddatei ist beschädigt:"},
    {"dbForeign", "Diese Datei stammt nicht von Zephyra:"},
    {"dbIncomplete", "In dieser Datei fehlt ein Teil\ndes Spielstands:"},
    {"dbCannotCreate", "Die Spielstanddatei kann nicht\nangelegt werden:"},
    {"dbKeepInfo",
     "Zephyra hat sie nicht verändert. Leg sie\nbeiseite (sie wird mit dem heutigen "
     "Datum\numbenannt, nichts wird gelöscht) und fang\nneu an, oder beende das Spiel."},
    {"dbRetryInfo", "Schaffe Platz oder mach den Ordner\nbeschreibbar und versuch es erneut."},
    {"dbKeepFailed", "Die Datei ließ sich nicht umbenennen.\nIst ihr Ordner beschreibbar?"},
    {"dbKeepAside", "Beiseitelegen und neu anfangen"},
    {"dbRetry", "Erneut versuchen"},
    {"dbQuit", "Beenden"},
    {"saveDiskFull", "Speichern nicht möglich: Datenträger voll"},
    {"saveReadOnly", "Speichern nicht möglich: schreibgeschützt"},
    {"saveFailed", "Spielstand kann nicht gespeichert werden"},
    {"saveWorksAgain", "Spielstand wird wieder gespeichert"},
    {"resTitle", "Eine Spieldatei ist beschädigt"},
    {"resLevelList", "Die Levelliste ist nicht verwendbar:"},
    {"resInfo",
     "Dein Spielstand bleibt unverändert.\nEine Neuinstallation von Zephyra\nrepariert die Datei."},
    // End-of-level recap: the title over the extra words found in the level.
    {"recapExtraWords", "Extrawörter"},
    // Display options: the second page of the settings panel.
    {"displayOptions", "ANZEIGE"},
    {"reducedMotion", "Bewegung reduzieren"},
    {"colourBlindPalette", "Palette für Farbenblinde"},
    {"textSize", "Textgröße"},
    {"textSizeNormal", "Normal"},
    {"textSizeLarge", "Groß"},
    {"textSizeLargest", "Sehr groß"},
    {"displayNotSaved", "Anzeigeoptionen nicht gespeichert"},
}));

} // namespace

// The search stops at the first key not less than the one asked for and then compares the two. The
// key "dailypuzzle", which the English table has, stops here at "dbCannotCreate", differs, and so
// gives nothing; "new" stops at "next" in the same way. Sizes of the returned views count UTF-8
// bytes, not letters: "Schön" has five letters but six bytes.
std::optional<std::string_view> StringsDE::getString(std::string_view key) {
    return FindString(TABLE, key);
}

// Gives a view of the table without copying a row. The order is that of the sorted keys, not of
// the list above: "adClose" comes first and "yenidenbasla" last, although "anasayfa" is written at
// the top. Callers must not take a row's position as fixed, since a new key shifts those after it.
std::span<const StringEntry> StringsDE::Entries() {
    return TABLE;
}
