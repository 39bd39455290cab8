#pragma once
// The one route from the stored graphics quality to the renderer's preset. The start puts a quality in
// force (the stored one, or the run's own); from then on Follow puts the stored one in force whenever
// it differs from the one last followed: the settings overlay calls it as it stores a choice (so the
// choice shows at once) and the start-up calls it at the end of every frame whose writes changed a
// setting (a reset to defaults). A quality put in force by hand for the run (the driver's `quality`)
// stays until the stored one moves. Main thread.
#include <optional>

namespace rw {

class QualityChoice {
public:
    QualityChoice() = delete;

    // `runLevel`: a quality for this run only (0 low, 1 medium, 2 high); none: the stored one.
    static void Start(std::optional<int> runLevel);
    static void Follow();

private:
    static inline int followed_ = -1;  // the stored quality last put in force
};

}  // namespace rw
