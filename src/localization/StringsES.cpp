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
    {"adHouseLabel", "De Zephyra"},
    {"adDailyTitle", "Puzzle diario"},
    {"adDailyBody",
     "Desde el nivel 7, cada día\nte espera un puzzle nuevo.\nLo tienes en la portada."},
    {"adLanguageTitle", "Juega en otro idioma"},
    {"adLanguageBody",
     "Nueve idiomas, cada uno con\nsus niveles y sus monedas.\nCámbialo en los ajustes."},
    {"adMapTitle", "El mapa de niveles"},
    {"adMapBody", "Recorre 32 ciudades y vuelve\na jugar cualquier nivel ya\nresuelto. El botón de "
                  "niveles\nabre el mapa."},
    {"adClose", "Cerrar"},
    {"adVideoTitle", "Vídeo con premio"},
    {"adVideoBody", "Espera a que termine la\ncuenta atrás para ganar\ntus monedas."},
    {"adVideoHint", "Si lo cierras ahora, no ganas nada."},
    {"adPopupTitle", "Tómate un respiro"},
    {"adPopupBody", "Sigue con tu partida\no mira un vídeo corto."},
    {"adPopupContinue", "Continuar"},
    {"adPopupWatch", "Ver vídeo"},
}));

} // namespace

std::optional<std::string_view> StringsES::getString(std::string_view key) {
    return FindString(TABLE, key);
}

std::span<const StringEntry> StringsES::Entries() {
    return TABLE;
}
