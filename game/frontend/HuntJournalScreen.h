#pragma once
// The hunting journal screen: for the mode of the chosen tab, the shots fired and their accuracy,
// per species the animals taken, the hits and the longest shot, and each level's best time and
// stars; beside them the last hunts of every mode, newest first, with their date. Pressing a hunt
// lists its shots. Read from the journal each time it opens; the rows are laid out by the scene
// and only filled here. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFocus.h"
#include "game/progress/HuntJournal.h"

namespace rw {

class HuntJournalScreen : public Component, public UiTabs {
    RW_COMPONENT(HuntJournalScreen)

public:
    static constexpr int kRecentHunts = 20;
    static constexpr int kSpeciesRows = 4;
    static constexpr int kShotsListed = 5;  // of the pressed hunt; the rest as "..."

    struct SpeciesRow {
        Handle<GameObject> row;
        Handle<Text> name, taken, hits, longest;
    };
    struct LevelRow {
        Handle<GameObject> row;
        Handle<Text> best;
        std::vector<Handle<GameObject>> stars;  // three, lit from the left
    };
    struct HuntRow {
        Handle<GameObject> row;                        // a button: pressing it lists the hunt's shots
        Handle<Text> when, result, mode, level, hits;  // result: "Failed", shown in place of the stars
        Handle<GameObject> starRow;
        std::vector<Handle<GameObject>> stars;
    };

    Handle<GameObject> Panel;                  // what Open shows and Close hides
    std::vector<Handle<GameObject>> ModeTabs;  // index = mode; child "Selected" marks the shown one
    std::vector<std::string> ModeNames;        // index = mode, the source texts
    Handle<Text> ShotsText, AccuracyText;
    std::vector<SpeciesRow> SpeciesRows;
    Handle<GameObject> NoSpecies;     // "No hunts yet" in the mode's table
    std::vector<LevelRow> LevelRows;  // index = level
    std::vector<HuntRow> HuntRows;    // kRecentHunts
    Handle<GameObject> NoHunts;       // in place of the list while it is empty
    Handle<ScrollRect> HuntList;      // scrolled back to the newest at each opening
    Handle<Text> ShotsOfHunt;         // the pressed hunt's shots; translated as it is written

    // Reads the journal (nothing when no store is installed) and shows the selected mode's tab.
    void Open();
    void Close();
    void ShowMode(int mode);
    // Lists the shots of hunt row `row`; the oldest hunts keep their numbers only.
    void ShowHunt(int row);

    // A language chosen while a hunt's shots show: they are written again in it.
    void Update() override;

    int tabCount() const override { return static_cast<int>(ModeTabs.size()); }
    int currentTab() const override { return mode_; }
    void SelectTab(int tab) override { ShowMode(tab); }

    // The name shown for a species as the shots store it: "Duck" -> "Ducks".
    static std::string SpeciesName(const std::string& species);
    // "1:05" for 65.2 seconds; "-" for none.
    static std::string Clock(float seconds);
    // The shots, as listed: "Sniper 98 m heart and lungs, Sniper 120 m miss", in the language shown.
    static std::string ShotLine(const std::vector<ShotRecord>& shots);

    const std::vector<SpeciesTotals>& totals() const { return totals_; }
    const std::vector<HuntSummary>& recent() const { return recent_; }

private:
    std::vector<SpeciesTotals> totals_;
    std::vector<LevelBest> levels_;
    std::vector<HuntSummary> recent_;
    int mode_ = 0;
    int shownHunt_ = -1;
    uint64_t generation_ = 0;
};

}  // namespace rw
