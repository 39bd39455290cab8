#pragma once
// The menu's four yes/no questions (rate the game, more games, privacy policy, quit) run on one
// dialog: the first child of this component's object. Every action is a string command sent to
// onMainButtonClicked; the dialog's yes and no buttons are rewired for the question last opened.
// Addresses open through Application::OpenURL; quitting asks the application to end. Main thread.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace rw {

class PopUpManager : public Component {
    RW_COMPONENT(PopUpManager)

public:
    Handle<Button> rateButton;
    Handle<Button> moreButton;
    Handle<Button> exitButton;
    Handle<Button> privacyButton;
    Handle<Button> yes;
    Handle<Button> no;
    Handle<Text> heading;
    Handle<Text> description;
    std::string moreGamesLink = std::string(kStore) + "/store/apps/developer?id=Reedwater+Games";
    std::string privacyPolicyLink;  // the one privacy page of the settings; the scene sets it

    // The standard web address of the platform's app store.
    static constexpr const char* kStore = "https://play.google.com";

    void Start() override;
    void onMainButtonClicked(const std::string& command);
    void UpdatePopUpStatus(const std::string& command);

    // The store page of this game, for the application identifier.
    static std::string RatePage(const std::string& identifier);

private:
    GameObject* dialog() const;
    void closeDialog();
    void afterPageOpened();
};

}  // namespace rw
