#pragma once
// The law of silent inputs. Where the input is silent on a fact a check needs
// (a record absent, a field left at the value that stands for "not given"),
// each decision takes the least favourable value of the fact's range, or the
// item gives no verdict. So, for every optional input of a check and every
// item it writes, the item's ratio with the input absent is at least the
// worst ratio over a sample of the input's plausible values (the range's ends
// included), or the item is refused. An item that passes a member with the
// input absent which it fails with some plausible value of that input breaks
// the law.
//
// A family law draws a plausible member, and for each optional input hands
// SilentBreach the verdicts of the check with the input absent and with each
// sampled value. docs/engine/silent-inputs.md lists every optional input of
// every check with the reading it takes; the inputs a law does not sample are
// listed there with the reason.
#include "laws.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zem_props {

// A check's verdicts on one member, item by item: the ratio each item gives
// (demand over resistance: the larger, the more severe), or no ratio where the
// item is refused. `refused` holds the check's reason where the whole member
// was refused (the item map is then empty).
struct Verdicts {
    std::map<std::string, std::optional<double>> items;
    std::string refused;

    static Verdicts Refused(std::string why) {
        Verdicts v;
        v.refused = why.empty() ? std::string("refused") : std::move(why);
        return v;
    }
    bool WholeRefused() const { return !refused.empty(); }
    void Set(const std::string& item, std::optional<double> ratio) { items[item] = ratio; }
};

// One sampled value of an optional input: its label and the check's verdicts.
struct Sample {
    std::string label;
    Verdicts verdicts;
};

namespace detail {
inline std::string RatioText(const std::optional<double>& r) {
    if (!r) return "refused";
    std::ostringstream s;
    s.precision(10);
    s << *r;
    return s.str();
}
}  // namespace detail

// The check's verdicts on the member with each sampled value of an input:
// `set` labels each value and applies it to a copy of `m`.
template <class M, class F>
std::vector<Sample> Each(const M& m, F check, const std::vector<std::pair<std::string, std::function<void(M&)>>>& set) {
    std::vector<Sample> out;
    for (const auto& [label, apply] : set) {
        M s = m;
        apply(s);
        out.push_back({label, check(s)});
    }
    return out;
}

// The breach of the law by one optional input, or nothing. `absent`: the
// verdicts with the input absent; `samples`: with each plausible value. For
// every item: a refusal (of the item, or of the whole member) keeps the law;
// a ratio must be at least the largest ratio any sample gives that item, less
// `rel` of it (the check's own resolution where a solver reads it). A sample
// the check refuses is no member it passes, and does not count. An infinite
// ratio (a demand against a resistance of nothing) is the most severe; a
// ratio that is not a number, or an item the absent reading writes that a
// sample does not, is not judged here (the other laws see them).
inline std::optional<std::string> SilentBreach(const std::string& input, const Verdicts& absent,
                                               const std::vector<Sample>& samples, double rel = 1e-9) {
    if (absent.WholeRefused()) return std::nullopt;
    for (const auto& [item, ratio] : absent.items) {
        if (!ratio) continue;  // the item is refused: no verdict, the law holds
        if (std::isnan(*ratio)) return input + " absent: item " + item + " gives a ratio that is not a number";
        if (std::isinf(*ratio)) continue;
        for (const Sample& s : samples) {
            if (s.verdicts.WholeRefused()) continue;
            const auto it = s.verdicts.items.find(item);
            if (it == s.verdicts.items.end() || !it->second || std::isnan(*it->second)) continue;
            const double worst = *it->second;
            if (std::isinf(worst) || *ratio < worst - rel * std::fabs(worst)) {
                std::ostringstream m;
                m.precision(10);
                m << input << " absent: item " << item << " ratio " << *ratio << " is milder than "
                  << worst << " with " << input << " " << s.label;
                return m.str();
            }
        }
    }
    return std::nullopt;
}

// The same law where the absent reading must refuse (an input whose range has
// no safe end: a force, a length the member may have any value of): a breach
// is any item with a ratio.
inline std::optional<std::string> SilentMustRefuse(const std::string& input, const Verdicts& absent) {
    if (absent.WholeRefused()) return std::nullopt;
    for (const auto& [item, ratio] : absent.items)
        if (ratio) return input + " absent: item " + item + " gives a verdict (" + detail::RatioText(ratio) +
                          ") where the input has no safe value";
    return std::nullopt;
}

// Runs one family's optional inputs: each entry names an input and computes
// its breach; the first breach fails the property with its text.
struct SilentInput {
    std::string name;
    std::function<std::optional<std::string>()> breach;
};

// Every input is judged; the property fails naming every breach.
inline void AssertSilentInputs(const std::vector<SilentInput>& inputs) {
    std::string all;
    for (const SilentInput& in : inputs) {
        const std::optional<std::string> b = in.breach();
        if (b) all += (all.empty() ? "" : "\n") + *b;
    }
    if (!all.empty()) RC_FAIL(all);
}

}  // namespace zem_props
