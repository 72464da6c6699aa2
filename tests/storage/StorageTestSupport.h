#pragma once

#include "storage/LogoDb.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>

// The first-run rows of the splash screen, in one change.
inline void FillFirstRun(LogoDb& db, std::string_view language) {
    db.Change("first run", [&db, code = std::string(language)] {
        for (std::string_view slot : LogoDb::SLOT_LANGUAGES)
            db.addUser(slot);
        db.addGunlukAltin();
        db.updateUserLanguage(code);
    });
}

// Runs SQL on the file through a connection of its own, as another program would.
inline void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << sql << ": " << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// One integer of the file, read through a connection of its own.
inline long long QueryInt(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    long long value = -999;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}
