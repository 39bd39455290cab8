#pragma once
// The language choice: one button per language (index = language index, the object named after the
// language), the mark on the chosen one, and the chosen language's name and flag on the menu. The
// choice is stored and restored at each menu start, and put in force in the localisation kit once
// its catalogues are loaded (the start-up loads them). Main thread.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/StoredKeys.h"

namespace rw {

class MainMenuController;

class SelectLanguageHandler : public Component {
    RW_COMPONENT(SelectLanguageHandler)

public:
    std::vector<Handle<GameObject>> AllLanguageBtns;  // child 2 of each is its selection mark
    Handle<MainMenuController> mainMneuManager;
    Handle<GameObject> languagePanel;
    Handle<Text> language;
    Handle<Image> flag;
    std::vector<Handle<Image>> flags;  // same indexing as AllLanguageBtns

    // The language index chosen in this run.
    static inline int languageIndex = 0;
    static constexpr std::string_view kSelectedLangKey = StoredKeys::SelectedLang;

    void Start() override;
    void SelectHighlighter(int i);
    void SelecteLanguage();
    void CrossBtn();

private:
    void clickSound();
};

}  // namespace rw
