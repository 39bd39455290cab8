#pragma once
// The language choice: one button per language (index = language index, the object named after the
// language), the mark on the chosen one, and the chosen language's name and flag on the menu. The
// choice is stored and restored at each menu start. Translating the texts is not done here: the
// LanguageChanged hook, which the start-up connects to the localisation kit, hears every choice.
// Main thread.
#include <functional>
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
    // Hears every choice with its language index. Kept across scene loads; cleared on Runtime::Reset.
    static inline std::function<void(int)> LanguageChanged;

    static constexpr std::string_view kSelectedLangKey = StoredKeys::SelectedLang;

    void Start() override;
    void SelectHighlighter(int i);
    void SelecteLanguage();
    void CrossBtn();

private:
    void clickSound();
};

}  // namespace rw
