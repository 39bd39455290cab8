/*
 * Positions children by writing their anchors, size and anchored position, then may resize the
 * element itself to match. Each flow direction walks the active children in order with a cursor or
 * a cell index, and works out the total content size, paddings included. That total is used only
 * when fitContent is set, where it becomes a new sizeDelta along the flow.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace rw {

namespace {
// Pins `c` to its parent's upper-left corner with its own upper-left at (left, -top).
void place(RectTransform& c, float left, float top, Vector2 size) {
    c.SetAnchor({0, 1});
    c.sizeDelta = size;
    // The pivot is what anchoredPosition names, so the corner is shifted by the pivot's share of
    // the size; y is up, hence the minus signs. A 100x40 child with a centred pivot at left 10,
    // top 20 gets (60, -40).
    c.anchoredPosition = {left + c.pivot.x * size.x, -top - (1 - c.pivot.y) * size.y};
}
}  // namespace

bool LayoutGroup::Arrange(RectTransform& self) {
    std::vector<RectTransform*> kids;
    for (auto& child : gameObject()->children())
        if (child->activeSelf())
            if (auto* rt = child->GetComponent<RectTransform>()) kids.push_back(rt);

    float x = paddingLeft, y = paddingTop;
    Vector2 content{paddingLeft + paddingRight, paddingTop + paddingBottom};
    if (direction == Direction::Horizontal) {
        float tallest = 0;
        for (size_t i = 0; i < kids.size(); ++i) {
            Vector2 s = kids[i]->sizeDelta;
            place(*kids[i], x, y, s);
            // Spacing goes between children only, so the last one adds none and the content ends
            // right at the padding.
            x += s.x + (i + 1 < kids.size() ? spacing.x : 0);
            tallest = std::max(tallest, s.y);
        }
        content = {x + paddingRight, paddingTop + tallest + paddingBottom};
    } else if (direction == Direction::Vertical) {
        float widest = 0;
        for (size_t i = 0; i < kids.size(); ++i) {
            Vector2 s = kids[i]->sizeDelta;
            place(*kids[i], x, y, s);
            y += s.y + (i + 1 < kids.size() ? spacing.y : 0);
            widest = std::max(widest, s.x);
        }
        content = {paddingLeft + widest + paddingRight, y + paddingBottom};
    } else {
        int cols = columns;
        if (cols <= 0) {
            float inner = self.rect().width - paddingLeft - paddingRight;
            // n cells take n - 1 gaps, so one spacing is added to the width to make every cell
            // count as cell plus gap. With 320 inside, cells of 100 and spacing 10, 330 / 110
            // gives 3 columns; 320 / 110 would give 2. At least one column is kept, as the index
            // maths below divides by it.
            cols = std::max(1, static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
        }
        int n = static_cast<int>(kids.size());
        for (int i = 0; i < n; ++i) {
            int col = i % cols, row = i / cols;
            place(*kids[i], paddingLeft + col * (cellSize.x + spacing.x), paddingTop + row * (cellSize.y + spacing.y),
                  cellSize);
        }
        // Rounds up so a part-filled row counts: 7 children in 3 columns make 3 rows. No children
        // make 0 rows, and the max below keeps the gap count from going negative.
        int rows = (n + cols - 1) / cols;
        int usedCols = std::min(n, cols);
        content = {paddingLeft + usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x + paddingRight,
                   paddingTop + rows * cellSize.y + std::max(0, rows - 1) * spacing.y + paddingBottom};
    }

    if (!fitContent) return false;
    // Only the size along the flow changes; the anchor box's share of the size stays.
    Vector2 before = self.sizeDelta;
    // The laid-out size is the anchor box plus sizeDelta, so the difference is the box. With a box
    // 300 wide and content of 500, sizeDelta.x becomes 200. This relies on rect() having been laid
    // out with the current sizeDelta.
    float anchorBoxW = self.rect().width - self.sizeDelta.x, anchorBoxH = self.rect().height - self.sizeDelta.y;
    if (direction == Direction::Horizontal) self.sizeDelta.x = content.x - anchorBoxW;
    else self.sizeDelta.y = content.y - anchorBoxH;
    return !(before == self.sizeDelta);
}

}  // namespace rw
