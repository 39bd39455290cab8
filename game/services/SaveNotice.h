#pragma once
// Tells the player on screen, once a run, what became of their progress when the settings store
// could not simply use its file: it was damaged and restored from a backup (and from when), or
// damaged with no usable backup, or it cannot be saved (read-only, full disk, see PrefsStore.h) and
// is kept in memory. The store's log line holds the technical reason; the player gets a plain
// sentence. Watches the installed store every frame, so a disk that fills mid-run is told too; a
// restore is told first, then a store that stops saving. Main thread.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace rw {

class SaveNotice : public Component {
    RW_COMPONENT(SaveNotice)
public:
    static constexpr const char* kMessage =
        "Progress cannot be saved on this device. It is kept until the game closes.";
    static constexpr const char* kFreshMessage =
        "Saved progress was damaged and no backup could be read. The game starts afresh.";
    // Its "{0}" is the backup's moment, written as "3 January 2027, 08:35" and translated whole, so
    // a language puts the month in its own case and order.
    static constexpr const char* kRestoredMessage =
        "Saved progress was damaged. It was restored from the backup of {0}.";
    static constexpr float kShowSeconds = 6;  // seconds of real time

    Handle<GameObject> NoticeText;  // the notice, inactive until shown; may be null
    Handle<Text> NoticeLabel;       // its words; may be null

    // kRestoredMessage in the language shown, with `taken` in local time: in English "Saved progress
    // was damaged. It was restored from the backup of 3 January 2027, 08:35."
    static std::string RestoredMessage(std::chrono::system_clock::time_point taken);
    // A moment in local time as the catalogues translate it whole: "3 January 2027, 08:35".
    static std::string Moment(std::chrono::system_clock::time_point when);

    void Update() override;
    bool told() const { return told_; }

private:
    // `localize` false: `message` is in the language shown already.
    void show(const std::string& message, bool localize = true);
    Routine hideLater();
    bool told_ = false;         // the store is not saving, and the player was told
    bool toldRestore_ = false;  // what happened at the start was told
    bool showing_ = false;
    std::optional<std::chrono::system_clock::time_point> restoredAt_;  // while the restored notice shows
    uint64_t generation_ = 0;                                          // the translations its words were written in
};

}  // namespace rw
