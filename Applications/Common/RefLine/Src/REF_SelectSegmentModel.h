#pragma once
#include "GMP/PolycurveC.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/GModelC.h"

namespace REF
{
// The segment step's own items: the line, the chosen segment counted in the direction the
// line is used, and that segment's kind, length and start along the line.
class SelectSegmentModelC : public GUI::GModelC
{
public:
    enum ItemE : long
    {
        ID_LINE = 1,
        ID_SEGMENT_NO = 2,
        ID_SEGMENTTYPE = 3,
        ID_SEGMENTLENGTH = 4,
        ID_STARTDISTANCE = 5,
        ID_STARTCHAINAGE = 6
    };

    SelectSegmentModelC();
    ~SelectSegmentModelC() override;

    const GMP::RefCountPtrC<GMP::PolycurveC>& GetLine() const { return m_spLine; }
    void SetLine(const GMP::RefCountPtrC<GMP::PolycurveC>& spLine);
    unsigned long GetSegmentCount() const { return m_ulSegmentCount; }
    bool IsShowChainage() const { return m_bShowChainage; }
    void SetShowChainage(bool bShow) { m_bShowChainage = bShow; }
    double GetStartChainage() const { return m_dStartChainage; }
    void SetStartChainage(double dChainage) { m_dStartChainage = dChainage; }
    bool IsReverse() const { return m_bReverse; }
    void SetReverse(bool bReverse) { m_bReverse = bReverse; }
    unsigned long GetSegmentNo() const;
    void SetSegmentNo(unsigned long ulSegmentNo);
    // The element of a number counted in the direction of use; null outside 1 to count.
    const GMP::SegmentC* GetSegmentByNo(unsigned long ulSegmentNo) const;
    // The chosen segment's kind, length and start into the items; a number past the line
    // changes nothing.
    void UpdateSegmentInfo();
    // The other direction, the same element chosen under its new number.
    void Reverse();

private:
    GMP::RefCountPtrC<GMP::PolycurveC> m_spLine;
    unsigned long m_ulSegmentCount = 0;
    bool m_bShowChainage = false;
    double m_dStartChainage = 0.0;
    bool m_bReverse = false;
};
} // namespace REF
