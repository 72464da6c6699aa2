#include "app/CliDemo.h"

#include "content/GenerateLetterMatrix.h"
#include "content/GetLogo.h"
#include "content/LevelChoice.h"
#include "content/Utf8.h"
#include "localization/Localizable.h"
#include "storage/DatabaseError.h"
#include "storage/LogoDb.h"

#include <cstdio>
#include <random>

namespace {

void PrintBoard(const LetterMatrix& matrix) {
    for (const auto& row : matrix) {
        std::string line = "    ";
        for (const auto& cell : row)
            line += (cell == "0" ? "·" : cell) + " ";
        std::printf("%s\n", line.c_str());
    }
}

} // namespace

int RunCliDemo(const std::filesystem::path& resourcesRoot) {
    std::random_device device;
    auto folder =
        std::filesystem::temp_directory_path() / ("zephyra-demo-" + std::to_string(device()));
    try {
        LogoDb db(folder);
        for (std::string_view code : LogoDb::SLOT_LANGUAGES)
            db.addUser(code);
        db.addGunlukAltin();
        db.updateUserLanguage("en");
        std::printf("A fresh database: %s\n", db.db_connection_string.c_str());
        std::printf("  %d user rows; playing in \"%s\"; gold date %s\n", db.getUserCount(),
                    db.getUserLanguage().c_str(), db.getAltinTarih().c_str());
        for (std::string_view code : {"tr", "en", "de", "ja", "ru"})
            std::printf("  row %2d %s: level %d, %d coins, %d free searches, %d free shuffles\n",
                        LogoDb::getUserSira(code), std::string(code).c_str(), db.getUserLevel(code),
                        db.getUserCoin(code), db.getUserFreeSearch(code),
                        db.getUserFreeShuffle(code));
    } catch (const DatabaseError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::filesystem::remove_all(folder);

    Localizable texts;
    const std::vector<std::string> words = {"OCEAN", "WAVE", "SAND", "SHELL", "TIDE"};
    std::printf("\n%s 1 (%s) — a board laid for", texts.getString("level", "en").c_str(),
                "the sea");
    for (const auto& word : words)
        std::printf(" %s", word.c_str());
    std::printf(":\n");
    PrintBoard(GenerateLetterMatrix().Generate(words, 6, 7));

    std::printf("\nShuffled again for ДОЖДЬ ВЕТЕР СНЕГ:\n");
    PrintBoard(GenerateLetterMatrix().Generate({"ДОЖДЬ", "ВЕТЕР", "СНЕГ"}, 5, 6));

    std::printf("\nTexts: \"%s\" / \"%s\" / \"%s\"\n", texts.getString("start", "tr").c_str(),
                texts.getString("start", "ja").c_str(), texts.getString("nocoins", "de").c_str());

    TextResources resources(resourcesRoot);
    LocalDate today = SystemToday();
    std::printf("Today's daily puzzle key: %d\n", DateKey(today));
    try {
        if (auto levels = GetLogo(resources).LoadLogoList("en"))
            std::printf("The English level list holds %zu levels.\n", levels->size());
    } catch (const ResourceError& error) {
        std::printf("Level list not available yet: %s\n", error.what());
    }
    return 0;
}
