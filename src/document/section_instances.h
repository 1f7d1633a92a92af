#pragma once
#include <algorithm>

// Which instances of the sections of a document are added
// (SectionInstanceFlags) and how many instance slots each section has had
// (SectionInstanceCounts). Sections 0..20, instances 0..300; anything outside
// reads as not added / 0 and is not stored.
class SectionInstanceTable {
public:
    static constexpr int kSections = 21;
    static constexpr int kInstances = 300;

    bool added(int section, int instance) const
    {
        return valid(section) && instance >= 0 && instance <= kInstances && m_flags[instance][section];
    }
    void setAdded(int section, int instance, bool value)
    {
        if (valid(section) && instance >= 0 && instance <= kInstances)
            m_flags[instance][section] = value;
    }
    int count(int section) const { return valid(section) ? m_counts[section] : 0; }
    void setCount(int section, int value)
    {
        if (valid(section))
            m_counts[section] = std::clamp(value, 0, kInstances);
    }
    void clear() { *this = SectionInstanceTable(); }
    // A new document: instance 1 of every mandatory section added and counted,
    // every other section without instances.
    template <typename Flags>
    void resetFromMandatory(const Flags& mandatory)
    {
        clear();
        for (int s = 0; s < int(mandatory.size()) && s < kSections; ++s) {
            setAdded(s, 1, mandatory[s]);
            setCount(s, mandatory[s] ? 1 : 0);
        }
    }

private:
    static bool valid(int section) { return section >= 0 && section < kSections; }
    bool m_flags[kInstances + 1][kSections] = {};
    int m_counts[kSections] = {};
};

