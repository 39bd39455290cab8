/*
 * Fills the ready-made rows of the journal from records copied out of the store. Open loads the
 * totals, level bests and recent hunts, writes the hunt rows and ends with ShowMode, which picks
 * one mode's records out of those copies. ShowHunt goes back to the store for the shots, using the
 * id found in recent_ at the pressed row, so hunt rows and recent_ must keep the same order.
 * Update rewrites the shots label when the language changes.
 */
#include "game/frontend/HuntJournalScreen.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/frontend/MainMenuController.h"
#include "game/progress/ModeLevels.h"
#include "game/services/SaveNotice.h"

namespace rw {

namespace {

using Sel = MainMenuController;

void Set(const Handle<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->text = text;
}

void Light(const std::vector<Handle<GameObject>>& stars, int lit) {
    for (size_t i = 0; i < stars.size(); ++i) SetActive(stars[i], static_cast<int>(i) < lit);
}

std::string Metres(float m) { return std::to_string(static_cast<int>(std::lround(m))) + " m"; }

}  // namespace

std::string HuntJournalScreen::SpeciesName(const std::string& species) {
    if (species == "Duck") return "Ducks";
    if (species == "Bird") return "Birds";
    if (species == "Crow") return "Crows";
    if (species == "Bottle") return "Bottles";
    return species;  // "Deer" is its own plural
}

std::string HuntJournalScreen::Clock(float seconds) {
    if (seconds <= 0) return "-";
    // Rounded to whole seconds before the split, so 59.7 gives "1:00" and not "0:60".
    const int s = static_cast<int>(std::lround(seconds));
    char out[16];
    std::snprintf(out, sizeof out, "%d:%02d", s / 60, s % 60);
    return out;
}

std::string HuntJournalScreen::ShotLine(const std::vector<ShotRecord>& shots) {
    if (shots.empty()) return Text::Translate("No shots kept for this hunt");
    std::string line;
    // The weapon once, while it stays the same.
    std::string weapon;
    for (size_t i = 0; i < shots.size() && i < static_cast<size_t>(kShotsListed); ++i) {
        const ShotRecord& s = shots[i];
        if (!line.empty()) line += ", ";
        // Before translation, a Sniper hit on a Deer at 98.4 m with no zone caption, then a Sniper
        // miss, reads "Sniper: 98 m Deer, Missed". A weapon that comes back after another one is
        // named again.
        if (s.weapon != weapon) {
            weapon = s.weapon;
            line += Text::Translate(weapon) + ": ";
        }
        if (!s.hit) {
            line += Text::Translate("Missed");
            continue;
        }
        line += Text::Translate(Metres(s.distance));
        // The zone caption goes first, and the species is named only where that caption is empty.
        // The caption is read without a null check, so HitZoneCaption must return a string, if an
        // empty one.
        if (const char* zone = HitZoneCaption(s.zone); *zone) line += " " + Text::Translate(zone);
        else if (!s.species.empty())
            line += " " + Text::Translate(SpeciesName(s.species));
    }
    if (shots.size() > static_cast<size_t>(kShotsListed)) line += ", ...";
    return line;
}

void HuntJournalScreen::Open() {
    // Cleared first, so that without a store, or when the journal does not open, the screen shows
    // an empty list and not the records of the last visit.
    totals_.clear();
    levels_.clear();
    recent_.clear();
    if (Prefs::IsInstalled() && HuntJournal::Open(Prefs::Store())) {
        PrefsStore& store = Prefs::Store();
        totals_ = HuntJournal::Totals(store);
        levels_ = HuntJournal::Levels(store);
        recent_ = HuntJournal::Recent(store, kRecentHunts);
    }
    for (size_t i = 0; i < HuntRows.size(); ++i) {
        const HuntRow& r = HuntRows[i];
        SetActive(r.row, i < recent_.size());
        // A row past the last hunt is only hidden; its old texts stay in it until a hunt fills it
        // again.
        if (i >= recent_.size()) continue;
        const HuntSummary& h = recent_[i];
        Set(r.when, SaveNotice::Moment(std::chrono::system_clock::from_time_t(static_cast<std::time_t>(h.at))));
        // A won hunt shows its stars; a lost one says so in their place.
        Set(r.result, "Failed");
        if (Text* t = r.result.get()) t->gameObject()->SetActive(!h.completed);
        // The mode comes from a stored record, so it is checked against the names; one outside
        // them shows a blank.
        Set(r.mode, h.mode >= 0 && h.mode < static_cast<int>(ModeNames.size()) ? ModeNames[h.mode] : "");
        // Levels are stored from 0 and shown from 1.
        Set(r.level, "Level " + std::to_string(h.level + 1));
        Set(r.hits, "Hits: " + std::to_string(h.hits) + "/" + std::to_string(h.shots));
        Light(r.stars, h.stars);
        SetActive(r.starRow, h.completed);
    }
    SetActive(NoHunts, recent_.empty());
    // No hunt is pressed yet. The translation generation is noted along with it, so Update does
    // not write the hint a second time.
    shownHunt_ = -1;
    generation_ = Text::TranslationGeneration();
    Set(ShotsOfHunt, recent_.empty() ? "" : Text::Translate("Press a hunt to see its shots"));
    if (ScrollRect* list = HuntList.get()) list->SetNormalizedPosition({0, 1});
    // Starts on the menu's selected mode if it has a tab; otherwise the tab shown last stays.
    if (Sel::SelectedMode >= 0 && Sel::SelectedMode < static_cast<int>(ModeTabs.size())) mode_ = Sel::SelectedMode;
    ShowMode(mode_);
    SetActive(Panel, true);
}

void HuntJournalScreen::Close() { SetActive(Panel, false); }

void HuntJournalScreen::ShowMode(int mode) {
    // An index without a tab changes nothing, so mode_ keeps its last valid value.
    if (mode < 0 || mode >= static_cast<int>(ModeTabs.size())) return;
    mode_ = mode;
    for (size_t i = 0; i < ModeTabs.size(); ++i)
        if (GameObject* tab = ModeTabs[i].get())
            if (Transform* mark = tab->transform().Find("Selected"))
                mark->gameObject()->SetActive(static_cast<int>(i) == mode);

    int64_t shots = 0, hits = 0;
    size_t row = 0;
    for (const SpeciesTotals& t : totals_) {
        if (t.mode != mode) continue;
        shots += t.shots;
        hits += t.hits;
        // The shots that struck nothing count toward the fired ones only.
        if (t.species.empty() || row >= SpeciesRows.size()) continue;
        // row moves on only for a named species of this mode, so the filled rows stand together
        // from the top and the loop below hides the rest. A species that finds no row left still
        // counts in the sums above.
        const SpeciesRow& r = SpeciesRows[row++];
        SetActive(r.row, true);
        Set(r.name, SpeciesName(t.species));
        Set(r.taken, std::to_string(t.taken));
        Set(r.hits, std::to_string(t.hits));
        Set(r.longest, t.longest > 0 ? Metres(t.longest) : "-");
    }
    for (; row < SpeciesRows.size(); ++row) SetActive(SpeciesRows[row].row, false);
    SetActive(NoSpecies, shots == 0);
    Set(ShotsText, std::to_string(shots));
    // Whole percent, rounded down: 2 hits of 3 shots give 66%. Without shots there is nothing to
    // divide by, hence the dash.
    Set(AccuracyText, shots > 0 ? std::to_string(static_cast<int>(hits * 100 / shots)) + "%" : "-");

    for (size_t l = 0; l < LevelRows.size(); ++l) {
        const LevelRow& r = LevelRows[l];
        SetActive(r.row, static_cast<int>(l) < ModeLevels::Count(mode));
        // Stays null for a level with no record, which then shows "-" and no lit star.
        const LevelBest* best = nullptr;
        for (const LevelBest& b : levels_)
            if (b.mode == mode && b.level == static_cast<int>(l)) best = &b;
        Set(r.best, Clock(best ? best->bestSeconds : 0));
        Light(r.stars, best ? best->stars : 0);
    }
}

void HuntJournalScreen::Update() {
    if (generation_ == Text::TranslationGeneration()) return;
    generation_ = Text::TranslationGeneration();
    // ShowHunt reads the shots again and builds the whole line in the new language, since the
    // label holds finished text.
    if (shownHunt_ >= 0) ShowHunt(shownHunt_);
    else if (!recent_.empty())
        Set(ShotsOfHunt, Text::Translate("Press a hunt to see its shots"));
}

void HuntJournalScreen::ShowHunt(int row) {
    if (row < 0 || row >= static_cast<int>(recent_.size())) return;
    // Remembered so that Update can write the same hunt again after a language change.
    shownHunt_ = row;
    generation_ = Text::TranslationGeneration();
    std::vector<ShotRecord> shots;
    // Without a store the list stays empty, and ShotLine answers with its text for no shots.
    if (Prefs::IsInstalled()) shots = HuntJournal::Shots(Prefs::Store(), recent_[row].id);
    Set(ShotsOfHunt, ShotLine(shots));
}

}  // namespace rw
