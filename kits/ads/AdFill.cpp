/*
 * Turns a JSON description of simulated ad answers into an AdFill. Load and Parse differ in where
 * the text comes from and meet in FromJson, which reads the network-wide settings and passes each
 * format's section through ReadFormat. Optional fields left out keep a default, while a negative
 * delay or an amount out of range is reported on its own JSON node. For then picks one format's
 * settings out of the result.
 */
#include "kits/ads/AdFill.h"

#include <algorithm>

#include "engine/core/Json.h"

namespace rw::ads {
namespace {

// The fallback is returned unchecked, so callers must pass one that is itself zero or more. A
// delay of 0 is accepted, -0.5 is refused.
double NonNegative(const Json& obj, const std::string& key, double fallback) {
    if (!obj.has(key)) return fallback;
    double v = obj[key].asNumber();
    if (v < 0) obj[key].fail("must not be negative");
    return v;
}

FormatFill ReadFormat(const Json& root, const std::string& key) {
    FormatFill f;
    const Json* j = root.find(key);
    if (!j) return f;  // a format the file leaves out never fills
    if (!j->isObject()) j->fail("expected an object");
    f.fill = (*j)["fill"].asBool();
    f.loadDelaySeconds = NonNegative(*j, "loadDelaySeconds", f.loadDelaySeconds);
    f.error = j->getString("error", "");
    f.showError = j->getString("showError", "");
    f.showSeconds = NonNegative(*j, "showSeconds", f.showSeconds);
    f.closeDelaySeconds = NonNegative(*j, "closeDelaySeconds", f.closeDelaySeconds);
    f.closesEarly = j->getBool("closesEarly", false);
    f.rewardAfterClose = j->getBool("rewardAfterClose", false);
    f.title = j->getString("title", f.title);
    if (const Json* p = j->find("paid")) {
        AdValue v;
        v.currencyCode = (*p)["currency"].asString();
        if (v.currencyCode.size() != 3) (*p)["currency"].fail("expected a three-letter currency code");
        double micros = (*p)["valueMicros"].asNumber();
        // The upper bound stays below 2^53 (about 9.007e15), up to which a double holds whole
        // numbers exactly, and well inside int64_t. The cast below drops a fraction: 1250.7
        // becomes 1250.
        if (micros < 0 || micros > 9.0e15) (*p)["valueMicros"].fail("must be from 0 to 9e15");
        v.valueMicros = static_cast<int64_t>(micros);
        f.paid = v;
    }
    return f;
}

AdFill FromJson(const Json& root) {
    if (!root.isObject()) root.fail("expected an object");
    AdFill fill;
    fill.testMode = root.getBool("testMode", true);
    fill.initDelaySeconds = NonNegative(root, "initDelaySeconds", 0.0);
    if (const Json* adapters = root.find("adapters")) {
        for (const Json& a : adapters->items())
            fill.adapters.emplace_back(a["name"].asString(),
                                       a["ready"].asBool() ? AdapterState::Ready : AdapterState::NotReady);
    }
    const Json& formats = root["formats"];
    if (!formats.isObject()) formats.fail("expected an object");
    fill.banner = ReadFormat(formats, "banner");
    fill.interstitial = ReadFormat(formats, "interstitial");
    fill.rewarded = ReadFormat(formats, "rewarded");
    fill.rewardedInterstitial = ReadFormat(formats, "rewardedInterstitial");
    fill.appOpen = ReadFormat(formats, "appOpen");
    if (const Json* c = root.find("consent")) {
        fill.consent.required = c->getBool("required", false);
        fill.consent.canRequestAds = c->getBool("canRequestAds", true);
        fill.consent.updateError = c->getString("updateError", "");
        fill.consent.formError = c->getString("formError", "");
        fill.consent.delaySeconds = NonNegative(*c, "delaySeconds", 0.0);
    }
    // Has to follow the last read: a field looked up after this call would already count as
    // unread.
    root.refuseUnread();
    return fill;
}

}  // namespace

// The reference points into this AdFill and must not outlive it. The return after the switch
// covers a value outside the enumerators.
const FormatFill& AdFill::For(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner: return banner;
        case AdFormat::Interstitial: return interstitial;
        case AdFormat::Rewarded: return rewarded;
        case AdFormat::RewardedInterstitial: return rewardedInterstitial;
        case AdFormat::AppOpen: return appOpen;
    }
    return banner;
}

AdFill AdFill::Load(const std::string& path) { return FromJson(Json::ParseFile(path)); }
AdFill AdFill::Parse(const std::string& text, const std::string& fileName) {
    return FromJson(Json::Parse(text, fileName));
}

}  // namespace rw::ads
