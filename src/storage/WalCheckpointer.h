#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

// Copies a database's write-ahead log back into the file on a thread and connection of its own,
// so that the commit crossing the log's size limit does not wait for those writes and their
// sync. A checkpoint is safe to interrupt at any moment: the log stays valid until it is done.
class WalCheckpointer {
public:
    explicit WalCheckpointer(std::filesystem::path file, int logPages = DEFAULT_LOG_PAGES);
    // Waits for a checkpoint under way, then closes its connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Takes over the commit hook of `connection` (which turns its own automatic checkpoint off):
    // once its log holds `logPages` pages, a checkpoint is asked of the thread.
    void Attach(sqlite3* connection);
    // Blocks until no checkpoint is asked or running; for tests and an orderly close.
    void WaitIdle();
    // Checkpoints that ran to the end of the log so far.
    int Completed() const;

    static constexpr int DEFAULT_LOG_PAGES = 1000;

private:
    static int OnCommit(void* self, sqlite3* connection, const char* schema, int pages);
    void Ask();
    void Run();
    void CheckpointOnce();

    std::filesystem::path file;
    int logPages;
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool asked = false;
    bool running = false;
    bool stopping = false;
    int completed = 0;
    std::string failure;    // the last failure, logged by the thread that asks next
    sqlite3* own = nullptr; // the thread's connection, opened on its first checkpoint
    std::thread thread;
};
