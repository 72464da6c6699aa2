/*
 * Contains the Russian interface texts and makes them available by key or as one list. The data is
 * fixed when the program is compiled, so correcting a text means rebuilding, and both access
 * methods then show the new wording. Its keys include the daily puzzle and the twelve month names,
 * which are stored in capitals, along with the messages for progress files and failed saves.
 */
#include "localization/Strings.h"

namespace {

// constexpr makes the compiler evaluate the whole construction, so an entry that MakeStringTable
// cannot process as a constant stops the build instead of failing at run time. "tutorialhint"
// repeats the labels "Поиск" and "Перемешать" in capitals inside color tags, so these texts belong
// together. "dbKeepInfo" is laid out by hand as four lines with three "\n" breaks; move the breaks
// when its wording changes.
constexpr auto TABLE = MakeStringTable(std::to_array<StringEntry>({
    {"anasayfa", "ГЛАВНАЯ"},
    {"app_name", "Zephyra"},
    {"cancel", "Отмена"},
    {"coins", "Монеты"},
    {"collect", "ЗАБРАТЬ"},
    {"congs1", "Поздравляем!"},
    {"contribution", ""},
    {"feedback", "Отзыв"},
    {"great", "Здорово"},
    {"hasbeenfound1", "Дополнительное слово "},
    {"hasbeenfound2", "уже было найдено"},
    {"language", "ЯЗЫК"},
    {"level", "УРОВЕНЬ"},
    {"music", "Музыка"},
    {"next", "ДАЛЕЕ"},
    {"nice", "Хорошо"},
    {"nocoins", "Недостаточно монет!"},
    {"notification", "Уведомления"},
    {"notification_content", "Как насчёт новых головоломок?"},
    {"ok", "ОК"},
    {"oyla", "Оцени нас"},
    {"perfect", "Идеально"},
    {"pickgift", "Выбери свой подарок-сюрприз!"},
    {"ratebasla", "Начать"},
    {"ratebegendim", "Очень классная игра"},
    {"ratebegenmedim", "Мне не понравилось"},
    {"rategelistirilebilir", "Познавательная игра"},
    {"rateinfo", "Уделишь пару секунд, чтобы ответить на вопрос? \n В подарок ты получишь 100 "
                 "монет!"},
    {"ratelater", "Позже"},
    {"ratesoru", "Какое у тебя общее впечатление от Zephyra?"},
    {"ratetebrikler", "Спасибо за отзыв! \n Вот тебе 100 монет. \n Оценишь нас ещё и в "
                      "магазине приложений?"},
    {"ratetebriklerbegenmedim", "Спасибо за отзыв! \n Вот тебе 100 монет."},
    {"retentionGift", "Вот твои 100 монет."},
    {"retentionTitle", "Добро пожаловать"},
    {"search", "Поиск"},
    {"settings", "НАСТРОЙКИ"},
    {"share", "ПОДЕЛИТЬСЯ"},
    {"shop", "МАГАЗИН"},
    {"shuffle", "Перемешать"},
    {"sonboluminfo", "Поздравляем, все уровни пройдены! Новые уровни появятся в следующем "
                     "обновлении. Если хочешь, можешь начать игру заново."},
    {"sound", "Звук"},
    {"start", "НАЧАТЬ"},
    {"surprisegift", "ПОДАРОК-СЮРПРИЗ"},
    {"tutorialbucket", "Слова, которые не являются ответами, наполняют корзину и приносят монеты"},
    {"tutorialhint", "Вот твои подсказки. <color=#ec8bf5>ПОИСК</color> откроет букву одного из "
                     "ответов. <color=#ec8bf5>ПЕРЕМЕШАТЬ</color> переставит плитки (буквы)"},
    {"tutorialsubject", "Тема ответов показана внизу. Все слова связаны с ней."},
    {"tutorialswipe", "Добро пожаловать в Zephyra! Для начала проведи пальцем по слову "
                      "<color=#ec8bf5>ДОЖДЬ</color>"},
    {"watch", "СМОТРЕТЬ"},
    {"watch_video", "Смотри видео, получай монеты"},
    {"whatsappshareinfo", "Если тебе нравится приложение, поделись им и получи 100 монет!"},
    {"wonderful", "Чудесно"},
    {"wordBucket", "КОРЗИНА СЛОВ"},
    {"words", "Слово"},
    {"wordsinfo", "Слова, которые не являются ответами, заполняют шкалу корзины"},
    {"yenidenbasla", "НАЧАТЬ ЗАНОВО"},

    {"dailypuzzle", "ЕЖЕДНЕВНАЯ ГОЛОВОЛОМКА"},
    {"new", "НОВЫЙ"},
    {"play", "ИГРАТЬ"},
    {"dailyWarning", "Возвращайся завтра, чтобы решить новую головоломку"},
    {"update", "ПОЖАЛУЙСТА, ОБНОВИТЕ ПРИЛОЖЕНИЕ!"},
    {"january", "ЯНВАРЬ"},
    {"february", "ФЕВРАЛЬ"},
    {"march", "МАРТ"},
    {"april", "АПРЕЛЬ"},
    {"may", "МАЙ"},
    {"june", "ИЮНЬ"},
    {"july", "ИЮЛЬ"},
    {"august", "АВГУСТ"},
    {"september", "СЕНТЯБРЬ"},
    {"october", "ОКТЯБРЬ"},
    {"november", "НОЯБРЬ"},
    {"december", "ДЕКАБРЬ"},
    {"dbTitle", "Не удаётся открыть прогресс"},
    {"dbDamaged", "Файл прогресса повреждён:"},
    {"dbForeign", "Этот файл записан не Zephyra:"},
    {"dbIncomplete", "В этом файле не хватает\nчасти прогресса:"},
    {"dbCannotCreate", "Не удаётся создать\nфайл прогресса:"},
    {"dbKeepInfo", "Zephyra его не меняла. Отложи его\n(он будет переименован с "
                   "сегодняшней\nдатой, ничего не удаляется) и начни\nзаново или выйди из игры."},
    {"dbRetryInfo", "Освободи место или разреши запись\nв папку, затем попробуй снова."},
    {"dbKeepFailed", "Не удалось переименовать файл.\nПроверь права на запись в папку."},
    {"dbKeepAside", "Отложить и начать заново"},
    {"dbRetry", "Повторить"},
    {"dbQuit", "Выйти"},
    {"saveDiskFull", "Не удаётся сохранить: диск заполнен"},
    {"saveReadOnly", "Не удаётся сохранить: только чтение"},
    {"saveFailed", "Не удаётся сохранить прогресс"},
    {"saveWorksAgain", "Прогресс снова сохраняется"},
}));

} // namespace

// Searches the Russian table through FindString and passes the optional result straight back, so
// the caller decides what to show when there is no value.
std::optional<std::string_view> StringsRU::getString(std::string_view key) {
    // The view does not own its characters. Its size is in char units: in UTF-8 the four letters
    // of "ЯЗЫК" take eight.
    return FindString(TABLE, key);
}

// Lets a caller iterate over the Russian pairs directly, with the size known from the span and no
// end marker to look for.
std::span<const StringEntry> StringsRU::Entries() {
    // The result borrows TABLE, so the caller has nothing to free and may keep the span for the
    // rest of the run.
    return TABLE;
}
