#include "engine/DebugLog.h"
#include "screens/GamePage.h"

// Until the completion dialog exists, a finished level counts and the next one opens directly.
void GamePage::LevelEnd() {
    if (levelbitti == 0) {
        levelbitti = 1;
        if (loadlevel == -1) {
            db->updateUserLevel(user_language);
            if (userlevelno > 3)
                db->deleteSavedLevel(userlevelno, user_language);
        }
    }
    for (auto& tile : LetterButton)
        tile->view->Destroy();
    if (loadlevel == -1)
        LoadGamePage(-1);
    else
        LoadHomePage();
}

void GamePage::DialogSuccessSon() {
    DebugLog("DialogSuccessSon: every level of \"" + user_language + "\" is finished");
    LoadHomePage();
}
