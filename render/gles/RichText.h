#pragma once
// Colour tags in a label's text: "<color=#rrggbb>" or "<color=#rrggbbaa>" up to "</color>" colours
// what lies between; the tags themselves are not drawn. Anything else is plain text.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rw {

struct RichText {
    struct Run {
        size_t begin, end;  // bytes of `plain`
        Color color;
    };
    std::string plain;
    std::vector<Run> runs;

    static bool HasTags(const std::string& text) { return text.find("<color=#") != std::string::npos; }
    static RichText Parse(const std::string& text);
    // The colour of the byte at `at` of `plain`: a run's, or `base` outside every run.
    Color At(size_t at, Color base) const;
};

}  // namespace rw
