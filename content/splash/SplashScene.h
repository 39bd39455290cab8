#pragma once
// The first scene of a plain start, "Splash": a full-screen title with a loading panel (a label and
// a bar filled over the wait) and, while the player has not accepted it, the consent panel with its
// privacy and OK buttons. `SplashScreen` loads "MainMenu" 12 s after the scene starts.
// The privacy link comes from the "frontend" object of data/services.json.
#include <string>

namespace rw {

class SplashScene {
public:
    static constexpr const char* kName = "Splash";
    // Reads the settings (throws rw::DataError naming file, line and field) and registers the builder.
    static void Register();
    // The "frontend" settings of a services file: the privacy link, which must be a web address.
    static std::string LoadPrivacyLink(const std::string& path);
};

}  // namespace rw
