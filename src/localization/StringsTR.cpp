/*
 * Keeps the Turkish texts of the game in one compile-time table and hands them out by key. A
 * lookup goes through FindString, while code that needs the whole table gets a view of it. The
 * values are all text, amounts included: searchLetterCoin is the characters "60", and turning it
 * into a number is left to the reader of the value. Some amounts stand in more than one entry: 100
 * is in rateUsCoin, in ratecoin with a plus sign for display, and inside sentences such as
 * rateinfo and whatsappshareinfo. Changing one of them leaves the others as they were.
 */
#include "localization/Strings.h"

namespace {

// The master table: every key the game asks for, including the prices, rewards and language
// names that no other table overrides.
constexpr auto TABLE = MakeStringTable(std::to_array<StringEntry>({
    {"anasayfa", "ANASAYFA"},
    {"app_name", "Zephyra"},
    {"cancel", "İptal"},
    {"coins", "Altın"},
    {"collect", "TOPLA"},
    {"congs1", "Tebrikler!"},
    {"contribution", ""},
    {"feedback", "Geri Bildirim"},
    {"great", "Harika"},
    {"hasbeenfound1", "Ekstra kelime olarak"},
    {"hasbeenfound2", "daha önce bulundu"},
    {"language", "DİL"},
    {"level", "SEVİYE"},
    {"music", "Müzik"},
    {"next", "DEVAM"},
    {"nice", "Güzel"},
    {"nocoins", "Yetersiz altın!"},
    {"notification", "Bildirim"},
    {"notification_content", "Yeni bulmacalar çözmeye ne dersin?"},
    {"ok", "Tamam"},
    {"oyla", "Bizi oyla"},
    {"perfect", "Mükemmel"},
    {"pickgift", "Sürpriz hediyeni seç!"},
    {"ratebasla", "Başla"},
    {"ratebegendim", "Çok güzel bir oyun"},
    {"ratebegenmedim", "Beğenmedim"},
    {"rategelistirilebilir", "Öğretici bir oyun"},
    {"rateinfo", "Bir soruyu yanıtlamak için birkaç saniye ayırır mısın? \n Hediye olarak 100 "
                 "altın kazanacaksın!"},
    {"ratelater", "Sonra"},
    {"ratesoru", "Zephyra hakkındaki genel izlenimin nedir?"},
    {"ratetebrikler", "Geri bildirimin için teşekkürler! \n İşte sana 100 altın. \n Bizi "
                      "mağazada da oylar mısın?"},
    {"ratetebriklerbegenmedim", "Geri bildirimin için teşekkürler! \n İşte sana 100 altın."},
    {"retentionGift", "İşte 100 altının."},
    {"retentionTitle", "Hoş geldin"},
    {"search", "Ara"},
    {"settings", "AYARLAR"},
    {"share", "PAYLAŞ"},
    {"shop", "MAĞAZA"},
    {"shuffle", "Karıştır"},
    {"sonboluminfo",
     "Tebrikler, tüm seviyeleri başarıyla tamamladın. Yeni seviyeler içeren güncelleme bir hafta "
     "içinde gelecek. İstersen oyuna yeniden başlayabilirsin. Yeni seviyeler hazırlayarak katkıda "
     "bulunmak istersen {support_address} adresine yazabilirsin."},
    {"sound", "Ses"},
    {"start", "BAŞLA"},
    {"surprisegift", "SÜRPRİZ HEDİYE"},
    {"tutorialbucket", "Cevaplar dışındaki kelimeler kovayı doldurur ve altın kazanabilirsin"},
    {"tutorialhint", "İşte sana ipuçları. <color=#ec8bf5>ARA</color> bir cevabın bir harfini "
                     "gösterir. <color=#ec8bf5>KARIŞTIR</color> harfleri yeniden dizer"},
    {"tutorialsubject",
     "Cevapların konusu aşağıda gösterilir. Bütün kelimeler bu konuyla ilgilidir."},
    {"tutorialswipe", "Zephyra’ya hoş geldin! <color=#ec8bf5>ŞEKER</color> kelimesini "
                      "kaydırarak başlayalım"},
    {"watch", "İZLE"},
    {"watch_video", "Video izle, altın kazan"},
    {"whatsappshareinfo", "Uygulamayı beğendiysen paylaş ve 100 altın kazan!"},
    {"wonderful", "Muhteşem"},
    {"wordBucket", "KELİME KOVASI"},
    {"words", "Kelime"},
    {"wordsinfo", "Cevaplar dışındaki kelimeler kova çubuğunu doldurur"},
    {"yenidenbasla", "YENİDEN BAŞLA"},

    {"dailypuzzle", "GÜNLÜK BULMACA"},
    {"new", "YENİ"},
    {"play", "OYNA"},
    {"dailyWarning", "Bir sonraki bulmacayı oynamak için yarın yine gel."},
    {"update", "LÜTFEN UYGULAMAYI GÜNCELLEYİNİZ!"},
    {"january", "OCAK"},
    {"february", "ŞUBAT"},
    {"march", "MART"},
    {"april", "NİSAN"},
    {"may", "MAYIS"},
    {"june", "HAZİRAN"},
    {"july", "TEMMUZ"},
    {"august", "AĞUSTOS"},
    {"september", "EYLÜL"},
    {"october", "EKİM"},
    {"november", "KASIM"},
    {"december", "ARALIK"},

    {"turkish", "TÜRKÇE"},
    {"english", "ENGLISH"},
    {"german", "DEUTSCH"},
    {"spanish", "ESPAÑOL"},
    {"french", "FRANÇAIS"},
    {"italian", "ITALIANO"},
    {"japanese", "日本語"},
    {"dutch", "DUTCH"},
    {"russian", "РУССКИЙ"},

    // Prices and rewards, read as integers where they set an amount.
    {"coin_kova", "20"},
    {"searchLetterCoin", "60"},
    {"shuffleCoin", "40"},
    {"levelCoin25", "25"},
    {"levelCoin75", "75"},
    {"rateUsCoin", "100"},
    {"ratecoin", "+100"},
    {"dailypuzzle50", "50"},
    {"dailypuzzle100", "100"},
    {"dailypuzzle200", "200"},
    {"dailypuzzle500", "500"},
    {"dbTitle", "İlerlemen açılamıyor"},
    {"dbDamaged", "Oyunun ilerleme dosyası bozuk:"},
    {"dbForeign", "Bu dosya Zephyra'ya ait değil:"},
    {"dbIncomplete", "Bu dosyada ilerlemenin\nbir kısmı eksik:"},
    {"dbCannotCreate", "İlerleme dosyası oluşturulamıyor:"},
    {"dbKeepInfo",
     "Zephyra dosyayı değiştirmedi. Dosyayı\nkenara ayırıp (bugünün tarihiyle "
     "yeniden\nadlandırılır, hiçbir şey silinmez) baştan\nbaşlayabilir ya da çıkabilirsin."},
    {"dbRetryInfo", "Biraz yer aç ya da klasöre yazma izni\nver, sonra yeniden dene."},
    {"dbKeepFailed", "Dosyanın adı değiştirilemedi.\nKlasörün yazılabilir olduğunu denetle."},
    {"dbKeepAside", "Kenara ayır ve baştan başla"},
    {"dbRetry", "Yeniden dene"},
    {"dbQuit", "Çık"},
    {"saveDiskFull", "İlerleme kaydedilemiyor: disk dolu"},
    {"saveReadOnly", "İlerleme kaydedilemiyor: yazma izni yok"},
    {"saveFailed", "İlerleme kaydedilemiyor"},
    {"saveWorksAgain", "İlerleme yeniden kaydediliyor"},
}));

} // namespace

// The optional result lets a caller tell a key without an entry from an entry whose text is empty,
// so test the optional itself and not the length of the text. This method neither falls back to
// another language nor replaces anything in the text. The {support_address} mark in sonboluminfo,
// the colour tags in tutorialhint and the line breaks in dbKeepInfo are part of the stored values
// and are left for the code that shows them.
std::optional<std::string_view> StringsTR::getString(std::string_view key) {
    return FindString(TABLE, key);
}

// The span points straight at TABLE and copies nothing. TABLE lives as long as the program, so a
// caller may keep the span, and its const elements keep callers from changing the texts. The
// length comes from the table itself: std::to_array counts the entries, so a new line in the list
// needs no count changed elsewhere.
std::span<const StringEntry> StringsTR::Entries() {
    return TABLE;
}
