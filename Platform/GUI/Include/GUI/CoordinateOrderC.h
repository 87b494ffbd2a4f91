#pragma once
#include "OBS/SubjectC.h"

namespace GUI
{
// The surveyor's order of the plan coordinates on the screens: easting first unless set
// otherwise. A change is announced on the subject (event 0).
class CoordinateOrderC
{
public:
    static CoordinateOrderC* Instance();

    bool IsNorthFirst() const { return m_bNorthFirst; }
    // Announces only a change.
    void SetNorthFirst(bool bNorthFirst);
    OBS::SubjectC& GetSubject() { return m_oSubject; }

private:
    CoordinateOrderC() = default;

    bool m_bNorthFirst = false;
    OBS::SubjectC m_oSubject;
};
} // namespace GUI
