/*
 * Keeps the line, its direction of use and the chosen segment, and works out what the pages show
 * about that segment. Number, kind, length and start are held as model items; line, count,
 * direction and start chainage are plain members. Changing any of these does not refresh the
 * items: UpdateSegmentInfo has to run afterwards.
 */
#include "REF_SelectSegmentModel.h"

#include "GMP/SegmentC.h"
#include "UTL/Report.h"

#include <string>

namespace REF
{
namespace
{
// The common texts of a straight and an arc.
constexpr unsigned long TOK_STRAIGHT = 10616;
constexpr unsigned long TOK_ARC = 10615;

// Reports a failed item call under the given text and carries on.
void Check(bool bDone, const char* pszAssertion)
{
    if (!bDone)
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
}
} // namespace

SelectSegmentModelC::SelectSegmentModelC()
{
    Check(AddItem(ID_LINE, VT_String), "AddItem( ID_LINE, GUI::GModelC::VT_WString )");
    Check(AddItem(ID_SEGMENT_NO, VT_Long), "AddItem( ID_SEGMENT_NO, GUI::GModelC::VT_ULong )");
    Check(AddItem(ID_SEGMENTTYPE, VT_String), "AddItem( ID_SEGMENTTYPE, GUI::GModelC::VT_WString )");
    Check(AddItem(ID_SEGMENTLENGTH, VT_Real), "AddItem( ID_SEGMENTLENGTH, GUI::GModelC::VT_Real )");
    Check(AddItem(ID_STARTCHAINAGE, VT_Real), "AddItem( ID_STARTCHAINAGE, GUI::GModelC::VT_Real )");
    Check(AddItem(ID_STARTDISTANCE, VT_Real), "AddItem( ID_STARTDISTANCE, GUI::GModelC::VT_Real )");
}

SelectSegmentModelC::~SelectSegmentModelC() = default;

// Takes the count along with the line, 0 for a null one. Number and direction keep their values
// until set separately.
void SelectSegmentModelC::SetLine(const GMP::RefCountPtrC<GMP::PolycurveC>& spLine)
{
    m_spLine = spLine;
    m_ulSegmentCount = spLine ? static_cast<unsigned long>(spLine->GetSegmentCount()) : 0;
}

unsigned long SelectSegmentModelC::GetSegmentNo() const
{
    long lNo = 1;
    GetItemVal(ID_SEGMENT_NO, lNo);
    return static_cast<unsigned long>(lNo);
}

void SelectSegmentModelC::SetSegmentNo(unsigned long ulSegmentNo)
{
    Check(SetItemVal(ID_SEGMENT_NO, static_cast<long>(ulSegmentNo)),
          "pModel->SetItemVal(SelectSegmentModelC::ID_SEGMENT_NO, ulSegmentNo)");
}

const GMP::SegmentC* SelectSegmentModelC::GetSegmentByNo(unsigned long ulSegmentNo) const
{
    if (!m_spLine || ulSegmentNo < 1 || ulSegmentNo > m_ulSegmentCount)
    {
        return nullptr;
    }
    // The line itself is not turned, only the index is mirrored: of 5 segments, number 2 is index
    // 1 forwards and index 3 in reverse.
    return m_spLine->GetSegment(m_bReverse ? m_ulSegmentCount - ulSegmentNo : ulSegmentNo - 1);
}

void SelectSegmentModelC::UpdateSegmentInfo()
{
    const unsigned long ulNo = GetSegmentNo();
    const GMP::SegmentC* poSegment = GetSegmentByNo(ulNo);
    if (poSegment == nullptr)
    {
        return;
    }
    // Counted from the start of the line, whichever way it is used.
    double dPassed = 0.0;
    // Sums the segments stored before the chosen one; in reverse these are the ones that follow it
    // in use.
    for (unsigned long ulBefore = 0; ulBefore < (m_bReverse ? m_ulSegmentCount - ulNo : ulNo - 1); ++ulBefore)
    {
        dPassed += m_spLine->GetSegment(ulBefore)->GetLength();
    }
    const auto eType = poSegment->GetGeometryType();
    StringC strType;
    if (eType == GMP::GeometryBaseC::GT_LineSegment)
    {
        strType = StringC(0, TOK_STRAIGHT);
    }
    else if (eType == GMP::GeometryBaseC::GT_CircularArcSegment)
    {
        strType = StringC(0, TOK_ARC);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
        strType = StringC(std::to_wstring(static_cast<int>(eType)));
    }
    const double dLength = poSegment->GetLength();
    // In reverse a segment starts at its far end. With lengths 10, 20 and 30, number 2 has 10
    // stored before it and starts at 60 - (10 + 20) = 30.
    const double dStart = m_bReverse ? m_spLine->GetLength() - (dPassed + dLength) : dPassed;
    Check(SetItemVal(ID_SEGMENTTYPE, strType), "pModel->SetItemVal(SelectSegmentModelC::ID_SEGMENTTYPE, strLineType)");
    Check(SetItemVal(ID_SEGMENTLENGTH, dLength), "pModel->SetItemVal(SelectSegmentModelC::ID_SEGMENTLENGTH, dLength)");
    Check(SetItemVal(ID_STARTDISTANCE, dStart),
          "pModel->SetItemVal(SelectSegmentModelC::ID_STARTDISTANCE, dStartDistance)");
    Check(SetItemVal(ID_STARTCHAINAGE, m_dStartChainage + dStart),
          "pModel->SetItemVal(SelectSegmentModelC::ID_STARTCHAINAGE, dStartChainage)");
}

void SelectSegmentModelC::Reverse()
{
    m_bReverse = !m_bReverse;
    // Mirrors the number so that the same element stays chosen: of 5, number 2 becomes 4, and
    // index 5 - 4 = 1 is the one it had.
    SetSegmentNo(m_ulSegmentCount - GetSegmentNo() + 1);
}
} // namespace REF
