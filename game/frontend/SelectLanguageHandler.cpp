/*
 * Applies a language index in one pass: stores it, moves the mark, updates the name and flag, and
 * hands it to the localisation kit. Start sends the stored index down the same path, so a menu
 * start also rewrites the key and asks for the click sound.
 */
#include "game/frontend/SelectLanguageHandler.h"

#include "engine/prefs/Prefs.h"
#include "game/frontend/MainMenuController.h"
#include "kits/localization/Localization.h"

namespace rw {

void SelectLanguageHandler::Start() { SelectHighlighter(Prefs::GetInt(kSelectedLangKey, 0)); }

void SelectLanguageHandler::clickSound() {
    if (MainMenuController* menu = mainMneuManager.get()) menu->BtnClickSound();
}

void SelectLanguageHandler::SelectHighlighter(int i) {
    languageIndex = i;
    Prefs::SetInt(kSelectedLangKey, i);
    clickSound();
    for (const Handle<GameObject>& b : AllLanguageBtns)
        if (b && b->children().size() > 2) b->children()[2]->SetActive(false);
    // A stored index from a longer list of languages shows nothing chosen rather than failing.
    if (i >= 0 && i < static_cast<int>(AllLanguageBtns.size()) && AllLanguageBtns[i]) {
        const Handle<GameObject>& b = AllLanguageBtns[i];
        if (b->children().size() > 2) b->children()[2]->SetActive(true);
        if (language) language->text = b->name();
    }
    // The flag has its own range check because the two lists may differ in length; an index
    // without a flag leaves the previous one showing.
    if (flag && i >= 0 && i < static_cast<int>(flags.size()) && flags[i]) {
        flag->sprite = flags[i]->sprite;
        flag->color = flags[i]->color;
    }
    if (loc::Localization::loaded()) loc::Localization::SetLanguage(i);
}

void SelectLanguageHandler::SelecteLanguage() {
    clickSound();
    if (languagePanel) languagePanel->SetActive(true);
}

void SelectLanguageHandler::CrossBtn() {
    clickSound();
    if (languagePanel) languagePanel->SetActive(false);
}

}  // namespace rw
