#pragma once
#include "Common/StringC.h"

#include <memory>
#include <vector>

namespace CV
{
// Point names with a found mark, for matching the points a surveyor chose against the
// points of a job.
class CogoPointNameListC
{
public:
    // Appended unfound.
    void Add(const StringC& strName);
    // Marks the first item of that name (exact, case-sensitive); false when none has it.
    // An item marked before still answers true.
    bool MarkFound(const StringC& strName);
    long GetCount() const { return static_cast<long>(m_vecItems.size()); }
    // False for an index out of range.
    bool IsFound(long lIndex) const;
    // Empty for an index out of range.
    const StringC& GetName(long lIndex) const;

private:
    struct ItemS
    {
        StringC strName;
        bool bFound = false;
    };
    bool IsInRange(long lIndex) const { return lIndex >= 0 && lIndex < GetCount(); }

    std::vector<std::unique_ptr<ItemS>> m_vecItems;
};
} // namespace CV
