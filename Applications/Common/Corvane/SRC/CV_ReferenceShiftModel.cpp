/*
 * Works out which segment of a cross section a reference shift refers to, starting from the
 * running shift or, failing that, from a neighbour of the design segment. The constructor copies
 * the sections, finds the design segment, then picks the segment and the mode, and these steps
 * depend on that order. From then on the selection inside the copied section is the working state,
 * and the left and right ids record the chosen segment. Index methods convert between the
 * section's edge numbers and a list that leaves out the design segment. Methods that move the
 * selection can leave it away from the recorded ids until SelectChosenSegment is called.
 */
#include "CV_ReferenceShiftModel.h"

#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "Common/ConfigSetArchiveC.h"
#include "KRT/Types.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
// The road model reads item 220 as 1 for a plumb shift.
constexpr long ROAD_SHIFT_PLUMB = 1;
} // namespace

// Both ids are zeroed before the checks, so a caller that ignores the result reads 0 and 0 for a
// null edge, an edge of another kind or an edge that lacks a node.
bool GetEdgeLineIds(const KRT::SectionEdgeC* poEdge, std::uint32_t& ulLeft, std::uint32_t& ulRight)
{
    ulLeft = 0;
    ulRight = 0;
    const auto* poSectionEdge = dynamic_cast<const CrossSectionEdgeC*>(poEdge);
    if (poSectionEdge == nullptr || !poSectionEdge->GetLeftNode() || !poSectionEdge->GetRightNode())
    {
        return false;
    }
    ulLeft = poSectionEdge->GetLeftNode()->GetStringlineId();
    ulRight = poSectionEdge->GetRightNode()->GetStringlineId();
    return true;
}

ReferenceShiftModelC::ReferenceShiftModelC()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    if (poSetoutModel != nullptr && poSetoutModel->GetCrossSections() != nullptr)
    {
        const CrossSectionsT& oSections = *poSetoutModel->GetCrossSections();
        GMP::RefCountPtrC<CrossSectionC> spSection;
        for (size_t n = 0; oSections.GetItem(n, spSection); ++n)
        {
            // The sections are deep copies, so choosing a segment here does not move the selection
            // in the setout model. An empty entry is added as an empty entry: the selected layer's
            // index addresses this collection, and dropping one would shift the entries after it.
            m_oCrossSections.AddItem(spSection ? GMP::RefCountPtrC<CrossSectionC>(new CrossSectionC(*spSection))
                                               : GMP::RefCountPtrC<CrossSectionC>());
        }
    }
    const GMP::RefCountPtrC<CrossSectionC> spSection =
        m_oCrossSections.IsEmpty() ? GMP::RefCountPtrC<CrossSectionC>() : GetCrossSection();
    if (spSection)
    {
        // The copy may bring along selection marks from the setout model's section, and they must
        // not pass for a choice made here.
        spSection->ClearSelectionMarks();
    }
    const ObjectWizardModelC* poObjWizModel = poContainer->GetActiveObjectWizardModel();
    if (poObjWizModel != nullptr)
    {
        // This has to come before a segment is chosen: it clears the selection when it finds the
        // design segment, and SelectDefaultSegment relies on the flag it sets.
        TakeDesignSegment(*poObjWizModel, spSection.Get());
    }
    bool bStored = false;
    if (poSetoutModel != nullptr)
    {
        m_bShiftOnAtStart = poSetoutModel->GetBool(MVI_ApplyRefShf);
        if (m_bShiftOnAtStart)
        {
            m_ulLeftId = static_cast<std::uint32_t>(poSetoutModel->GetLong(MVI_RefShfIdLft));
            m_ulRightId = static_cast<std::uint32_t>(poSetoutModel->GetLong(MVI_RefShfIdRgt));
            m_oShiftDistance = poSetoutModel->GetDouble(MVI_RefShfVal);
            bStored = SelectStoredSegment(spSection.Get());
        }
    }
    // Reached when no shift is running or its segment is not in this section. The distance goes
    // back to zero with the new segment, so a stored distance is never carried over to a segment
    // it was not entered for.
    if (!bStored && spSection)
    {
        SelectDefaultSegment(poObjWizModel, *spSection);
        TakeSelectedIds(*spSection);
        m_oShiftDistance = KRT::ValueC(0.0);
    }
    m_bShiftOn = m_bShiftOnAtStart;
    // The flag can be true only if a setout model was found above, which is why the model is used
    // here without another null test.
    if (m_bShiftOn)
    {
        // A running shift keeps the mode in force: only F1 changes it.
        m_lShiftMode = poSetoutModel->GetLong(MVI_RefShfSid) == ROAD_SHIFT_PLUMB ? KRT::BAS_Plumb : KRT::BAS_Perp;
    }
    else
    {
        TakeShiftMode();
    }
}

