/*
 * Checks how Notify moves the stored gold date to the device's today on a pause, resume or quit,
 * and how it reports the days since the earlier date. A test sets today on the fake device, writes
 * an older date with Prepare, sends an event and reads the date back through a new connection.
 * Loops delete the database file after each round so that Prepare starts again from nothing.
 */
#include "platform/Notify.h"

#include "engine/FakeDeviceServices.h"
#include "engine/HeadlessBackend.h"
#include "platform/PlatformServices.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// A device whose date the test sets, and a database made on "day" with one user row.
class PauseHandler : public testing::Test {
protected:
    TempDir dir;
    FakeDeviceServices device;
    LogCapture log;

    PauseHandler() {
        device.folder = dir.path;
        SetToday(2026, 3, 10);
    }
    void SetToday(int year, int month, int day) {
        device.now = {};
        // The tm structure counts years from 1900 and months from 0, so 10 March 2026 is stored as
        // 126, 2, 10.
        device.now.tm_year = year - 1900;
        device.now.tm_mon = month - 1;
        device.now.tm_mday = day;
    }
    // Stores the gold date as of the given day, with the notification switch as given.
    void Prepare(LocalDate goldDay, bool notificationsOn) {
        // The database takes its idea of today from this function, which lets a test store a date
        // other than the device's.
        LogoDb db(dir.path, [goldDay] { return goldDay; });
        db.addUser("en");
        // The call takes no value. A new user starts with the switch on, so one call turns it off,
        // and the assertion below confirms it. A failed assertion leaves only Prepare, not the
        // test that called it.
        if (!notificationsOn)
            db.updateUserNotification();
        ASSERT_EQ(db.getUserNotification(), notificationsOn ? 1 : 0);
        // The result is dropped on purpose: reading the date while none is stored is what writes
        // goldDay.
        db.getAltinTarih();
    }
    std::string GoldDate() { return LogoDb(dir.path).getAltinTarih(); }
};

TEST_F(PauseHandler, EveryPauseAndResumeStoresTodayWhateverTheSwitchSays) {
    for (bool on : {false, true}) {
        for (bool paused : {true, false}) {
            Prepare({2026, 3, 1}, on);
            Notify notify(device);
            notify.OnApplicationPause(paused);
            EXPECT_EQ(GoldDate(), "2026-03-10") << "switch " << on << ", paused " << paused;
            EXPECT_EQ(notify.user_notification, on ? 1 : 0);
            EXPECT_EQ(notify.user_language, "en");
            EXPECT_EQ(notify.db, nullptr) << "the connection is the event's own";
            std::filesystem::remove(dir.path / "my_db.s3db");
        }
    }
}

TEST_F(PauseHandler, AFirstEventCreatesTheGoldDateAsToday) {
    // There is no Prepare here, so the event meets an empty folder without a user row or a date.
    Notify notify(device);
    notify.OnApplicationPause(true);
    EXPECT_EQ(GoldDate(), "2026-03-10");
}

TEST_F(PauseHandler, AResumeAfterMoreThanADayIsReportedBeforeTheDateMoves) {
    const struct {
        LocalDate gold;
        bool paused;
        // Today is 10 March. A stored 8 March is 2 days back and is reported; 9 March is only 1
        // day back and is not.
        int told; // days reported, 0 for none
    } cases[] = {
        {{2026, 3, 7}, false, 3},  {{2026, 3, 8}, false, 2}, {{2026, 3, 9}, false, 0}, // yesterday
        {{2026, 3, 10}, false, 0},                                                     // today
        {{2026, 3, 12}, false, 0}, // a date set back
        {{2026, 3, 1}, true, 0},   // a pause reports nothing
    };
    for (const auto& c : cases) {
        Prepare(c.gold, false);
        Notify notify(device);
        Lifetime listener;
        int told = 0;
        std::string dateSeen;
        notify.AddReturnListener(listener, [&](int days) {
            told = days;
            // Reading the date inside the listener proves the order: it must still be the old one
            // here, and today's once the event has returned.
            dateSeen = GoldDate();
        });
        notify.OnApplicationPause(c.paused);
        EXPECT_EQ(told, c.told) << FormatIsoDate(c.gold);
        if (c.told > 0) {
            EXPECT_EQ(dateSeen, FormatIsoDate(c.gold)) << "told after the date was written";
        }
        EXPECT_EQ(GoldDate(), "2026-03-10");
        std::filesystem::remove(dir.path / "my_db.s3db");
    }
}

