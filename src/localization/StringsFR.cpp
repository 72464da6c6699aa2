/*
 * Keeps the French interface texts in one constant table and serves them by key or as a complete
 * list. Beside the general texts it covers the game's own ad panels, the messages about progress
 * and damaged game files, the recap title and the display options. Several ad texts state facts
 * about the game in words: the daily puzzle from level 7, nine languages, 32 cities. These are
 * fixed text, so a change to such a fact in the game has to be repeated here by hand.
 */
#include "localization/Strings.h"

namespace {

// std::to_array takes the array size from the list, so a text can be added without updating a
// count. Adjacent literals are joined with nothing between them, so the space must stay inside one
// of the pieces: in "rateinfo", "Vous " and "recevrez" give "Vous recevrez", and without that
// trailing space the words would run together. In "tutorialhint" the coloured words CHERCHER and
// MÉLANGER repeat the texts of "search" and "shuffle" in capitals, so change a label and its hint
// together and keep each color tag closed.
constexpr auto TABLE = MakeStringTable(std::to_array<StringEntry>({
    {"anasayfa", "ACCUEIL"},
    {"app_name", "Zephyra"},
    {"cancel", "Annuler"},
    {"coins", "Pièces"},
    {"collect", "RÉCUPÉRER"},
    {"congs1", "Félicitations!"},
    {"contribution", ""},
    {"feedback", "Votre avis"},
    {"great", "Génial"},
    {"hasbeenfound1", "Mot extra"},
    {"hasbeenfound2", "déjà trouvé"},
    {"language", "LANGUE"},
    {"level", "NIVEAU"},
    {"music", "Musique"},
    {"next", "SUIVANT"},
    {"nice", "Bien"},
    {"nocoins", "Pas assez de pièces d'or!"},
    {"notification", "Notification"},
    {"notification_content", "Et si vous résolviez de nouvelles énigmes?"},
    {"ok", "OK"},
    {"oyla", "Évaluez-nous"},
    {"perfect", "Parfait"},
    {"pickgift", "Choisissez votre cadeau surprise!"},
    {"ratebasla", "Commencer"},
    {"ratebegendim", "Super jeu"},
    {"ratebegenmedim", "Je n'ai pas aimé"},
    {"rategelistirilebilir", "Jeu éducatif"},
    {"rateinfo", "Pouvez-vous prendre quelques secondes pour répondre à une question? \n Vous "
                 "recevrez 100 pièces en cadeau!"},
    {"ratelater", "Plus tard"},
    {"ratesoru", "Quelle est votre impression générale sur Zephyra?"},
    {"ratetebrikler", "Merci pour votre avis! \n Voici 100 pièces pour vous. \n Voulez-vous "
                      "aussi nous noter sur le store?"},
    {"ratetebriklerbegenmedim", "Merci pour votre avis! \n Voici 100 pièces pour vous."},
    {"retentionGift", "Voici vos 100 pièces."},
    {"retentionTitle", "Bienvenue"},
    {"search", "Chercher"},
    {"settings", "PARAMÈTRES"},
    {"share", "PARTAGER"},
    {"shop", "BOUTIQUE"},
    {"shuffle", "Mélanger"},
    {"sonboluminfo", "Félicitations, vous avez terminé tous les niveaux avec succès. De nouveaux "
                     "niveaux arriveront avec la prochaine mise à jour. Si vous le souhaitez, "
                     "vous pouvez aussi recommencer le jeu."},
    {"sound", "Son"},
    {"start", "COMMENCER"},
    {"surprisegift", "CADEAU SURPRISE"},
    {"tutorialbucket", "Les mots qui ne sont pas des réponses remplissent le seau et vous font "
                       "gagner des pièces"},
    {"tutorialhint", "Voici vos indices. <color=#ec8bf5>CHERCHER</color> révèle une lettre "
                     "d'une réponse. <color=#ec8bf5>MÉLANGER</color> réarrange les tuiles "
                     "(lettres)"},
    {"tutorialsubject", "Le thème des réponses s'affiche ci-dessous. Tous les mots s'y "
                        "rapportent."},
    {"tutorialswipe", "Bienvenue dans Zephyra! Commencez par faire glisser votre doigt sur le "
                      "mot <color=#ec8bf5>JAUNE</color>"},
    {"watch", "REGARDER"},
    {"watch_video", "Regardez une vidéo, gagnez des pièces"},
    {"whatsappshareinfo", "Si vous aimez l'application, partagez-la et gagnez 100 pièces!"},
    {"wonderful", "Merveilleux"},
    {"wordBucket", "SEAU À MOTS"},
    {"words", "Mot"},
    {"wordsinfo", "Les mots qui ne sont pas des réponses remplissent la barre du seau"},
    {"yenidenbasla", "RECOMMENCER"},
    {"adHouseLabel", "De Zephyra"},
    {"adDailyTitle", "Puzzle du jour"},
    {"adDailyBody",
     "Dès le niveau 7, un nouveau\npuzzle t'attend chaque jour\nsur la page d'accueil."},
    {"adLanguageTitle", "Une autre langue"},
    {"adLanguageBody",
     "Neuf langues, chacune avec\nses niveaux et ses pièces.\nChange-la dans les paramètres."},
    {"adMapTitle", "La carte des niveaux"},
    {"adMapBody", "Parcours 32 villes et rejoue\ntous les niveaux résolus.\nLe bouton des "
                  "niveaux\nouvre la carte."},
    {"adClose", "Fermer"},
    {"adVideoTitle", "Vidéo récompensée"},
    {"adVideoBody", "Attends la fin du compte\nà rebours pour gagner\ntes pièces."},
    {"adVideoHint", "Si tu fermes maintenant, tu ne gagnes rien."},
    {"adPopupTitle", "Une petite pause"},
    {"adPopupBody", "Continue ta partie ou\nregarde une courte vidéo."},
    {"adPopupContinue", "Continuer"},
    {"adPopupWatch", "Voir la vidéo"},
    {"dbTitle", "Progression inaccessible"},
    {"dbDamaged", "Le fichier de progression est endommagé :"},
    {"dbForeign", "Ce fichier n'a pas été écrit par Zephyra :"},
    {"dbIncomplete", "Une partie de la progression manque\ndans ce fichier :"},
    {"dbCannotCreate", "Impossible de créer le fichier\nde progression :"},
    {"dbKeepInfo", "Zephyra ne l'a pas modifié. Mettez-le de\ncôté (renommé avec la date du jour, "
                   "rien\nn'est supprimé) et recommencez à zéro,\nou quittez."},
    {"dbRetryInfo",
     "Libérez de la place ou rendez le dossier\naccessible en écriture, puis réessayez."},
    {"dbKeepFailed", "Le fichier n'a pas pu être renommé.\nVérifiez les droits de son dossier."},
    {"dbKeepAside", "Mettre de côté et recommencer"},
    {"dbRetry", "Réessayer"},
    {"dbQuit", "Quitter"},
    {"saveDiskFull", "Sauvegarde impossible : disque plein"},
    {"saveReadOnly", "Sauvegarde impossible : lecture seule"},
    {"saveFailed", "Sauvegarde impossible"},
    {"saveWorksAgain", "La sauvegarde fonctionne à nouveau"},
    {"resTitle", "Un fichier du jeu est endommagé"},
    {"resLevelList", "La liste des niveaux est inutilisable :"},
    {"resInfo",
     "Votre progression n'a pas été modifiée.\nRéinstallez Zephyra pour réparer\nle fichier."},
    // End-of-level recap: the title over the extra words found in the level.
    {"recapExtraWords", "Mots extra"},
    // Display options: the second page of the settings panel.
    {"displayOptions", "AFFICHAGE"},
    {"reducedMotion", "Réduire les animations"},
    {"colourBlindPalette", "Couleurs pour daltoniens"},
    {"textSize", "Taille du texte"},
    {"textSizeNormal", "Normale"},
    {"textSizeLarge", "Grande"},
    {"textSizeLargest", "Très grande"},
    {"displayNotSaved", "Options d'affichage non enregistrées"},
}));

} // namespace

// Passes the key on unchanged, so it has to be spelled as in the table. The keys mix several
// styles, such as "watch_video", "wordBucket" and "tutorialhint", and cannot be derived from a
// rule. "dailypuzzle" and the month names, which the Spanish and Russian tables hold, are not
// among the French keys.
std::optional<std::string_view> StringsFR::getString(std::string_view key) {
    // TABLE is constant-initialized, so it is complete before any dynamic initialization runs, and
    // the lookup needs no earlier setup call for it.
    return FindString(TABLE, key);
}

// Gives read access to the whole table for code that has to go through the texts without knowing
// the keys, which getString alone cannot offer.
std::span<const StringEntry> StringsFR::Entries() {
    // TABLE converts to a span over const entries: the caller gets a pointer and a length, and
    // cannot change a text through it.
    return TABLE;
}