ReferenceShiftModelC::~ReferenceShiftModelC() = default;

void ReferenceShiftModelC::TakeDesignSegment(const ObjectWizardModelC& oObjWizModel, CrossSectionC* poSection)
{
    // The design segment lies between the two slope lines for methods 2 and 502, and between the
    // two cross slope lines for 3 and 503.
    switch (ConfigContainerC::Instance()->GetActiveSetoutMethodId())
    {
    case 2:
    case 502:
        m_oOrigIdLft = oObjWizModel.GetSelectedLineId(ObjectWizardModelC::LINE_LftSlope);
        m_oOrigIdRgt = oObjWizModel.GetSelectedLineId(ObjectWizardModelC::LINE_RgtSlope);
        break;
    case 3:
    case 503:
        m_oOrigIdLft = oObjWizModel.GetSelectedLineId(ObjectWizardModelC::LINE_LftXSlope);
        m_oOrigIdRgt = oObjWizModel.GetSelectedLineId(ObjectWizardModelC::LINE_RgtXSlope);
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    if (poSection == nullptr)
    {
        return;
    }
    // Selecting the edge is the means of finding it. Index and end flags are read from that
    // selection and must be taken before the marks are cleared again, since the design segment
    // itself may not stay chosen.
    m_bOrigSlopeInSection = poSection->SelectEdge(m_oOrigIdLft.GetUniqueId(), m_oOrigIdRgt.GetUniqueId());
    if (m_bOrigSlopeInSection)
    {
        m_iOrigEdgeIndex = poSection->GetSelectedIndex();
        m_bOrigSlopeAtBegin = poSection->IsFirstSelected(true);
        m_bOrigSlopeAtEnd = poSection->IsLastSelected(true);
        poSection->ClearSelectionMarks();
    }
}

bool ReferenceShiftModelC::SelectStoredSegment(CrossSectionC* poSection)
{
    return poSection != nullptr && poSection->SelectEdge(m_ulLeftId, m_ulRightId);
}

void ReferenceShiftModelC::SelectDefaultSegment(const ObjectWizardModelC* poObjWizModel, CrossSectionC& oSection)
{
    if (m_bOrigSlopeInSection && poObjWizModel != nullptr)
    {
        if (!oSection.SelectEdge(m_oOrigIdLft.GetUniqueId(), m_oOrigIdRgt.GetUniqueId()))
        {
            UTL_ASSERT_TEXT("spCrossSection->SelectEdge(m_oOrigIdLft.GetUniqueId(), m_oOrigIdRgt.GetUniqueId())");
        }
        // The side of the reference hinge first; without a segment there, the other side.
        const bool bBackFirst = poObjWizModel->GetRefHingeLine() == 0;
        // Both calls start from the design edge selected above. If neither side has a neighbour,
        // the selection is cleared, so the design segment does not remain as the choice and
        // TakeSelectedIds then reads no edge.
        if (!StepFromDesign(oSection, bBackFirst) && !StepFromDesign(oSection, !bBackFirst))
        {
            oSection.ClearSelectionMarks();
        }
        return;
    }
    // Without a design segment in the section there is nothing to step from, so the first edge is
    // the default.
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    std::uint32_t ulLeft = 0;
    std::uint32_t ulRight = 0;
    if (!oSection.GetEdge(0, spEdge) || !GetEdgeLineIds(spEdge.Get(), ulLeft, ulRight) ||
        !oSection.SelectEdge(ulLeft, ulRight))
    {
        oSection.ClearSelectionMarks();
    }
}

// A refused step is expected just at the matching end of the section; the begin and end flags
// taken with the design segment serve to check that.
bool ReferenceShiftModelC::StepFromDesign(CrossSectionC& oSection, bool bBack) const
{
    if (bBack ? oSection.SelectPrevNode(true) : oSection.SelectNextNode(true))
    {
        return true;
    }
    if (bBack && !m_bOrigSlopeAtBegin)
    {
        UTL_ASSERT_TEXT("m_bOrigSlopeAtBegin");
    }
    if (!bBack && !m_bOrigSlopeAtEnd)
    {
        UTL_ASSERT_TEXT("m_bOrigSlopeAtEnd");
    }
    return false;
}

void ReferenceShiftModelC::TakeSelectedIds(const CrossSectionC& oSection)
{
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    oSection.GetSelectedEdge(spEdge);
    GetEdgeLineIds(spEdge.Get(), m_ulLeftId, m_ulRightId);
}

// The mode is replaced only if the record opens, has the expected version and yields its value,
// tested in that order. Otherwise m_lShiftMode keeps the value it had.
void ReferenceShiftModelC::TakeShiftMode()
{
    ConfigSetArchiveC oCfgSetArchive(ODM::DbApplicationC::AT_Corvane, CFG_SET_SHIFT_MODE);
    unsigned long ulVersion = 0;
    bool bPerpendicular = false;
    if (oCfgSetArchive.IsOpen() && oCfgSetArchive.GetVersionNumber(&ulVersion) && ulVersion == CFG_VERSION &&
        oCfgSetArchive.ReadBool(bPerpendicular))
    {
        m_lShiftMode = bPerpendicular ? KRT::BAS_Perp : KRT::BAS_Plumb;
    }
}

GMP::RefCountPtrC<CrossSectionC> ReferenceShiftModelC::GetCrossSection() const
{
    GMP::RefCountPtrC<CrossSectionC> spSection;
    const ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return spSection;
    }
    const size_t nIndex =
        m_oCrossSections.GetItemCount() < 2 ? 0 : static_cast<size_t>(poObjWizModel->GetSelectedLayerIndex());
    m_oCrossSections.GetItem(nIndex, spSection);
    return spSection;
}

