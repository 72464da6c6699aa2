#pragma once

#include <chrono>
#include <ctime>

// A wall clock that moves only when the run advances it, so two runs of the same input read the
// same dates and write the same log times.
class SimulatedClock {
public:
    explicit SimulatedClock(std::chrono::system_clock::time_point start) : start(start) {}

    void Advance(double seconds) { elapsed += seconds; }
    double Elapsed() const { return elapsed; }
    std::chrono::system_clock::time_point Now() const {
        return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                           std::chrono::duration<double>(elapsed));
    }
    std::tm LocalNow() const {
        std::time_t seconds = std::chrono::system_clock::to_time_t(Now());
        std::tm local{};
        localtime_r(&seconds, &local);
        return local;
    }

private:
    std::chrono::system_clock::time_point start;
    double elapsed = 0;
};
