/*
 * Provides the Dutch interface texts through a lookup by key and a view of the full list, both
 * backed by a single read-only table. The table is the only state and it is constant, so
 * concurrent reads of it need no lock. Some texts promise behaviour that is carried out elsewhere:
 * "dbKeepInfo" says the progress file is renamed with today's date and nothing is erased, and
 * "adVideoHint" says that closing early earns nothing. If that behaviour changes, these texts have
 * to change with it.
 */
#include "localization/Strings.h"

namespace {

// The unnamed namespace keeps this table private to the file, so each language can call its own
// table TABLE. Every entry is a key and a text in that order; both are strings, so the compiler
// would accept a swapped pair. In the panel texts a "\n" takes the place of the space between two
// words: "dbKeepInfo" joins "van " and "vandaag,\ner" into "van vandaag," with "er" starting the
// next line. The reward of 100 munten is written out in five texts, from "rateinfo" to
// "whatsappshareinfo", and has to be changed in each of them.
constexpr auto TABLE = MakeStringTable(std::to_array<StringEntry>({
    {"anasayfa", "STARTPAGINA"},
    {"app_name", "Zephyra"},
    {"cancel", "Annuleren"},
    {"coins", "Munten"},
    {"collect", "OPHALEN"},
    {"congs1", "Gefeliciteerd!"},
    {"contribution", ""},
    {"feedback", "Feedback"},
    {"great", "Geweldig"},
    {"hasbeenfound1", "Extra woord"},
    {"hasbeenfound2", "is reeds gevonden"},
    {"language", "TAAL"},
    {"level", "LEVEL"},
    {"music", "Muziek"},
    {"next", "VOLGENDE"},
    {"nice", "Mooi"},
    {"nocoins", "Niet voldoende munten!"},
    {"notification", "Melding"},
    {"notification_content", "Zin om nieuwe puzzels op te lossen?"},
    {"ok", "OK"},
    {"oyla", "Beoordeel ons"},
    {"perfect", "Perfect"},
    {"pickgift", "Kies je verrassingscadeau!"},
    {"ratebasla", "Beginnen"},
    {"ratebegendim", "Heel leuk spel"},
    {"ratebegenmedim", "Ik vond het niet leuk"},
    {"rategelistirilebilir", "Leerzaam spel"},
    {"rateinfo", "Heb je een paar seconden om een vraag te beantwoorden? \n Je krijgt 100 munten "
                 "cadeau!"},
    {"ratelater", "Later"},
    {"ratesoru", "Wat is je algemene indruk van Zephyra?"},
    {"ratetebrikler", "Bedankt voor je feedback! \n Hier zijn 100 munten voor jou. \n Wil je ons "
                      "ook een beoordeling geven in de store?"},
    {"ratetebriklerbegenmedim", "Bedankt voor je feedback! \n Hier zijn 100 munten voor jou."},
    {"retentionGift", "Hier zijn je 100 munten."},
    {"retentionTitle", "Welkom"},
    {"search", "Zoeken"},
    {"settings", "INSTELLINGEN"},
    {"share", "DELEN"},
    {"shop", "WINKEL"},
    {"shuffle", "Schudden"},
    {"sonboluminfo", "Gefeliciteerd, je hebt alle levels voltooid. Nieuwe levels komen met de "
                     "volgende update. Als je wilt, kun je het spel ook opnieuw beginnen."},
    {"sound", "Geluid"},
    {"start", "START"},
    {"surprisegift", "VERRASSINGSCADEAU"},
    {"tutorialbucket", "Woorden die geen antwoord zijn, vullen de emmer en leveren je munten op"},
    {"tutorialhint", "Hier zijn je hints. <color=#ec8bf5>ZOEKEN</color> onthult een letter van "
                     "een antwoord. <color=#ec8bf5>SCHUDDEN</color> legt de tegels (letters) "
                     "opnieuw neer"},
    {"tutorialsubject", "Het thema van de antwoorden staat hieronder. Alle woorden hebben ermee "
                        "te maken."},
    {"tutorialswipe", "Welkom bij Zephyra! Laten we beginnen door over het woord "
                      "<color=#ec8bf5>OOST</color> te vegen"},
    {"watch", "BEKIJKEN"},
    {"watch_video", "Bekijk een video, verdien munten"},
    {"whatsappshareinfo", "Vind je de app leuk? Deel hem en krijg 100 munten!"},
    {"wonderful", "Prachtig"},
    {"wordBucket", "WOORDENEMMER"},
    {"words", "Woord"},
    {"wordsinfo", "Woorden die geen antwoord zijn, vullen de emmerbalk"},
    {"yenidenbasla", "OPNIEUW BEGINNEN"},
    {"adHouseLabel", "Van Zephyra"},
    {"adDailyTitle", "Dagelijkse puzzel"},
    {"adDailyBody",
     "Vanaf level 7 wacht er elke\ndag een nieuwe puzzel op je.\nJe vindt hem op de startpagina."},
    {"adLanguageTitle", "Een andere taal"},
    {"adLanguageBody",
     "Negen talen, elk met eigen\nlevels en munten. Wissel\nvan taal in de instellingen."},
    {"adMapTitle", "De levelkaart"},
    {"adMapBody",
     "Reis door 32 steden en speel\nelk opgelost level opnieuw.\nDe levelknop opent de kaart."},
    {"adClose", "Sluiten"},
    {"adVideoTitle", "Video met beloning"},
    {"adVideoBody", "Wacht tot het aftellen klaar\nis om je munten te verdienen."},
    {"adVideoHint", "Wie nu sluit, krijgt niets."},
    {"adPopupTitle", "Even pauze"},
    {"adPopupBody", "Speel verder of bekijk\neen korte video."},
    {"adPopupContinue", "Verder"},
    {"adPopupWatch", "Video bekijken"},
    {"dbTitle", "Voortgang niet te openen"},
    {"dbDamaged", "Het voortgangsbestand is beschadigd:"},
    {"dbForeign", "Dit bestand is niet van Zephyra:"},
    {"dbIncomplete", "In dit bestand ontbreekt een deel\nvan de voortgang:"},
    {"dbCannotCreate", "Het voortgangsbestand kan niet\nworden aangemaakt:"},
    {"dbKeepInfo", "Zephyra heeft het niet gewijzigd. Zet het\nopzij (hernoemd met de datum van "
                   "vandaag,\ner wordt niets gewist) en begin opnieuw,\nof stop."},
    {"dbRetryInfo", "Maak ruimte vrij of maak de map\nbeschrijfbaar en probeer het opnieuw."},
    {"dbKeepFailed",
     "Het bestand kon niet worden hernoemd.\nControleer of de map beschrijfbaar is."},
    {"dbKeepAside", "Opzijzetten en opnieuw beginnen"},
    {"dbRetry", "Opnieuw proberen"},
    {"dbQuit", "Stoppen"},
    {"saveDiskFull", "Opslaan lukt niet: schijf vol"},
    {"saveReadOnly", "Opslaan lukt niet: alleen-lezen"},
    {"saveFailed", "Voortgang kan niet worden opgeslagen"},
    {"saveWorksAgain", "Voortgang wordt weer opgeslagen"},
    {"resTitle", "Een spelbestand is beschadigd"},
    {"resLevelList", "De levellijst is onbruikbaar:"},
    {"resInfo",
     "Je voortgang is niet gewijzigd.\nInstalleer Zephyra opnieuw om\nhet bestand te herstellen."},
    // End-of-level recap: the title over the extra words found in the level.
    {"recapExtraWords", "Extra woorden"},
    // Display options: the second page of the settings panel.
    {"displayOptions", "WEERGAVE"},
    {"reducedMotion", "Minder beweging"},
    {"colourBlindPalette", "Kleurenblind palet"},
    {"textSize", "Tekstgrootte"},
    {"textSizeNormal", "Normaal"},
    {"textSizeLarge", "Groot"},
    {"textSizeLargest", "Extra groot"},
    {"displayNotSaved", "Weergave-opties niet opgeslagen"},
}));

} // namespace

// Resolves one key against the Dutch texts by way of FindString. The key is taken as a
// string_view, so a literal or a std::string can be passed without building a new string.
std::optional<std::string_view> StringsNL::getString(std::string_view key) {
    // Only the Dutch table is given to the search, so a key missing from it is not looked for in
    // another language at this point.
    return FindString(TABLE, key);
}

// Returns the complete set of Dutch pairs, which makes it possible to compare its keys with those
// of another language. Such a comparison does find differences: "recapExtraWords" is here and in
// the French table, but not in the Spanish one.
std::span<const StringEntry> StringsNL::Entries() {
    // The element type is const, which matches the constexpr table; a span of non-const entries
    // could not be formed from it.
    return TABLE;
}
