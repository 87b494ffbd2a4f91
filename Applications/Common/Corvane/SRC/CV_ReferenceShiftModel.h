#pragma once
#include "CV_Crosssection.h"
#include "CV_ElementIdentity.h"
#include "CV_ObjectWizardModel.h"
#include "Common/StringC.h"
#include "GUI/ModelC.h"
#include "KRT/ValueC.h"

#include <cstdint>

namespace CV
{
// The reference shift while it is chosen: a copy of the task's cross sections, whose
// selection is the segment chosen, the design segment that cannot be chosen, and the
// shift (on, mode, distance). The segments are listed by their left lines without the
// design segment: list index i is edge i before the design segment and edge i + 1 from
// there on.
class ReferenceShiftModelC : public GUI::ModelC
{
public:
    // The shift mode's record: true for a perpendicular shift.
    static constexpr unsigned long CFG_SET_SHIFT_MODE = 15;
    static constexpr unsigned long CFG_VERSION = 4;

    ReferenceShiftModelC();
    ~ReferenceShiftModelC() override;
    ReferenceShiftModelC(const ReferenceShiftModelC&) = delete;
    ReferenceShiftModelC& operator=(const ReferenceShiftModelC&) = delete;

    // The cross section of the selected layer (the only one while there are fewer than two).
    GMP::RefCountPtrC<CrossSectionC> GetCrossSection() const;
    CrossSectionCollectionT* GetCrossSectionCollection() { return &m_oCrossSections; }
    int GetEdgeCount() const;
    int GetSelectedIndex() const;
    // Moves the section's selection to the segment of the list index; the left and right
    // ids become its lines.
    bool SetSelectedIndex(int iIndex);
    // The name of the segment's left line; the selection stays on it.
    bool GetEdgeName(int iIndex, StringC& strName);
    // Selects the segment of the left and right ids in the section again.
    bool SelectChosenSegment() const;
    bool IsFirstEdge() const;
    bool IsLastEdge() const;
    void GetOrigUniqueIds(std::uint32_t& ulLeft, std::uint32_t& ulRight) const;

    std::uint32_t GetLeftUniqueId() const { return m_ulLeftId; }
    void SetLeftUniqueId(std::uint32_t ulId) { m_ulLeftId = ulId; }
    std::uint32_t GetRightUniqueId() const { return m_ulRightId; }
    void SetRightUniqueId(std::uint32_t ulId) { m_ulRightId = ulId; }
    long GetShiftMode() const { return m_lShiftMode; }
    void SetShiftMode(long lMode) { m_lShiftMode = lMode; }
    const KRT::ValueC& GetShiftDistance() const { return m_oShiftDistance; }
    void SetShiftDistance(const KRT::ValueC& oDistance) { m_oShiftDistance = oDistance; }
    bool IsShiftOn() const { return m_bShiftOn; }
    void SetShiftOn(bool bOn) { m_bShiftOn = bOn; }
    bool WasShiftOnAtStart() const { return m_bShiftOnAtStart; }

private:
    void TakeDesignSegment(const ObjectWizardModelC& oObjWizModel, CrossSectionC* poSection);
    bool SelectStoredSegment(CrossSectionC* poSection);
    void SelectDefaultSegment(const ObjectWizardModelC* poObjWizModel, CrossSectionC& oSection);
    // The segment next to the design segment on one side; false without one there.
    bool StepFromDesign(CrossSectionC& oSection, bool bBack) const;
    void TakeSelectedIds(const CrossSectionC& oSection);
    void TakeShiftMode();
    // The section's edge index of a list index, and the way back.
    int ToSectionIndex(int iIndex) const;
    bool MoveSelectionTo(CrossSectionC& oSection, int iListIndex) const;

    CrossSectionCollectionT m_oCrossSections;
    bool m_bOrigSlopeInSection = false;
    bool m_bOrigSlopeAtBegin = false;
    bool m_bOrigSlopeAtEnd = false;
    std::int32_t m_iOrigEdgeIndex = 0;
    ElementIdentityC m_oOrigIdLft;
    ElementIdentityC m_oOrigIdRgt;
    bool m_bShiftOnAtStart = false;
    std::uint32_t m_ulLeftId = 0;
    std::uint32_t m_ulRightId = 0;
    long m_lShiftMode = 0;
    KRT::ValueC m_oShiftDistance{0.0};
    bool m_bShiftOn = false;
};

// The lines of an edge of a design cross section; false without both.
bool GetEdgeLineIds(const KRT::SectionEdgeC* poEdge, std::uint32_t& ulLeft, std::uint32_t& ulRight);
} // namespace CV
