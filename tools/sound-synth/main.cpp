// zephyra-sound-synth: renders every sound of the game into a folder, the same bytes each run.

#include "Clips.h"
#include "WavFile.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr const char* USAGE = "usage: zephyra-sound-synth OUTPUT_FOLDER\n"
                              "Writes the game's sound effects and music loops as WAV files.\n";

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    if (argc != 2 || std::string(argv[1]).empty() || argv[1][0] == '-') {
        std::fputs(USAGE, stderr);
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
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
        if (!problem.empty()) {
            std::fprintf(stderr, "zephyra-sound-synth: %s\n", problem.c_str());
            return 1;
        }
        std::printf("%-26s %6.2f s  %5d Hz%s\n", (clip.name + ".wav").c_str(), signal.Duration(),
                    signal.sampleRate, clip.loop ? "  loop" : "");
        totalSeconds += signal.Duration();
        ++written;
    }
    std::printf("%d files, %.1f s of sound, in %s\n", written, totalSeconds,
                folder.string().c_str());
    return 0;
}
