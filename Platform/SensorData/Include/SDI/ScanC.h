#pragma once
#include "API/BaseC.h"

#include <string>
#include <vector>

namespace SDI
{
// The directions a scan of the scanning instrument measures, in order: horizontal
// reading and zenith angle (radians) and a distance, -1 where none is known.
class ScanTargetListC
{
public:
    struct DirectionS
    {
        double dHz;
        double dV;
        double dDistance;
    };

    void Append(const DirectionS& oDirection) { m_voDirections.push_back(oDirection); }
    // Non-zero when the list holds directions.
    int HasTargets() const { return m_voDirections.empty() ? 0 : 1; }
    const std::vector<DirectionS>& GetDirections() const { return m_voDirections; }

private:
    std::vector<DirectionS> m_voDirections;
};

// A scan definition handed to the scanning service: a property word, the scan's name
// (which names its result and its file) and its directions.
class ScanC : public API::BaseC
{
public:
    void SetProperty(long lProperty) { m_lProperty = lProperty; }
    long GetProperty() const { return m_lProperty; }
    void SetName(const std::wstring& strName) { m_strName = strName; }
    const std::wstring& GetName() const { return m_strName; }
    void SetTargetList(const ScanTargetListC& oTargets) { m_oTargets = oTargets; }
    const ScanTargetListC& GetTargetList() const { return m_oTargets; }

private:
    long m_lProperty = 0;
    std::wstring m_strName;
    ScanTargetListC m_oTargets;
};
} // namespace SDI
