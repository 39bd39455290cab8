#pragma once
// Tells the player, once a run and on screen, that progress is not being saved: the settings store
// could not write its file (read-only, full disk, see PrefsStore.h) and keeps this run's changes in
// memory. The store's log line holds the technical reason; the player gets a plain sentence.
// Watches the installed store every frame, so a disk that fills mid-run is told too. Main thread.
#include "engine/core/GameObject.h"

namespace rw {

class SaveNotice : public Component {
    RW_COMPONENT(SaveNotice)
public:
    static constexpr const char* kMessage =
        "Progress cannot be saved on this device. It is kept until the game closes.";
    static constexpr float kShowSeconds = 6;  // seconds of real time

    Handle<GameObject> NoticeText;  // a label holding kMessage, inactive until shown; may be null

    void Update() override;
    bool told() const { return told_; }

private:
    Routine hideLater();
    bool told_ = false;
};

}  // namespace rw
