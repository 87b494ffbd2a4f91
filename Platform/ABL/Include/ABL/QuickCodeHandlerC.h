#pragma once
#include "Common/StringC.h"
#include "OBS/SubjectC.h"

#include <functional>

namespace ABL
{
// The framework's quick-code handler of a survey screen: a code the surveyor keys in (in the
// host the QUICKCODE command) becomes its current code with its kind, and a complete code is
// announced on its subject (EVT_ValidCode) from the event queue. Only the active handler, the
// one of the screen shown, takes codes.
class QuickCodeHandlerC
{
public:
    static constexpr long EVT_ValidCode = 1;
    // The kinds of code a survey acts on: two that measure, two that hand the code to the
    // framework's set-up steps 38 and 39 as their station.
    enum KindE : long
    {
        KIND_Measure = 2,
        KIND_MeasureOther = 3,
        KIND_Station = 4,
        KIND_StationOther = 5
    };

    QuickCodeHandlerC() = default;
    ~QuickCodeHandlerC();
    QuickCodeHandlerC(const QuickCodeHandlerC&) = delete;
    QuickCodeHandlerC& operator=(const QuickCodeHandlerC&) = delete;

    void Activate(bool bActive);
    bool IsActive() const;
    // The code keyed in goes to the active handler; false when there is none.
    static bool EnterCode(long lKind, const StringC& strCode);

    bool HasCode() const { return m_bCode; }
    long GetKind() const { return m_lKind; }
    const StringC& GetCode() const { return m_strCode; }
    // The code has been used.
    void Release() { m_bCode = false; }
    // A code of kind 4 or 5 goes on as the station of the framework's set-up step 38 or 39
    // and is used; false, the code kept, for the other kinds.
    bool HandToSetUp();
    // What a survey does with the code keyed in: a measuring code calls fnMeasure, the
    // survey's own measurement of the point, and a station code goes on to the set-up.
    void Dispatch(const std::function<void()>& fnMeasure);
    OBS::SubjectC& GetSubject() { return m_oSubject; }

private:
    bool m_bCode = false;
    long m_lKind = 0;
    StringC m_strCode;
    OBS::SubjectC m_oSubject;
};
} // namespace ABL
