// zephyra-sound-synth: renders every sound of the game into a folder, the same bytes each run.

#include "Clips.h"
#include "WavFile.h"
#include "engine/CommandLine.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// Returns 0 when the clips are written or only help or version was asked for, 1 when the folder or
// a file fails, and 2 for a wrong command line.
int main(int argc, char** argv) {
    CommandLine line("zephyra-sound-synth", "OUTPUT_FOLDER", {});
    line.description = "Writes the game's sound effects and music loops as WAV files.";
    CommandLineOutcome outcome = line.Parse(std::vector<std::string>(argv + 1, argv + argc));
    switch (outcome.status) {
    case CommandLineOutcome::Status::Help:
        std::fputs(line.Usage().c_str(), stdout);
        return 0;
    case CommandLineOutcome::Status::Version:
        std::puts("zephyra-sound-synth " ZEPHYRA_VERSION);
        return 0;
    // A parser error and a wrong operand count both leave the switch and meet at the one test of
    // outcome.error below, which prints the usage.
    case CommandLineOutcome::Status::Error:
        break;
    case CommandLineOutcome::Status::Run:
        if (outcome.operands.size() == 1 && !outcome.operands[0].empty())
            break;
        outcome.error = "give one output folder";
        break;
    }
    if (!outcome.error.empty()) {
        std::fprintf(stderr, "zephyra-sound-synth: %s\n%s", outcome.error.c_str(),
                     line.Usage().c_str());
        return 2;
    }
    std::filesystem::path folder = outcome.operands[0];
    std::error_code error;
    // Makes missing parents too, and an existing folder is no error, so a second run into the same
    // place works.
    std::filesystem::create_directories(folder, error);
    // The second test is reached only without an error; it also picks the message, as error then
    // has no text to give.
    if (error || !std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "zephyra-sound-synth: cannot use %s as the output folder: %s\n",
                     folder.string().c_str(),
                     error ? error.message().c_str() : "it is not a folder");
        return 1;
    }

    double totalSeconds = 0.0;
    int written = 0;
    for (const Clip& clip : AllClips()) {
        Signal signal = RenderFinished(clip);
        std::filesystem::path file = folder / (clip.name + ".wav");
        std::string problem = WriteWav(file, signal);
        // The first failed write ends the run; the clips written before it stay in the folder.
        if (!problem.empty()) {
            std::fprintf(stderr, "zephyra-sound-synth: %s\n", problem.c_str());
            return 1;
        }
        std::printf("%-26s %6.2f s  %5d Hz%s\n", (clip.name + ".wav").c_str(), signal.Duration(),
                    signal.sampleRate, clip.loop ? "  loop" : "");
        // Counted after the write, so the closing line covers stored files only.
        totalSeconds += signal.Duration();
        ++written;
    }
    std::printf("%d files, %.1f s of sound, in %s\n", written, totalSeconds,
                folder.string().c_str());
    return 0;
}