int ReferenceShiftModelC::GetEdgeCount() const
{
    const GMP::RefCountPtrC<CrossSectionC> spSection = GetCrossSection();
    if (!spSection)
    {
        return 0;
    }
    // The design segment is in the section but not in the list: five edges including it give a
    // count of 4.
    const int iCount = static_cast<int>(spSection->GetEdgeCount()) - (m_bOrigSlopeInSection ? 1 : 0);
    return iCount < 0 ? 0 : iCount;
}

int ReferenceShiftModelC::ToSectionIndex(int iIndex) const
{
    // With the design segment at edge 2, list index 1 stays edge 1, while list index 2 becomes
    // edge 3. The result is therefore never the design edge.
    return m_bOrigSlopeInSection && iIndex >= m_iOrigEdgeIndex ? iIndex + 1 : iIndex;
}

int ReferenceShiftModelC::GetSelectedIndex() const
{
    const GMP::RefCountPtrC<CrossSectionC> spSection = GetCrossSection();
    if (!spSection)
    {
        return 0;
    }
    if (spSection->GetSelectionType() == CrossSectionC::SEL_None)
    {
        UTL_ASSERT_TEXT("SEL_None != spCrossSection->GetSelectionType()");
    }
    const int iIndex = spSection->GetSelectedIndex();
    if (m_bOrigSlopeInSection && m_iOrigEdgeIndex == iIndex)
    {
        UTL_ASSERT_TEXT("!m_bOrigSlopeInSection || m_iOrigEdgeIndex != iIndex");
    }
    // Reverses ToSectionIndex: with the design segment at edge 2, edge 3 is list index 2 and edge
    // 1 stays 1.
    return m_bOrigSlopeInSection && iIndex > m_iOrigEdgeIndex ? iIndex - 1 : iIndex;
}

