/*
 * Holds the Spanish interface texts of the game, each under a short key, and gives them out in two
 * ways: one text by its key, or the whole set as a span. Both ways read the same constexpr table,
 * which the compiler builds from the list of literals, so there is nothing to load first and
 * nothing that changes at run time. The general texts come first, then the daily puzzle with the
 * month names, then the messages about opening and saving progress. Reward amounts such as "100
 * monedas" are plain words inside the texts, not values filled in here.
 */
#include "localization/Strings.h"

namespace {

// "notification_content" and "tutorialswipe" are deliberately in English.
constexpr auto TABLE = MakeStringTable(std::to_array<StringEntry>({
    {"anasayfa", "INICIO"},
    {"app_name", "Zephyra"},
    {"cancel", "Cancelar"},
    {"coins", "Monedas"},
    {"collect", "RECOGER"},
    {"congs1", "¡Felicidades!"},
    {"contribution", ""},
    {"feedback", "Comentarios"},
    {"great", "Genial"},
    {"hasbeenfound1", "Ya se ha encontrado la palabra"},
    {"hasbeenfound2", "extra"},
    {"language", "IDIOMA"},
    {"level", "NIVEL"},
    {"music", "Música"},
    {"next", "SIGUIENTE"},
    {"nice", "Bien"},
    {"nocoins", "¡Monedas insuficientes!"},
    {"notification", "Notificación"},
    {"notification_content", "How about solving new puzzles?"},
    {"ok", "Aceptar"},
    {"oyla", "Valóranos"},
    {"perfect", "Perfecto"},
    {"pickgift", "¡Elige tu regalo sorpresa!"},
    {"ratebasla", "Empezar"},
    {"ratebegendim", "Un juego genial"},
    {"ratebegenmedim", "No me ha gustado"},
    {"rategelistirilebilir", "Un juego educativo"},
    {"rateinfo", "¿Tienes unos segundos para responder a una pregunta? \n ¡Recibirás 100 "
                 "monedas de regalo!"},
    {"ratelater", "Más tarde"},
    {"ratesoru", "¿Cuál es tu impresión general de Zephyra?"},
    {"ratetebrikler", "¡Gracias por tu opinión! \n Aquí tienes 100 monedas. \n ¿Nos valorarías "
                      "también en la tienda?"},
    {"ratetebriklerbegenmedim", "¡Gracias por tu opinión! \n Aquí tienes 100 monedas."},
    {"retentionGift", "Aquí tienes tus 100 monedas."},
    {"retentionTitle", "Bienvenido"},
    {"search", "Buscar"},
    {"settings", "AJUSTES"},
    {"share", "COMPARTIR"},
    {"shop", "TIENDA"},
    {"shuffle", "Mezclar"},
    {"sonboluminfo", "¡Felicidades, has completado todos los niveles! Habrá niveles nuevos en la "
                     "próxima actualización. Si quieres, también puedes reiniciar el juego."},
    {"sound", "Sonido"},
    {"start", "EMPEZAR"},
    {"surprisegift", "REGALO SORPRESA"},
    {"tutorialbucket", "Las palabras que no son respuestas llenan el cubo y te dan monedas"},
    {"tutorialhint", "Aquí tienes las pistas. <color=#ec8bf5>BUSCAR</color> revela una letra de "
                     "una respuesta. <color=#ec8bf5>MEZCLAR</color> reordena las fichas (letras)"},
    {"tutorialsubject", "El tema de las respuestas aparece abajo. Todas las palabras están "
                        "relacionadas con él."},
    {"tutorialswipe",
     "Welcome to Zephyra! Let’s start by swiping the word <color=#ec8bf5>VERANO</color>"},
    {"watch", "VER"},
    {"watch_video", "Mira un vídeo y gana monedas"},
    {"whatsappshareinfo", "Si te gusta la app, ¡compártela y gana 100 monedas!"},
    {"wonderful", "Maravilloso"},
    {"wordBucket", "CUBO DE PALABRAS"},
    {"words", "Palabra"},
    {"wordsinfo", "Las palabras que no son respuestas llenan la barra del cubo"},
    {"yenidenbasla", "REINICIAR"},

    {"dailypuzzle", "PUZZLE DIARIO"},
    {"new", "NUEVO"},
    {"play", "JUGAR"},
    {"dailyWarning", "Vuelve mañana para jugar el próximo puzzle."},
    {"update", "POR FAVOR ACTUALICE LA APLICACIÓN!"},
    {"january", "ENERO"},
    {"february", "FEBRERO"},
    {"march", "MARZO"},
    {"april", "ABRIL"},
    {"may", "MAYO"},
    {"june", "JUNIO"},
    {"july", "JULIO"},
    {"august", "AGOSTO"},
    {"september", "SEPTIEMBRE"},
    {"october", "OCTUBRE"},
    {"november", "NOVIEMBRE"},
    {"december", "DICIEMBRE"},
    {"dbTitle", "No se puede abrir tu progreso"},
    {"dbDamaged", "El archivo de progreso está dañado:"},
    {"dbForeign", "Este archivo no es de Zephyra:"},
    {"dbIncomplete", "A este archivo le falta parte\ndel progreso:"},
    {"dbCannotCreate", "No se puede crear el archivo\nde progreso:"},
    {"dbKeepInfo", "Zephyra no lo ha modificado. Apártalo\n(se renombra con la fecha de hoy, no "
                   "se\nborra nada) y empieza de nuevo, o sal\ndel juego."},
    {"dbRetryInfo", "Libera espacio o permite escribir en la\ncarpeta, y vuelve a intentarlo."},
    {"dbKeepFailed", "No se pudo renombrar el archivo.\nComprueba los permisos de su carpeta."},
    {"dbKeepAside", "Apartarlo y empezar de nuevo"},
    {"dbRetry", "Reintentar"},
    {"dbQuit", "Salir"},
    {"saveDiskFull", "No se puede guardar: disco lleno"},
    {"saveReadOnly", "No se puede guardar: solo lectura"},
    {"saveFailed", "No se puede guardar el progreso"},
    {"saveWorksAgain", "El progreso vuelve a guardarse"},
}));

} // namespace

// Gets its answer by handing the Spanish table and the key to FindString. The optional return type
// leaves room for a key that has no Spanish text, so test the result before using it: "adClose"
// and "displayOptions", for example, are in the French table but not in this one.
std::optional<std::string_view> StringsES::getString(std::string_view key) {
    // The view carries its own length and promises no terminating null, so code that needs a C
    // string has to make a copy. That length counts char units, not letters: in UTF-8, "Música"
    // has six letters but takes seven units.
    return FindString(TABLE, key);
}

// Exposes the very table that getString searches, so code that walks the Spanish texts and code
// that looks one up work on the same data.
std::span<const StringEntry> StringsES::Entries() {
    // The span refers to TABLE and copies no entry. It stays valid after the return because TABLE
    // has static storage.
    return TABLE;
}
