#pragma once
// The name panel: the menu header shows the stored player name; the panel edits it, and an empty
// entry keeps the old one. Main thread.
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace rw {

class PlayerProfile_Name : public Component {
    RW_COMPONENT(PlayerProfile_Name)

public:
    Handle<InputField> playerNameInput;  // the entry field; its text is what the player typed
    Handle<Text> playernameHeader;       // where the menu shows the name
    Handle<GameObject> playerNamePanel;

    static constexpr const char* kDefaultName = "Player";

    void Start() override;
    void OnPlayerClick();
    void okBtn();
};

}  // namespace rw
