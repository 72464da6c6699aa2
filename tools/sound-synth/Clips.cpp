/*
 * Lists the clips with the functions that render them, and turns a raw render into a finished one.
 * Building the list renders nothing: sound is computed when RenderFinished calls the stored
 * function, and the loop flag then picks the finishing path.
 */
#include "Clips.h"

#include "Effects.h"
#include "Filters.h"
#include "MusicLoops.h"

namespace {

constexpr double EFFECT_PEAK_DB = -3.0;
constexpr double MUSIC_PEAK_DB = -10.0;

} // namespace

std::vector<Clip> AllClips() {
    std::vector<Clip> clips;
    // i is captured by value because the function runs after this loop has ended.
    for (int i = 1; i <= 12; ++i)
        clips.push_back({"note_sound_" + std::to_string(i), false, [i] { return RenderNote(i); }});
    clips.push_back({"correctSound", false, RenderCorrect});
    clips.push_back({"harikaSound", false, RenderPraise});
    clips.push_back({"alternativeWordSound", false, RenderExtraWord});
    clips.push_back({"coinSlideSound", false, RenderCoinSlide});
    clips.push_back({"collectCoinSound", false, RenderCoinCollect});
    clips.push_back({"introSound", false, RenderIntro});
    clips.push_back({"buttonSound", false, RenderButton});
    clips.push_back({"successSound", false, RenderSuccess});
    clips.push_back({"successLastSound", false, RenderLastSuccess});
    clips.push_back({"pickObjectSound", false, RenderPick});
    clips.push_back({"homePageBackgroundSound", true, RenderHomeMusic});
    clips.push_back({"gamePageBackgroundSound", true, RenderGameMusic});
    return clips;
}

Signal RenderFinished(const Clip& clip) {
    Signal signal = clip.render();
    // Fades would leave a dip at each repeat, and a filter starting from zero state would upset
    // the seam.
    if (clip.loop) {
        NormalisePeak(signal.samples, MUSIC_PEAK_DB);
        return signal;
    }
    OnePoleHighpass dcBlock(signal.sampleRate, 20.0);
    for (double& s : signal.samples)
        s = dcBlock.Process(s);
    // Fades follow the filter, whose output need not end at zero; the level comes last because
    // both steps change the peak.
    FadeIn(signal.samples, signal.Frame(0.0005));
    FadeOut(signal.samples, signal.Frame(0.015));
    NormalisePeak(signal.samples, EFFECT_PEAK_DB);
    return signal;
}
