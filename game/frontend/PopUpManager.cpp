/*
 * Runs one shared yes/no dialog for four questions, driven by command strings. A main button sends
 * an opening command to onMainButtonClicked, which has the dialog filled from the question table
 * and its two buttons rewired to that question's answer commands. The answers come back through
 * the same function, which opens a page, quits or just closes the dialog.
 */
#include "game/frontend/PopUpManager.h"

#include "engine/platform/Application.h"
#include "game/frontend/MainMenuController.h"
#include "game/services/AdsManagerCustom.h"

namespace rw {
namespace {

struct Question {
    const char* open;
    const char* heading;
    const char* text;
    const char* yes;
    const char* no;
};

// The command strings here must match the comparisons in onMainButtonClicked exactly; a new row
// also needs its opening and answer commands handled there, or its buttons only click.
constexpr Question kQuestions[] = {
    {"Rate", "RATE US", "DO YOU WANT TO RATE THIS GAME?", "RateYes", "RateNo"},
    {"More", "MORE GAMES", "DO YOU WANT TO VISIT OUR MORE GAMES", "MoreYes", "MoreNo"},
    {"Privacy", "PRIVACY POLICY", "DO YOU WANT TO VISIT OUR PRIVACY POLICY?", "PrivacyYes", "PrivacyNo"},
    {"Exit", "EXIT GAME", "DO YOU WANT TO QUIT THE GAME?", "ExitYes", "ExitNo"},
};

void Interstitial() {
    if (AdsManagerCustom* ads = AdsManagerCustom::instance.get()) ads->ShowAdmobInterstitial();
}

}  // namespace

std::string PopUpManager::RatePage(const std::string& identifier) {
    return std::string(kStore) + "/store/apps/details?id=" + identifier;
}

// The dialog is the first child of this object, so the order of the children matters; null if
// there are none.
GameObject* PopUpManager::dialog() const {
    return gameObject()->children().empty() ? nullptr : gameObject()->children()[0].get();
}

void PopUpManager::Start() {
    // The listeners hold a handle and look it up on each click, so a click after this component is
    // gone does nothing.
    Handle<PopUpManager> self(this);
    auto send = [self](const char* command) {
        return [self, command] {
            if (PopUpManager* p = self.get()) p->onMainButtonClicked(command);
        };
    };
    if (rateButton) rateButton->onClick.AddListener(send("Rate"));
    if (moreButton) moreButton->onClick.AddListener(send("More"));
    if (exitButton) exitButton->onClick.AddListener(send("Exit"));
    if (privacyButton) privacyButton->onClick.AddListener(send("Privacy"));
}

void PopUpManager::UpdatePopUpStatus(const std::string& command) {
    for (const Question& q : kQuestions) {
        if (command != q.open) continue;
        if (heading) heading->text = q.heading;
        if (description) description->text = q.text;
        if (!yes || !no) return;
        // The buttons are shared, so the previous question's listeners must go first: opening Rate
        // and then Exit would otherwise make one yes send both RateYes and ExitYes.
        yes->onClick.RemoveAllListeners();
        no->onClick.RemoveAllListeners();
        Handle<PopUpManager> self(this);
        const std::string y = q.yes, n = q.no;
        yes->onClick.AddListener([self, y] {
            if (PopUpManager* p = self.get()) p->onMainButtonClicked(y);
        });
        no->onClick.AddListener([self, n] {
            if (PopUpManager* p = self.get()) p->onMainButtonClicked(n);
        });
        return;
    }
}

void PopUpManager::closeDialog() {
    GameObject* d = dialog();
    if (MainMenuController* menu = MainMenuController::Instance.get()) menu->PlayOutAnim(Handle<GameObject>(d));
    else if (d)
        d->SetActive(false);
}

void PopUpManager::afterPageOpened() {
    closeDialog();
    // Yes goes dead once its page has opened, so another tap while the dialog closes cannot open
    // the page again; the next question wires it anew.
    if (yes) yes->onClick.RemoveAllListeners();
}

void PopUpManager::onMainButtonClicked(const std::string& command) {
    MainMenuController* menu = MainMenuController::Instance.get();
    if (menu) menu->BtnClickSound();
    if (command.empty()) return;
    if (command == "Rate" || command == "More" || command == "Privacy" || command == "Exit") {
        UpdatePopUpStatus(command);
        GameObject* d = dialog();
        // Activated directly as well, so the dialog still appears, without its animation, when no
        // menu controller exists.
        if (d) d->SetActive(true);
        if (menu && d) menu->PlayInAnim(Handle<GameObject>(d));
        if (command == "Exit") Interstitial();
    } else if (command == "RateYes") {
        Application::OpenURL(RatePage(Application::identifier()));
        afterPageOpened();
    } else if (command == "MoreYes") {
        Application::OpenURL(moreGamesLink);
        afterPageOpened();
    } else if (command == "PrivacyYes") {
        Application::OpenURL(privacyPolicyLink);
        afterPageOpened();
    } else if (command == "RateNo" || command == "ExitNo") {
        closeDialog();
    } else if (command == "MoreNo" || command == "PrivacyNo") {
        // Declining these two shows an interstitial after the dialog closes; declining Rate or
        // Exit does not, as Exit already asked for its own on opening.
        closeDialog();
        Interstitial();
    } else if (command == "ExitYes") {
        Application::Quit();
    }
}

}  // namespace rw
