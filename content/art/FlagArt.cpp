/*
 * Describes flags as data for a renderer to draw: coloured bands with relative weights, a
 * direction and an optional cross. OfSprite strips the sprite prefix and passes the rest to Of,
 * which matches the code exactly.
 */
#include "content/art/FlagArt.h"

namespace rw {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{0.8f, 0.1f, 0.15f, 1};

}  // namespace

std::optional<FlagArt::Flag> FlagArt::Of(std::string_view code) {
    // The language's home country, simplified to its bands; English takes the cross of England.
    if (code == "en") return Flag{false, {{kWhite, 1}}, kRed};
    if (code == "de")
        return Flag{false, {{{0.05f, 0.05f, 0.05f, 1}, 1}, {{0.85f, 0.0f, 0.0f, 1}, 1}, {{1, 0.8f, 0, 1}, 1}}, {}};
    if (code == "fr") return Flag{true, {{{0, 0.15f, 0.55f, 1}, 1}, {kWhite, 1}, {{0.93f, 0.16f, 0.22f, 1}, 1}}, {}};
    // Weights 1, 2, 1 give the middle band half the height.
    if (code == "es")
        return Flag{
            false, {{{0.67f, 0.08f, 0.11f, 1}, 1}, {{0.95f, 0.75f, 0, 1}, 2}, {{0.67f, 0.08f, 0.11f, 1}, 1}}, {}};
    if (code == "it") return Flag{true, {{{0, 0.57f, 0.27f, 1}, 1}, {kWhite, 1}, {{0.81f, 0.17f, 0.22f, 1}, 1}}, {}};
    if (code == "pt") return Flag{true, {{{0, 0.4f, 0, 1}, 2}, {{1, 0, 0, 1}, 3}}, {}};
    if (code == "pl") return Flag{false, {{kWhite, 1}, {{0.86f, 0.08f, 0.24f, 1}, 1}}, {}};
    if (code == "ru") return Flag{false, {{kWhite, 1}, {{0, 0.22f, 0.65f, 1}, 1}, {{0.84f, 0.17f, 0.12f, 1}, 1}}, {}};
    return std::nullopt;
}

std::optional<FlagArt::Flag> FlagArt::OfSprite(std::string_view sprite) {
    // substr shortens its count on a short name, so "fl" simply fails to match. Past this test the
    // name holds the whole prefix, which keeps the next substr in range; a bare prefix leaves an
    // empty code and no flag.
    if (sprite.substr(0, kSpritePrefix.size()) != kSpritePrefix) return std::nullopt;
    return Of(sprite.substr(kSpritePrefix.size()));
}

}  // namespace rw
