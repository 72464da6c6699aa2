// Write latency of the stored state on the frame thread: the writes of one level (three board
// saves and the level end) and the first start, as they were (a rollback journal with full
// sync, every operation its own commit) and as they are (a write-ahead log with
// synchronous=NORMAL, the level end and the first start one change each). The database lives
// in the system temp folder, which must be on a real disk for the figures to mean anything.
#include "engine/DebugLog.h"
#include "storage/LogoDb.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <random>

namespace {

enum Mode { BEFORE, AFTER };

struct Folder {
    Folder() {
        std::random_device device;
        path = std::filesystem::temp_directory_path() /
               ("zephyra-bench-storage-" + std::to_string(device()));
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

void UseMode(LogoDb& db, Mode mode) {
    if (mode == BEFORE) {
        db.getDbCommand("PRAGMA journal_mode = DELETE").Execute();
        db.getDbCommand("PRAGMA synchronous = FULL").Execute();
    }
}

void FirstRun(LogoDb& db, Mode mode) {
    auto rows = [&db] {
        for (std::string_view code : LogoDb::SLOT_LANGUAGES)
            db.addUser(code);
        db.addGunlukAltin();
        db.updateUserLanguage("en");
    };
    if (mode == BEFORE)
        rows();
    else
        db.Change("first run", rows);
}

const std::string BOARD(80, 'A');

void BM_LevelWrites(benchmark::State& state) {
    Mode mode = static_cast<Mode>(state.range(0));
    Folder folder;
    LogoDb db(folder.path);
    UseMode(db, mode);
    FirstRun(db, mode);
    int level = 4;
    double worst = 0;
    for (auto _ : state) {
        for (int save = 0; save < 3; ++save) {
            auto start = std::chrono::steady_clock::now();
            db.saveLevel(BOARD, {"CAT", "DOG"}, level, "en");
            worst = std::max(worst, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
        }
        auto start = std::chrono::steady_clock::now();
        if (mode == BEFORE) {
            db.updateUserLevel("en");
            db.deleteSavedLevel(level, "en");
            db.updateUserBucket("en", 2);
            db.updateUserCoin(25, "en");
        } else {
            LevelEndRecord record;
            record.language = "en";
            record.level = level;
            record.raiseLevel = true;
            record.coins = 25;
            record.bucketWords = 2;
            record.deleteSavedBoard = true;
            db.recordLevelEnd(record);
        }
        worst = std::max(worst, std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - start)
                                    .count());
        ++level;
    }
    state.counters["worst_write_ms"] = worst;
    state.SetLabel(mode == BEFORE ? "before: rollback journal, full sync, 7 commits"
                                  : "after: WAL, synchronous=NORMAL, 4 commits");
}

void BM_FirstStart(benchmark::State& state) {
    Mode mode = static_cast<Mode>(state.range(0));
    for (auto _ : state) {
        Folder folder;
        LogoDb db(folder.path);
        UseMode(db, mode);
        FirstRun(db, mode);
    }
    state.SetLabel(mode == BEFORE ? "before: 40 commits after the tables"
                                  : "after: one transaction after the tables");
}

} // namespace

BENCHMARK(BM_LevelWrites)->Arg(BEFORE)->Arg(AFTER)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstStart)->Arg(BEFORE)->Arg(AFTER)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    SetDebugLogSink([](std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
