/*
 * Moves checkpoint work from the committing thread to a worker. A commit calls OnCommit, which
 * calls Ask once the log is long enough; Ask sets a flag and starts the thread on first use, and
 * Run takes the flag and calls CheckpointOnce. Flags, count and failure text are shared under the
 * mutex, while the worker's connection needs no lock because the destructor touches it only after
 * joining. An attached connection must not commit once this object is gone, since its hook holds a
 * bare pointer to it.
 */
#include "storage/WalCheckpointer.h"

#include "engine/DebugLog.h"

#include <sqlite3.h>
#include <system_error>
#include <utility>

WalCheckpointer::WalCheckpointer(std::filesystem::path file, int logPages)
    : file(std::move(file)), logPages(logPages) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (thread.joinable())
        thread.join();
    sqlite3_close(own);
}

void WalCheckpointer::Attach(sqlite3* connection) {
    sqlite3_wal_hook(connection, &WalCheckpointer::OnCommit, this);
}

int WalCheckpointer::OnCommit(void* self, sqlite3*, const char*, int pages) {
    auto* checkpointer = static_cast<WalCheckpointer*>(self);
    if (pages >= checkpointer->logPages)
        checkpointer->Ask();
    // Any other result would make the statement report an error although its commit is already
    // done.
    return SQLITE_OK;
}

void WalCheckpointer::Ask() {
    std::string report;
    {
        std::lock_guard lock(mutex);
        report = std::exchange(failure, {});
        // A flag, not a count: requests arriving during a checkpoint merge into one further run.
        asked = true;
        if (!thread.joinable() && !stopping) {
            try {
                thread = std::thread([this] { Run(); });
            } catch (const std::system_error& error) {
                report += (report.empty() ? "" : "; ") + std::string("no thread: ") + error.what();
            }
        }
    }
    if (!report.empty())
        DebugLog(file.string() + ": checkpoint: " + report);
    changed.notify_all();
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return asked || stopping; });
        if (stopping)
            break;
        // Both flags change under one lock, so WaitIdle cannot mistake a request just taken for
        // idleness.
        asked = false;
        running = true;
        lock.unlock();
        CheckpointOnce();
        lock.lock();
        running = false;
        changed.notify_all();
    }
}

void WalCheckpointer::CheckpointOnce() {
    std::string problem;
    if (!own) {
        // Never creates: a file removed meanwhile is not brought back empty.
        if (sqlite3_open_v2(file.c_str(), &own, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            problem = own ? sqlite3_errmsg(own) : "cannot open";
            sqlite3_close(own);
            own = nullptr;
        } else if (sqlite3_exec(own, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr,
                                nullptr) != SQLITE_OK) {
            // A first read makes the new connection see the file in log mode.
            problem = sqlite3_errmsg(own);
        }
    }
    int logged = 0, copied = 0;
    // Passive: it never waits for the game's connections nor makes them wait; what a reader
    // still needs is left for the next one.
    if (own && sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged,
                                         &copied) != SQLITE_OK)
        problem = sqlite3_errmsg(own);
    std::lock_guard lock(mutex);
    // Both counts are -1 when the file is not in log mode, hence the test for 0 or more. A pass
    // that copied 600 of 1000 frames is no failure but is not counted either.
    if (!problem.empty())
        failure = problem;
    else if (logged >= 0 && copied == logged)
        ++completed;
}

void WalCheckpointer::WaitIdle() {
    std::unique_lock lock(mutex);
    // Without a thread the request stays set for good, so the last condition keeps this wait from
    // hanging.
    changed.wait(lock, [this] { return (!asked && !running) || !thread.joinable(); });
}

int WalCheckpointer::Completed() const {
    std::lock_guard lock(mutex);
    return completed;
}
