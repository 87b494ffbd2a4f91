#pragma once
#include <cstdint>

namespace CV
{
// Names one element (a stringline or line) of a job by its unique id and the kind of job
// it comes from. Only the unique id is stored in the job database, so stored lines read
// back with source SD_RoadJob.
class ElementIdentityC
{
public:
    enum SourceE : int32_t
    {
        SD_RoadJob = 0,
        SD_DataJob = 1,
        SD_MeasJob = 2
    };

    ElementIdentityC();
    ElementIdentityC(uint32_t ulUniqueId, SourceE eSource);
    ElementIdentityC(const ElementIdentityC& other);
    virtual ~ElementIdentityC();
    ElementIdentityC& operator=(const ElementIdentityC& other);

    void Reset();
    // A unique id of 0 names no element.
    bool IsValid() const;
    bool IsValidForSource(SourceE eSource) const;

    uint32_t GetUniqueId() const { return m_ulUniqueId; }
    void SetUniqueId(uint32_t ulUniqueId) { m_ulUniqueId = ulUniqueId; }
    SourceE GetSource() const { return m_eSource; }
    void SetSource(SourceE eSource) { m_eSource = eSource; }

    // The same element: unique id and source both equal.
    friend bool operator==(const ElementIdentityC& oA, const ElementIdentityC& oB)
    {
        return oA.m_ulUniqueId == oB.m_ulUniqueId && oA.m_eSource == oB.m_eSource;
    }

private:
    uint32_t m_ulUniqueId;
    SourceE m_eSource;
};
} // namespace CV
