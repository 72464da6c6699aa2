/*
 * Writes a caption into the child label if it has text, otherwise into the view itself.
 */
#include "screens/Captions.h"

#include "engine/View.h"

void SetCaption(View* view, const std::string& text) {
    if (!view)
        return;
    View* label = view->FindChild("label");
    View* target = label && label->text ? label : view;
    if (!target->text)
        target->text.emplace();
    target->text->text = text;
}
