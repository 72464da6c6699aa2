/*
 * Shows a finished level's words as chips in a host panel, with the extra words in a second grid
 * below. The first Show builds the panel from its template; each Show then destroys the old chips,
 * asks PlanRecap for a layout that suits the host's size and lets Fill create the new ones.
 * LevelChips and ExtraChips read the labels back from the live views.
 */
#include "screens/completion/LevelRecap.h"

#include "engine/View.h"
#include "engine/ViewBinder.h"
#include "screens/ControllerContext.h"

namespace {

std::vector<std::string> ChipTexts(const View* grid) {
    std::vector<std::string> texts;
    if (!grid)
        return texts;
    for (const auto& chip : grid->Children()) {
        // A destroyed chip can still be among the children, so leftovers of an earlier Show are
        // skipped.
        if (chip->IsDestroyed())
            continue;
        if (View* text = chip->FindChild("text"); text && text->text)
            texts.push_back(text->text->text);
    }
    return texts;
}

} // namespace

LevelRecap::LevelRecap(ControllerContext& context, View* host) : host(host), context(context) {}

void LevelRecap::Build() {
    View* recap = context.scene.Instantiate("levelRecap", *host);
    recapWordsPanel = recap->FindChild("recapWordsPanel");
    recapExtraPanel = recap->FindChild("recapExtraPanel");
    recapExtraTitleText = ViewBinder::FindAny(*recapExtraPanel, "recapExtraTitleText");
    recapExtraWordsPanel = recapExtraPanel->FindChild("recapExtraWordsPanel");
}

void LevelRecap::Show(const RecapWords& shown) {
    if (!host)
        return;
    // A null recapWordsPanel marks the template as not built yet, so it is instantiated once and
    // reused.
    if (!recapWordsPanel)
        Build();
    words = shown;
    for (View* chip : chips)
        chip->Destroy();
    // Forgets the destroyed chips, so the next Show does not touch them again.
    chips.clear();

    int extras = static_cast<int>(words.extraWords.size());
    RecapPlan plan = PlanRecap(static_cast<int>(words.levelWords.size()), extras, host->Size());
    Fill(*recapWordsPanel, plan.levelWords, words.levelWords, "recapWordChip");
    recapExtraPanel->SetActive(extras > 0);
    if (extras == 0)
        return;
    // The plan measures downwards from the host's top while y grows upwards, hence the minus
    // signs. With extraTop 120, extraGridTop 150 and a host 400 high, the grid sits 30 below the
    // extra panel's top and is 250 high.
    recapExtraPanel->anchoredPosition.y = -plan.extraTop;
    recapExtraPanel->sizeDelta.y = -plan.extraTop;
    recapExtraWordsPanel->anchoredPosition.y = -(plan.extraGridTop - plan.extraTop);
    recapExtraWordsPanel->sizeDelta.y = host->Size().y - plan.extraGridTop;
    recapExtraTitleText->text->text =
        context.Text("recapExtraWords") + " (" + std::to_string(extras) + ")";
    Fill(*recapExtraWordsPanel, plan.extraWords, words.extraWords, "recapExtraChip");
}

void LevelRecap::Fill(View& grid, const ChipGrid& plan, const std::vector<std::string>& list,
                      const char* chip) {
    grid.layout->cellSize = plan.cell;
    grid.layout->columns = plan.columns;
    grid.layout->dirty = true;
    auto add = [&](const std::string& label) {
        View* entry = context.scene.Instantiate(chip, grid);
        if (View* text = entry->FindChild("text"); text && text->text)
            text->text->text = label;
        chips.push_back(entry);
    };
    // Relies on the plan never showing more words than the list holds.
    for (int i = 0; i < plan.shown; ++i)
        add(list[i]);
    // The words left out share one last chip, such as "+3"; a grid without rows gets none.
    if (plan.hidden > 0 && plan.rows > 0)
        add("+" + std::to_string(plan.hidden));
}

std::vector<std::string> LevelRecap::LevelChips() const {
    return ChipTexts(recapWordsPanel);
}

std::vector<std::string> LevelRecap::ExtraChips() const {
    // Show returns early when there are no extra words and leaves the old chips' grid alone, so an
    // inactive panel has to count as empty.
    if (!recapExtraPanel || !recapExtraPanel->ActiveSelf())
        return {};
    return ChipTexts(recapExtraWordsPanel);
}