TEST_F(PauseHandler, AListenerWhoseOwnerEndedIsNotTold) {
    Prepare({2026, 3, 1}, true);
    Notify notify(device);
    int told = 0;
    {
        // The listener lasts as long as this object. When the block ends it is gone, and the
        // resume below, 9 days after the stored date, must not call it.
        Lifetime gone;
        notify.AddReturnListener(gone, [&](int) { ++told; });
    }
    notify.OnApplicationPause(false);
    EXPECT_EQ(told, 0);
}

TEST_F(PauseHandler, DaysFoundWhileNobodyListensAreKeptForTheFirstCheck) {
    for (bool paused : {true, false}) {
        Prepare({2026, 3, 6}, true);
        Notify notify(device);
        notify.OnApplicationPause(paused); // the game screen is not up yet
        EXPECT_EQ(GoldDate(), "2026-03-10");
        // From 6 to 10 March is 4 days. Without a listener a pause keeps the days as well, because
        // it also overwrites the date they are counted from. Taking them sets the store back to 0.
        EXPECT_EQ(notify.TakeUnheardReturn(), 4) << "paused " << paused;
        EXPECT_EQ(notify.TakeUnheardReturn(), 0) << "taken once";
        std::filesystem::remove(dir.path / "my_db.s3db");
    }
    Prepare({2026, 3, 6}, true);
    Notify notify(device);
    Lifetime listener;
    // The listener does nothing, but its presence alone stops the days from being kept.
    notify.AddReturnListener(listener, [](int) {});
    notify.OnApplicationPause(true);
    EXPECT_EQ(notify.TakeUnheardReturn(), 0) << "a listening game checks on its own";
}

TEST_F(PauseHandler, ADamagedDatabaseIsLoggedNotThrown) {
    dir.Write("my_db.s3db", "this is not a database file, only some text that is long enough");
    Notify notify(device);
    // The failure must end in the log, since an exception from here would reach whoever sent the
    // pause.
    EXPECT_NO_THROW(notify.OnApplicationPause(true));
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("Notify: cannot store the gold date"), std::string::npos)
        << log.lines.back();
}

// The engine's pause, resume and quit reach the handler through the platform services.
TEST_F(PauseHandler, EnginePauseResumeAndQuitStoreTheDate) {
    Prepare({2026, 3, 1}, false);
    HeadlessBackend backend;
    Engine engine(backend);
    auto services = std::make_unique<PlatformServices>(
        engine, device, std::filesystem::path(ZEPHYRA_SOURCE_DIR) / "resources", ProductSettings{});
    engine.RunFrame();
    // A plain frame leaves the old date alone, so the change after the next one comes from the
    // queued pause.
    EXPECT_EQ(GoldDate(), "2026-03-01");
    backend.Queue({PlatformEvent::Kind::Pause, {}});
    engine.RunFrame();
    EXPECT_EQ(GoldDate(), "2026-03-10");

    SetToday(2026, 3, 13);
    int told = 0;
    Lifetime listener;
    Notify::Current->AddReturnListener(listener, [&](int days) { told = days; });
    backend.Queue({PlatformEvent::Kind::Resume, {}});
    engine.RunFrame();
    // Counted from 10 March, which the pause stored, and not from the 1 March that Prepare wrote,
    // which would give 12.
    EXPECT_EQ(told, 3);
    EXPECT_EQ(GoldDate(), "2026-03-13");

    SetToday(2026, 3, 14);
    backend.Queue({PlatformEvent::Kind::Quit, {}});
    engine.RunFrame();
    EXPECT_EQ(GoldDate(), "2026-03-14");
    // The day moves once more so that a date written while the services are taken down would be
    // seen.
    SetToday(2026, 3, 15);
    services.reset(); // the quit was the last event; the end adds none
    EXPECT_EQ(GoldDate(), "2026-03-14");
}

} // namespace
