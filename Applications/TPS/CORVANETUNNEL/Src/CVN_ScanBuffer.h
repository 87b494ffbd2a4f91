#pragma once
#include "CVN_ScanPointInfo.h"

#include <cstddef>
#include <vector>

namespace CVN
{
// The measured points of a scan not yet written to the job, in the order of measurement.
// Counted and indexed without a limit of its own: a scanner's profiles may bring more
// points than a short counts.
class ScanBufferC
{
public:
    virtual ~ScanBufferC() = default;

    void Add(ScanPointInfoC&& oInfo) { m_voEntries.push_back(std::move(oInfo)); }
    // Null for an index not below the count.
    const ScanPointInfoC* GetAt(size_t nIndex) const { return nIndex < m_voEntries.size() ? &m_voEntries[nIndex] : nullptr; }
    size_t GetCount() const { return m_voEntries.size(); }
    void Clear() { m_voEntries.clear(); }

private:
    std::vector<ScanPointInfoC> m_voEntries;
};
} // namespace CVN
