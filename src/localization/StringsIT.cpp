/*
 * Stores the Italian interface texts as key and text pairs fixed at compile time, and answers both
 * single lookups and requests for the full list from that one table. A few texts depend on each
 * other and have to be edited as a set. "hasbeenfound1" and "hasbeenfound2" are two parts of one
 * sentence, "Già stata trovata" and "come parola extra". "tutorialhint" names the CERCA and
 * MESCOLA actions, whose labels are the texts of "search" and "shuffle". "ratetebrikler" begins
 * with the complete text of "ratetebriklerbegenmedim" and then adds the question about a store
 * rating.
 */
#include "localization/Strings.h"

namespace {

// The credit line of "contribution" comes from the product settings.
constexpr auto TABLE = MakeStringTable(std::to_array<StringEntry>({
    {"anasayfa", "PAGINA INIZIALE"},
    {"app_name", "Zephyra"},
    {"cancel", "Annulla"},
    {"coins", "Monete"},
    {"collect", "RACCOGLI"},
    {"congs1", "Congratulazioni!"},
    {"contribution", "{italian_credit}"},
    {"feedback", "Feedback"},
    {"great", "Ottimo"},
    {"hasbeenfound1", "Già stata trovata"},
    {"hasbeenfound2", "come parola extra"},
    {"language", "LINGUA"},
    {"level", "LIVELLO"},
    {"music", "Musica"},
    {"next", "AVANTI"},
    {"nice", "Bene"},
    {"nocoins", "Monete d'oro insufficienti!"},
    {"notification", "Notifica"},
    {"notification_content", "Che ne dici di risolvere nuovi puzzle?"},
    {"ok", "OK"},
    {"oyla", "Valutaci"},
    {"perfect", "Perfetto"},
    {"pickgift", "Scegli il tuo regalo a sorpresa!"},
    {"ratebasla", "Inizia"},
    {"ratebegendim", "Gioco fantastico"},
    {"ratebegenmedim", "Non mi è piaciuto"},
    {"rategelistirilebilir", "Gioco educativo"},
    {"rateinfo", "Hai qualche secondo per rispondere a una domanda? \n Riceverai 100 monete in "
                 "regalo!"},
    {"ratelater", "Più tardi"},
    {"ratesoru", "Qual è la tua impressione generale su Zephyra?"},
    {"ratetebrikler", "Grazie per il tuo feedback! \n Ecco 100 monete per te. \n Ci lasceresti "
                      "anche una valutazione nello store?"},
    {"ratetebriklerbegenmedim", "Grazie per il tuo feedback! \n Ecco 100 monete per te."},
    {"retentionGift", "Ecco le tue 100 monete."},
    {"retentionTitle", "Benvenuto"},
    {"search", "Cerca"},
    {"settings", "IMPOSTAZIONI"},
    {"share", "CONDIVIDI"},
    {"shop", "NEGOZIO"},
    {"shuffle", "Mescola"},
    {"sonboluminfo", "Congratulazioni, hai completato tutti i livelli. Nuovi livelli arriveranno "
                     "con il prossimo aggiornamento. Se vuoi, puoi anche ricominciare il gioco."},
    {"sound", "Suono"},
    {"start", "INIZIA"},
    {"surprisegift", "REGALO A SORPRESA"},
    {"tutorialbucket", "Le parole che non sono risposte riempiono il secchio e ti fanno "
                       "guadagnare monete"},
    {"tutorialhint", "Ecco i tuoi aiuti. <color=#ec8bf5>CERCA</color> rivela una lettera di una "
                     "risposta. <color=#ec8bf5>MESCOLA</color> riordina le tessere (lettere)"},
    {"tutorialsubject", "Il tema delle risposte è indicato qui sotto. Tutte le parole sono "
                        "legate a questo tema."},
    {"tutorialswipe", "Benvenuto in Zephyra! Inizia facendo scorrere il dito sulla parola "
                      "<color=#ec8bf5>BIANCO</color>"},
    {"watch", "GUARDA"},
    {"watch_video", "Guarda un video, guadagna monete"},
    {"whatsappshareinfo", "Se ti piace l'app, condividila e ricevi 100 monete!"},
    {"wonderful", "Meraviglioso"},
    {"wordBucket", "SECCHIO DI PAROLE"},
    {"words", "Parola"},
    {"wordsinfo", "Le parole che non sono risposte riempiono la barra del secchio"},
    {"yenidenbasla", "RICOMINCIA"},
    {"adHouseLabel", "Da Zephyra"},
    {"adDailyTitle", "Puzzle del giorno"},
    {"adDailyBody",
     "Dal livello 7, ogni giorno\nti aspetta un nuovo puzzle.\nLo trovi nella pagina iniziale."},
    {"adLanguageTitle", "Un'altra lingua"},
    {"adLanguageBody",
     "Nove lingue, ognuna con i\nsuoi livelli e le sue monete.\nCambiala nelle impostazioni."},
    {"adMapTitle", "La mappa dei livelli"},
    {"adMapBody", "Viaggia fra 32 città e rigioca\nogni livello già risolto.\nIl pulsante dei "
                  "livelli\napre la mappa."},
    {"adClose", "Chiudi"},
    {"adVideoTitle", "Video con premio"},
    {"adVideoBody", "Aspetta la fine del conto\nalla rovescia per ricevere\nle tue monete."},
    {"adVideoHint", "Se chiudi ora, non ricevi nulla."},
    {"adPopupTitle", "Fai una pausa"},
    {"adPopupBody", "Continua la partita o\nguarda un breve video."},
    {"adPopupContinue", "Continua"},
    {"adPopupWatch", "Guarda il video"},
    {"dbTitle", "Progressi non leggibili"},
    {"dbDamaged", "Il file dei progressi è danneggiato:"},
    {"dbForeign", "Questo file non è stato scritto\nda Zephyra:"},
    {"dbIncomplete", "In questo file manca una parte\ndei progressi:"},
    {"dbCannotCreate", "Impossibile creare il file\ndei progressi:"},
    {"dbKeepInfo", "Zephyra non l'ha modificato. Mettilo da\nparte (viene rinominato con la data "
                   "di\noggi, nulla viene eliminato) e ricomincia\nda capo, oppure esci."},
    {"dbRetryInfo", "Libera spazio o rendi scrivibile la\ncartella, poi riprova."},
    {"dbKeepFailed", "Impossibile rinominare il file.\nControlla i permessi della sua cartella."},
    {"dbKeepAside", "Metti da parte e ricomincia"},
    {"dbRetry", "Riprova"},
    {"dbQuit", "Esci"},
    {"saveDiskFull", "Impossibile salvare: disco pieno"},
    {"saveReadOnly", "Impossibile salvare: sola lettura"},
    {"saveFailed", "Impossibile salvare i progressi"},
    {"saveWorksAgain", "I progressi vengono di nuovo salvati"},
    {"resTitle", "Un file del gioco è danneggiato"},
    {"resLevelList", "L'elenco dei livelli non è utilizzabile:"},
    {"resInfo",
     "I tuoi progressi non sono cambiati.\nReinstalla Zephyra per ripristinare\nil file."},
    // End-of-level recap: the title over the extra words found in the level.
    {"recapExtraWords", "Parole extra"},
    // Display options: the second page of the settings panel.
    {"displayOptions", "SCHERMO"},
    {"reducedMotion", "Riduci il movimento"},
    {"colourBlindPalette", "Colori per daltonici"},
    {"textSize", "Dimensione del testo"},
    {"textSizeNormal", "Normale"},
    {"textSizeLarge", "Grande"},
    {"textSizeLargest", "Molto grande"},
    {"displayNotSaved", "Impossibile salvare le opzioni"},
}));

} // namespace

// Looks the key up in the Italian table through FindString and returns what that call yields,
// without choosing a replacement text itself. A caller that wants a fallback, such as another
// language or the key itself, has to act on an optional without a value. Reading the value of such
// an optional without a test is undefined with operator* and throws with value().
std::optional<std::string_view> StringsIT::getString(std::string_view key) {
    // The text comes back as stored, with its markup and line breaks. In "tutorialswipe" the
    // <color=#ec8bf5> tag around BIANCO is still part of the string, and "adMapBody" still
    // contains its three "\n" breaks, so code that shows or measures a text has to deal with both.
    return FindString(TABLE, key);
}

// Lists the pairs of the same table that getString uses, so a text added there reaches both
// methods with no second list to maintain. The list as written is grouped by subject and is not
// alphabetical: "adHouseLabel" comes after "yenidenbasla". Do not count on alphabetical order when
// walking the result on the strength of this list.
std::span<const StringEntry> StringsIT::Entries() {
    // Returning a span of a local array would leave it dangling. Here it is sound because TABLE
    // lives at namespace scope until the program ends.
    return TABLE;
}
