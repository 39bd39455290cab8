/*
 * Loads the stored name into the header and the entry field at start, then puts an edited name
 * into the header and the store when the panel is confirmed. The menu controller supplies the
 * click sound and the panel animation; without one the panel is switched on and off directly.
 */
#include "game/frontend/PlayerProfile_Name.h"

#include "engine/prefs/Prefs.h"
#include "game/frontend/MainMenuController.h"
#include "game/progress/PrefKey.h"

namespace rw {

void PlayerProfile_Name::Start() {
    const std::string name = Prefs::GetString(PrefKey::playerName, kDefaultName);
    if (playernameHeader) {
        playernameHeader->text = name;
        // The default is the game's word; a name the player gave is shown as given.
        playernameHeader->localize = !Prefs::HasKey(PrefKey::playerName);
    }
    if (playerNameInput) playerNameInput->SetTextWithoutNotify(name);
}

void PlayerProfile_Name::OnPlayerClick() {
    if (MainMenuController* menu = MainMenuController::Instance.get()) {
        menu->BtnClickSound();
        menu->PlayInAnim(playerNamePanel);
    } else if (playerNamePanel)
        playerNamePanel->SetActive(true);
}

void PlayerProfile_Name::okBtn() {
    if (MainMenuController* menu = MainMenuController::Instance.get()) {
        menu->BtnClickSound();
        menu->PlayOutAnim(playerNamePanel);
    } else if (playerNamePanel)
        playerNamePanel->SetActive(false);
    const std::string entered = playerNameInput ? playerNameInput->text() : std::string();
    // The panel has already been told to close here, so an empty entry changes neither the header
    // nor the stored name.
    if (entered.empty()) return;
    if (playernameHeader) {
        playernameHeader->text = entered;
        playernameHeader->localize = false;
    }
    Prefs::SetString(PrefKey::playerName, entered);
}

}  // namespace rw
