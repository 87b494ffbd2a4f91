#pragma once
#include "MscKernel/KitApi.h"
#include "MscKernel/KitMemory.h"
#include "MscKernel/MscString.h"

#include <atomic>

namespace MscKernel::General
{
// Progress of a long kit operation. The operation moves the position from where it stands
// toward the range end, calls the callback and tests the escape flag at bounded intervals;
// a set flag abandons the operation with E_Escape. The flag may be set from another thread.
class MSC_KIT_API Thermometer : public KitObject
{
public:
    using Callback = void (*)(Thermometer*);

    // The scale runs from 0 to nSteps + 1, which is also the first range end.
    Thermometer(int nSteps, const MscString& strName, void* pUserData, Callback fnCallback, bool bVisible);

    double GetPosition() const { return m_dPosition; }
    void SetPosition(double dPosition) { m_dPosition = dPosition; }
    double GetRangeEnd() const { return m_dRangeEnd; }
    void SetRangeEnd(double dRangeEnd) { m_dRangeEnd = dRangeEnd; }
    void* GetUserData() const { return m_pUserData; }
    void SetUserData(void* pUserData) { m_pUserData = pUserData; }
    void SetEscape(bool bEscape) { m_bEscape = bEscape; }
    bool IsEscape() const { return m_bEscape; }
    const MscString& GetName() const { return m_strName; }

    // Called by the kit's operations: position = start + fraction × (range end − start),
    // the callback, then E_Escape when the flag is set.
    void Advance(double dStart, double dFraction);

private:
    MscString m_strName;
    double m_dPosition = 0.0;
    double m_dRangeEnd;
    void* m_pUserData;
    Callback m_fnCallback;
    std::atomic<bool> m_bEscape{false};
};
} // namespace MscKernel::General
