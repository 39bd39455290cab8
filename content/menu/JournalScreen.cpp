// The hunting journal overlay: a tab per mode; on the left the mode's shots, its table of species
// and its levels' best times; on the right the last hunts in a list that scrolls, and the shots of
// the one pressed.
#include <string>

#include "content/menu/MenuBuild.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Ui.h"
#include "game/frontend/HuntJournalScreen.h"
#include "game/progress/ModeLevels.h"

namespace rw {
namespace {

using W = MenuWidgets;
using Screen = HuntJournalScreen;
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kCard{1400, 820};
// Each column is 660 wide: the left runs from -680 to -20 and the right from 20 to 680, inside the
// card's half width of 700.
constexpr float kLeft = -350, kRight = 350;  // the columns' middles
constexpr float kRowHeight = 76;             // a hunt in the list
constexpr float kListHeight = 380;
constexpr Color kCaption{0.85f, 0.9f, 0.85f, 1};

// Takes the left edge as x, while the label is placed by its middle: x -680 with width 210 puts
// the middle at -575. Right-aligned text therefore ends at x + width.
Text* Cell(const std::string& name, GameObject* parent, const std::string& text, float x, float y, float width,
           float size, Text::Alignment align = Text::Alignment::MiddleLeft) {
    Text* t = W::Label(name, parent, text, kCentre, {x + width / 2, y}, {width, 44}, size);
    t->alignment = align;
    return t;
}

// Makes a dark slot and then a bright star at the same place, three times. Only the bright ones,
// all hidden, are returned, so lighting the first n shows a rating of n. x is the middle of the
// first star; at size 26 the next ones follow 30 apart.
std::vector<Handle<GameObject>> Stars(GameObject* parent, float x, float y, float size) {
    std::vector<Handle<GameObject>> lit;
    for (int i = 0; i < 3; ++i) {
        const Vector2 at{x + (size + 4) * static_cast<float>(i), y};
        W::Picture("StarSlot" + std::to_string(i), parent, kCentre, at, {size, size}, {0.1f, 0.12f, 0.1f, 0.7f},
                   "star");
        GameObject* star = W::Picture("Star" + std::to_string(i), parent, kCentre, at, {size, size},
                                      {1, 0.82f, 0.25f, 1}, "star")
                               ->gameObject();
        star->SetActive(false);
        lit.push_back(star);
    }
    return lit;
}

// Builds one set of widgets that serves every mode and stores the changeable ones in the screen
// component. The texts here are placeholders until the screen fills them.
void ModeColumn(Screen* s, GameObject* card) {
    const float x0 = kLeft - 330;  // the column's left edge
    Cell("ShotsCaption", card, "Shots fired", x0, 160, 210, 30)->color = kCaption;
    s->ShotsText = Cell("JournalShots", card, "0", x0 + 210, 160, 95, 32);
    Cell("AccuracyCaption", card, "Accuracy", x0 + 310, 160, 245, 30)->color = kCaption;
    s->AccuracyText = Cell("JournalAccuracy", card, "-", x0 + 560, 160, 100, 32);

    // Header and rows share these edges and widths, which keeps them aligned. Each column ends 10
    // before the next, and the last ends at x0 + 660, the column's right edge.
    const float cols[] = {x0, x0 + 230, x0 + 370, x0 + 490};
    const float widths[] = {220, 130, 110, 170};
    const char* heads[] = {"Animal", "Taken", "Hits", "Longest shot"};
    for (int c = 0; c < 4; ++c)
        Cell(std::string("SpeciesHead") + std::to_string(c), card, heads[c], cols[c], 100, widths[c], 24)->color =
            W::kAccent;
    for (int r = 0; r < Screen::kSpeciesRows; ++r) {
        // The row has no size and sits at the card's centre, so its cells use the same coordinates
        // as children of the card, and switching the row off hides all its cells together.
        GameObject* row = W::Element("SpeciesRow" + std::to_string(r), card, kCentre, {0, 0}, {0, 0});
        // Rows stand at 55, 11, -33 and -77. A fifth, at -121, would run into the "Best time per
        // level" caption, whose top is at -113.
        const float y = 55 - 44.0f * static_cast<float>(r);
        Screen::SpeciesRow sr;
        sr.row = row;
        sr.name = Cell("JournalSpecies", row, "", cols[0], y, widths[0], 28);
        sr.taken = Cell("JournalTaken", row, "", cols[1], y, widths[1], 28);
        sr.hits = Cell("JournalHits", row, "", cols[2], y, widths[2], 28);
        sr.longest = Cell("JournalLongest", row, "", cols[3], y, widths[3], 28);
        row->SetActive(false);
        s->SpeciesRows.push_back(sr);
    }
    // Shares the place of the first species row and starts visible while the rows start hidden, so
    // the two must not be shown together.
    s->NoSpecies = Cell("NoSpecies", card, "No hunts yet", x0, 55, 640, 28)->gameObject();

    Cell("BestTimesCaption", card, "Best time per level", x0, -135, 640, 30)->color = kCaption;
    // Levels fill two columns line by line: index 3 is odd, so it goes right, and 3 / 2 = 1 puts
    // it on the second line at y -224. Five lines, that is ten levels, fit above the card's bottom
    // edge at -410.
    for (int l = 0; l < ModeLevels::Largest(); ++l) {
        const float x = x0 + (l % 2 == 0 ? 0.0f : 340.0f);
        const float y = -180 - 44.0f * static_cast<float>(l / 2);
        GameObject* row = W::Element("LevelBest" + std::to_string(l), card, kCentre, {0, 0}, {0, 0});
        Screen::LevelRow lr;
        lr.row = row;
        Cell("JournalLevel", row, "Level " + std::to_string(l + 1), x, y, 165, 26);
        lr.best = Cell("JournalBestTime", row, "-", x + 165, y, 70, 26);
        // The stars' middles lie at 252, 282 and 312 from x, so the last ends at 325, before the
        // right column begins at 340.
        lr.stars = Stars(row, x + 252, y, 26);
        s->LevelRows.push_back(lr);
    }
}

void HuntColumn(Screen* s, GameObject* card) {
    Cell("LastHuntsCaption", card, "Last hunts", kRight - 330, 160, 660, 30)->color = kCaption;
    // The list's top edge is at 120 and its bottom at -260, which leaves the shots text below it
    // the space from -270 to -390.
    GameObject* view = W::Element("HuntList", card, kCentre, {kRight, 120 - kListHeight / 2}, {660, kListHeight});
    auto* backdrop = view->AddComponent<Image>();
    backdrop->color = {0, 0, 0, 0.25f};
    backdrop->sprite = "panel";
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* viewport = RectTransform::CreateElement("Viewport", view);
    // Full anchors with a zero sizeDelta make the viewport as large as the list, and clipping
    // hides the rows scrolled past its edges.
    viewport->SetAnchors({0, 0}, {1, 1});
    viewport->sizeDelta = {0, 0};
    viewport->clipChildren = true;
    // Tall enough for every row, used or not. The list's 380 shows exactly five rows of 76 at a
    // time.
    const float height = kRowHeight * Screen::kRecentHunts;
    RectTransform* content = RectTransform::CreateElement("Content", viewport->gameObject(), {0.5f, 1}, {0, 0},
                                                          {660, height});
    // With its pivot at the top, the content hangs down from the viewport's upper edge; a middle
    // pivot would put half of it above.
    content->pivot = {0.5f, 1};
    scroll->viewport = viewport;
    scroll->content = content;
    s->HuntList = scroll;

    // The buttons hold a handle, not the raw pointer, and do nothing once the screen is gone.
    Handle<Screen> h(s);
    for (int i = 0; i < Screen::kRecentHunts; ++i) {
        // Row middles lie at -38, -114 and so on down from the content's top; a button 6 lower
        // than its row leaves the gap between two hunts.
        Button* button = W::MakeButton("JournalHunt_BtnClick" + std::to_string(i), content->gameObject(), "", {0.5f, 1},
                                       {0, -kRowHeight * (static_cast<float>(i) + 0.5f)}, {640, kRowHeight - 6},
                                       [h, i] {
                                           if (Screen* screen = h.get()) screen->ShowHunt(i);
                                       });
        button->isDefault = i == 0;  // the keys and pad start at the newest hunt
        GameObject* row = button->gameObject();
        row->GetComponent<Image>()->color = {0.1f, 0.2f, 0.14f, 1};
        Screen::HuntRow hr;
        hr.row = row;
        // The date on top with the stars, or "Failed" in their place; the mode, level and hits below.
        hr.when = Cell("JournalWhen", row, "", -310, 17, 450, 22);
        // The label and the stars both end at 310 (160 + 150, and 232 + 2 * 32 + 14), so they
        // overlap and only one of them may be on.
        hr.result = Cell("JournalResult", row, "Failed", 160, 17, 150, 22, Text::Alignment::MiddleRight);
        hr.result.get()->color = {1, 0.55f, 0.45f, 1};
        // A parent of their own lets the stars be switched off together with their dark slots.
        GameObject* starRow = W::Element("Stars", row, kCentre, {0, 0}, {0, 0});
        hr.starRow = starRow;
        hr.stars = Stars(starRow, 232, 17, 28);
        hr.mode = Cell("JournalMode", row, "", -310, -17, 290, 22);
        hr.mode.get()->color = kCaption;
        hr.level = Cell("JournalHuntLevel", row, "", -10, -17, 140, 22);
        hr.hits = Cell("JournalHuntHits", row, "", 130, -17, 180, 22);
        row->SetActive(false);
        s->HuntRows.push_back(hr);
    }
    // A child of the list and not of the scrolled content, so it stays in the middle.
    s->NoHunts = W::Label("NoHunts", view, "No hunts yet", kCentre, {0, 0}, {600, 60}, 30)->gameObject();
    Text* shots = W::Label("ShotsOfHunt", card, "", kCentre, {kRight, -330}, {660, 120}, 22);
    shots->localize = false;  // written from translated pieces
    s->ShotsOfHunt = shots;
}

}  // namespace

// The controller sits on the panel while the widgets hang on the card inside it. The columns are
// filled through the controller's fields, and b.journal then hands it to the rest of the menu
// build.
void BuildJournal(MenuBuild& b, GameObject* canvas) {
    GameObject* panel = nullptr;
    GameObject* card = W::Modal("JournalPanel", canvas, "HUNTING JOURNAL", kCard, &panel);
    auto* screen = panel->AddComponent<Screen>();
    screen->Panel = panel;
    Handle<Screen> h(screen);
    for (int m = 0; m < static_cast<int>(b.data.modes.size()); ++m) {
        // Four tabs stand at -495, -165, 165 and 495 with gaps of 10. A fifth would land at 825,
        // outside the card.
        Button* tab = W::MakeButton("JournalTab_BtnClick" + std::to_string(m), card, "", {0.5f, 1},
                                    {-495.0f + 330 * static_cast<float>(m), -170}, {320, 64}, [h, m] {
                                        if (Screen* s = h.get()) s->ShowMode(m);
                                    });
        tab->gameObject()->GetComponent<Image>()->color = {0, 0, 0, 0.25f};
        W::Label("ModeName", tab->gameObject(), b.data.modes[m].name, kCentre, {0, 0}, {310, 64}, 28);
        W::Picture("Selected", tab->gameObject(), {0.5f, 0}, {0, 4}, {290, 8}, W::kAccent)
            ->gameObject()
            ->SetActive(false);
        // Tabs and names are added together, so index m means the same mode in both lists and in
        // ShowMode. Only the tab itself is stored: its "Selected" bar has to be reached through
        // the tab's children.
        screen->ModeTabs.push_back(tab->gameObject());
        screen->ModeNames.push_back(b.data.modes[m].name);
    }
    ModeColumn(screen, card);
    HuntColumn(screen, card);
    W::MakeButton(
        "JournalBack_BtnClick", card, "Back", {0, 1}, {130, -80}, {220, 90},
        [h] {
            if (Screen* s = h.get()) s->Close();
        },
        40);
    b.journal = screen;
}

}  // namespace rw