// Walks the selection edge by edge towards the target, passing over the design segment on the way
// if it lies between. A refused step ends the loop, so the final comparison tells whether the
// target was reached.
bool ReferenceShiftModelC::MoveSelectionTo(CrossSectionC& oSection, int iListIndex) const
{
    const int iTarget = ToSectionIndex(iListIndex);
    while (oSection.GetSelectedIndex() < iTarget && oSection.SelectNextNode(true))
    {
    }
    while (oSection.GetSelectedIndex() > iTarget && oSection.SelectPrevNode(true))
    {
    }
    return oSection.GetSelectedIndex() == iTarget;
}

bool ReferenceShiftModelC::SetSelectedIndex(int iIndex)
{
    if (iIndex > GetEdgeCount())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const GMP::RefCountPtrC<CrossSectionC> spSection = GetCrossSection();
    if (!spSection || spSection->GetSelectionType() == CrossSectionC::SEL_None)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bReached = MoveSelectionTo(*spSection, iIndex);
    m_ulLeftId = 0;
    m_ulRightId = 0;
    // The ids are read from where the selection really ended, so they agree with the section even
    // if the target was not reached.
    TakeSelectedIds(*spSection);
    if (!bReached)
    {
        UTL_ASSERT_TEXT("spCrossSection->GetSelectedIndex() == iIndex");
    }
    return bReached;
}

// Reading a name moves the section's selection but leaves the chosen ids alone. After going
// through the names, SelectChosenSegment brings the selection back to the choice.
bool ReferenceShiftModelC::GetEdgeName(int iIndex, StringC& strName)
{
    strName = StringC();
    const GMP::RefCountPtrC<CrossSectionC> spSection = GetCrossSection();
    if (!spSection || spSection->GetSelectionType() == CrossSectionC::SEL_None ||
        static_cast<int>(spSection->GetEdgeCount()) < iIndex)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    const auto* poEdge = MoveSelectionTo(*spSection, iIndex) && spSection->GetSelectedEdge(spEdge)
                             ? dynamic_cast<const CrossSectionEdgeC*>(spEdge.Get())
                             : nullptr;
    if (poEdge == nullptr || !poEdge->GetLeftNode())
    {
        return false;
    }
    strName = StringC::FromUtf8(poEdge->GetLeftNode()->GetName());
    return true;
}

// Although const, this changes the selection of the shared section object; the model's own members
// stay as they are.
bool ReferenceShiftModelC::SelectChosenSegment() const
{
    const GMP::RefCountPtrC<CrossSectionC> spSection = GetCrossSection();
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    return spSection && spSection->SelectEdge(m_ulLeftId, m_ulRightId) && spSection->GetSelectedEdge(spEdge);
}

bool ReferenceShiftModelC::IsFirstEdge() const
{
    const GMP::RefCountPtrC<CrossSectionC> spSection = GetCrossSection();
    if (!spSection || spSection->GetSelectionType() == CrossSectionC::SEL_None)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GetSelectedIndex() == 0;
}

bool ReferenceShiftModelC::IsLastEdge() const
{
    const GMP::RefCountPtrC<CrossSectionC> spSection = GetCrossSection();
    if (!spSection || spSection->GetSelectionType() == CrossSectionC::SEL_None)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Index and count both leave out the design segment, so with four listed segments the last one
    // has index 3, even if the section has five edges.
    return GetSelectedIndex() + 1 == GetEdgeCount();
}

void ReferenceShiftModelC::GetOrigUniqueIds(std::uint32_t& ulLeft, std::uint32_t& ulRight) const
{
    ulLeft = m_oOrigIdLft.GetUniqueId();
    ulRight = m_oOrigIdRgt.GetUniqueId();
}
} // namespace CV
