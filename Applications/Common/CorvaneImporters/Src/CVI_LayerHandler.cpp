/*
 * Keeps a layer's choice of lines and roles in step with their drawing on a map. Lines are
 * addressed by their index in the list from GetListed, which is the design's list in rail mode and
 * the layer's own otherwise. The layer holds the choice itself, while a RoleS remembers which
 * drawing carries a role's mark and the pen it had before. AttachMap draws the lines and marks the
 * roles already stored; most setters also work before that and then change the layer alone. On a
 * road map the selection stands for the imported lines, and TakeOverMapSelection reads it back
 * into the layer.
 */
#include "CVI_LayerHandler.h"

#include "ABLMap/GraphicsLayerC.h"
#include "GUI/MapDialogC.h"
#include "UTL/Report.h"

#include <algorithm>

namespace CVI
{
namespace
{
// The look of a line that is no master alignment.
const GUI::CurveDrawingInfoC DEFAULT_LOOK(GUI::CAP_No, GUI::SOLID_PATTERN, GUI::BLACK, 1);
const GUI::CurveDrawingInfoC MASTERLINE_LOOK(GUI::CAP_No, LayerHandler::MASTERLINE_PATTERN, GUI::RED, 1);

// What the road's map tells apart; a master alignment only where the layer has one.
std::vector<GUI::MapLegendLineS> RoadLegend(bool bMasterlines)
{
    // The centreline's row repeats the colour, pattern and width that SetCentreline gives to
    // Highlight; a change to one must be made to the other, or the legend no longer fits the map.
    std::vector<GUI::MapLegendLineS> vecLegend{
        {"Centreline", GUI::LIGHTRED, LayerHandler::CENTRELINE_PATTERN, LayerHandler::ROLE_WIDTH, false},
        {"Imported", DEFAULT_LOOK.GetColour(), GUI::SOLID_PATTERN, 1, true},
        {"Left out", DEFAULT_LOOK.GetColour(), GUI::SOLID_PATTERN, 1, false}};
    if (bMasterlines)
    {
        vecLegend.push_back({"Master alignment", MASTERLINE_LOOK.GetColour(), LayerHandler::MASTERLINE_PATTERN, 1, false});
    }
    return vecLegend;
}

// The drawing of a listed line's element (id = index + 1); -1 when the map has none.
long DrawingOf(const ABL::GraphicsLayerC& oMapLayer, int nIndex)
{
    for (size_t n = 0; n < oMapLayer.GetDrawingCount(); ++n)
    {
        if (oMapLayer.GetDrawing(n).lTag == nIndex + 1)
        {
            return static_cast<long>(n);
        }
    }
    return -1;
}
} // namespace

LayerHandler::LayerHandler(CNV::LayerElmC* pLayer, CNV::AlignmentVector* pDesignAlignments)
    : m_pLayer(pLayer), m_pDesignAlignments(pDesignAlignments)
{
    // A role the reader or the format's controller gave the layer is the page's from the
    // start, so that keeping the centreline works before any map is shown.
    const CNV::AlignmentVector& vecListed = GetListed();
    for (RoleE eRole : {ROLE_Track, ROLE_Chainage, ROLE_Left, ROLE_Right})
    {
        if (const CNV::AlignmentRef& spLine = GetRole(eRole))
        {
            Role(eRole).nIndex = CNV::IndexOfAlignment(spLine->GetName(), vecListed);
        }
    }
}

LayerHandler::~LayerHandler()
{
    // The pointers are only dropped; the handler deletes neither the layer, the design's list nor
    // the map.
    m_pMap = nullptr;
    m_pMapLayer = nullptr;
    m_pLayer = nullptr;
    m_pDesignAlignments = nullptr;
}

const CNV::AlignmentVector& LayerHandler::GetListed() const
{
    // An index is therefore only valid for the mode it was taken in, and a change to the order of
    // this list would make the stored role and selection indices point at other lines.
    return IsRailMode() ? *m_pDesignAlignments : m_pLayer->AlignmentCollection;
}

CNV::AlignmentRef LayerHandler::GetSelectedAlignment() const
{
    const CNV::AlignmentVector& vecListed = GetListed();
    // SetSelectedIndex stores its value unchecked, so the range is tested here; -1 or a stale
    // index gives a null reference.
    if (m_nSelectedIndex < 0 || m_nSelectedIndex >= static_cast<int>(vecListed.size()))
    {
        return CNV::AlignmentRef();
    }
    return vecListed[static_cast<size_t>(m_nSelectedIndex)];
}

bool LayerHandler::IsSameAlignment(const CNV::AlignmentRef& spFirst, const CNV::AlignmentRef& spSecond)
{
    // Lines are matched by name, not by object, so two lines of one name count as the same. Two
    // null references do not, which keeps unset roles from matching each other.
    return spFirst && spSecond && spFirst->GetName() == spSecond->GetName();
}

LayerHandler::RoleS& LayerHandler::Role(RoleE eRole)
{
    switch (eRole)
    {
    case ROLE_Chainage:
        return m_oChainage;
    case ROLE_Left:
        return m_oLeft;
    case ROLE_Right:
        return m_oRight;
    // The road's centreline and the rail's track share this one record.
    default:
        return m_oCentreline;
    }
}

// Reads the role from the layer, whereas Role gives the handler's record of the mark on the map.
// The two can differ for a while, as in AttachMap.
CNV::AlignmentRef LayerHandler::GetRole(RoleE eRole) const
{
    switch (eRole)
    {
    case ROLE_Chainage:
        return m_pLayer->GetChainageCenterline();
    case ROLE_Left:
        return m_pLayer->GetLeftRail();
    case ROLE_Right:
        return m_pLayer->GetRightRail();
    default:
        return m_pLayer->GetCenterline();
    }
}

void LayerHandler::StoreRole(RoleE eRole, const CNV::AlignmentRef& spLine)
{
    switch (eRole)
    {
    case ROLE_Chainage:
        m_pLayer->SetChainageCenterline(spLine);
        break;
    case ROLE_Left:
        m_pLayer->SetLeftRail(spLine);
        break;
    case ROLE_Right:
        m_pLayer->SetRightRail(spLine);
        break;
    default:
        m_pLayer->SetCenterline(spLine);
        break;
    }
}

unsigned long LayerHandler::RoleColour(RoleE eRole) const
{
    // The other roles take the map layer's colour for selected text, so a map layer must be
    // attached before this is called.
    return eRole == ROLE_Track ? static_cast<unsigned long>(GUI::RED) : m_pMapLayer->GetTextColorSelected().uForeground;
}

void LayerHandler::Highlight(RoleS& oRole, unsigned long ulColour, std::optional<unsigned long> oPattern)
{
    const long lDrawing = DrawingOf(*m_pMapLayer, oRole.nIndex);
    if (lDrawing < 0)
    {
        UTL_ASSERT_TEXT("spItem != 0");
        return;
    }
    // The pen is saved before it is replaced, so an earlier mark on the same line must be restored
    // first; otherwise the marked pen would be saved as the normal one. Without a given pattern
    // the line keeps its own, so a master alignment stays recognisable under a rail role.
    oRole.oSaved = m_pMapLayer->GetDrawingPen(static_cast<size_t>(lDrawing));
    m_pMapLayer->SetDrawingPen(static_cast<size_t>(lDrawing),
                               GUI::CurveDrawingInfoC(oRole.oSaved.GetCap(), oPattern.value_or(oRole.oSaved.GetPattern()), ulColour, ROLE_WIDTH));
}

void LayerHandler::Restore(const RoleS& oRole)
{
    const long lDrawing = DrawingOf(*m_pMapLayer, oRole.nIndex);
    // A line without a drawing is passed over silently.
    if (lDrawing >= 0)
    {
        m_pMapLayer->SetDrawingPen(static_cast<size_t>(lDrawing), oRole.oSaved);
    }
}

bool LayerHandler::IsSelected(int nIndex) const
{
    return m_pMapLayer->GetSelection().GetItemById(static_cast<unsigned long>(nIndex + 1)) != nullptr;
}

void LayerHandler::Select(int nIndex)
{
    const long lDrawing = DrawingOf(*m_pMapLayer, nIndex);
    if (lDrawing < 0)
    {
        UTL_ASSERT_TEXT("spItem");
        return;
    }
    // An item already in the selection is not added again, so selecting twice is harmless and
    // raises no assertion.
    if (!IsSelected(nIndex) && !m_pMapLayer->GetSelection().AddItem(m_pMapLayer->GetKeptItem(static_cast<size_t>(lDrawing))))
    {
        UTL_ASSERT_TEXT("m_pMapLayer->GetSelection().AddItem(pItem) == true");
    }
}

void LayerHandler::Unselect(int nIndex) { m_pMapLayer->GetSelection().RemoveItemById(static_cast<unsigned long>(nIndex + 1)); }

void LayerHandler::Redraw()
{
    if (m_pMap != nullptr)
    {
        m_pMap->RefreshMap();
        m_pMap->Redraw(1);
    }
}

void LayerHandler::AttachMap(ABL::GraphicsLayerC& oMapLayer, GUI::MapDialogC& oMap, bool bShowNames)
{
    if (m_pMapLayer != nullptr)
    {
        UTL_ASSERT_TEXT("m_pMapLayer == 0");
    }
    if (oMapLayer.GetDrawingCount() != 0)
    {
        UTL_ASSERT_TEXT("mapLayer.GetElementCount() == 0");
    }
    // Set before anything is drawn, because Select and the role setters below work through these
    // members.
    m_pMapLayer = &oMapLayer;
    m_pMap = &oMap;
    m_pMapLayer->SetItemsSelectable(true);
    m_bShowNames = bShowNames;
    const CNV::AlignmentVector& vecListed = GetListed();
    if (!IsRailMode())
    {
        m_pMap->SetLegendLines(RoadLegend(std::any_of(vecListed.begin(), vecListed.end(), [this](const CNV::AlignmentRef& sp) {
            return m_pLayer->IsMasterline(sp);
        })));
    }
    for (size_t n = 0; n < vecListed.size(); ++n)
    {
        const CNV::AlignmentRef& spLine = vecListed[n];
        const GUI::CurveDrawingInfoC& oLook = m_pLayer->IsMasterline(spLine) ? MASTERLINE_LOOK : DEFAULT_LOOK;
        const StringC strLabel = m_bShowNames ? spLine->GetName() : StringC();
        // A line of a profile alone (a design file may give one) has nothing to draw; it is
        // still listed and chosen in the table.
        if (spLine->GetPathCount() == 0)
        {
            continue;
        }
        // The id is the index plus one; DrawingOf, IsSelected and Unselect all rely on this.
        if (!m_pMapLayer->AddCurve(static_cast<long>(n + 1), GUI::MapDialogC::MC_Fix, spLine.Get(), oLook, strLabel))
        {
            UTL_ASSERT_TEXT("m_pMapLayer->AddCurve(n+1, GUI::MapDialogC::MC_Fix, static_cast<GMP::CurveC*>(spAlg.p))");
            continue;
        }
        // Only a road map starts with the active lines selected; in rail mode the roles alone are
        // marked.
        if (!IsRailMode() && m_pLayer->IsAlignmentActive(spLine))
        {
            Select(static_cast<int>(n));
        }
    }
    // The roles marked on the map now: no element carries a mark yet.
    for (RoleE eRole : {ROLE_Track, ROLE_Chainage, ROLE_Left, ROLE_Right})
    {
        // The constructor may have filled these indices. Left in place, the setters below would
        // first restore a pen that Highlight never saved.
        Role(eRole).nIndex = -1;
    }
    if (!IsRailMode())
    {
        if (const CNV::AlignmentRef spCentre = m_pLayer->GetCenterline())
        {
            const int nAt = CNV::IndexOfAlignment(spCentre->GetName(), vecListed);
            if (nAt < 0)
            {
                UTL_ASSERT_TEXT("false");
            }
            else
            {
                SetCentreline(nAt);
            }
        }
        return;
    }
    // The chainage centreline goes before the track: one line may hold both roles, and the pen set
    // last is the one seen.
    if (const CNV::AlignmentRef spLine = m_pLayer->GetChainageCenterline())
    {
        const int nAt = CNV::IndexOfAlignment(spLine->GetName(), vecListed);
        if (nAt >= 0)
        {
            SetChainageCentreline(nAt);
        }
    }
    if (const CNV::AlignmentRef spLine = m_pLayer->GetCenterline())
    {
        const int nAt = CNV::IndexOfAlignment(spLine->GetName(), vecListed);
        if (nAt >= 0)
        {
            SetTrackCentreline(nAt);
        }
    }
    // Cleared first, so that setting the rail again is no toggle.
    for (RoleE eRole : {ROLE_Left, ROLE_Right})
    {
        if (const CNV::AlignmentRef spLine = GetRole(eRole))
        {
            const int nAt = CNV::IndexOfAlignment(spLine->GetName(), vecListed);
            // SetRole compares with the rail stored in the layer. The index was looked up
            // beforehand, and spLine is a copy that outlives this clearing.
            StoreRole(eRole, CNV::AlignmentRef());
            if (nAt >= 0)
            {
                SetRole(eRole, nAt);
            }
        }
    }
}

void LayerHandler::SetShowNames(bool bShow)
{
    // Remembered without a map too, but AttachMap replaces it with its own argument.
    m_bShowNames = bShow;
    if (m_pMapLayer == nullptr)
    {
        return;
    }
    const CNV::AlignmentVector& vecListed = GetListed();
    for (size_t n = 0; n < vecListed.size(); ++n)
    {
        const long lDrawing = DrawingOf(*m_pMapLayer, static_cast<int>(n));
        if (lDrawing >= 0)
        {
            m_pMapLayer->SetDrawingLabel(static_cast<size_t>(lDrawing), bShow ? vecListed[n]->GetName() : StringC());
        }
    }
    Redraw();
}

void LayerHandler::RefreshMapNames()
{
    if (m_pMapLayer == nullptr || !m_bShowNames)
    {
        return;
    }
    const CNV::AlignmentVector& vecListed = GetListed();
    for (size_t n = 0; n < vecListed.size(); ++n)
    {
        const long lDrawing = DrawingOf(*m_pMapLayer, static_cast<int>(n));
        // With a line selected only that label is renewed, and with -1 all of them are. Redraw is
        // not called here.
        if (lDrawing >= 0 && (m_nSelectedIndex == -1 || m_nSelectedIndex == static_cast<int>(n)))
        {
            m_pMapLayer->SetDrawingLabel(static_cast<size_t>(lDrawing), vecListed[n]->GetName());
        }
    }
}

void LayerHandler::SetSelectedIndex(int nIndex)
{
    if (!IsRailMode() && m_pMapLayer != nullptr && nIndex == -1)
    {
        // A centreline the user had picked on the map shows its mark again.
        Unselect(m_oCentreline.nIndex);
        if (m_pMap != nullptr)
        {
            m_pMap->Redraw(1);
        }
    }
    m_nSelectedIndex = nIndex;
}

// An index outside the list, -1 included, clears the centreline in the layer. A valid one moves
// the mark: the old line gets its pen and selection back, then the new line is highlighted and
// leaves the selection.
void LayerHandler::SetCentreline(int nIndex)
{
    if (nIndex == -1)
    {
        UTL_ASSERT_TEXT("idx != 0xffffffffUL");
    }
    // This must come before Highlight. When the same line is chosen again, the normal pen is back
    // in place and is what gets saved.
    if (m_pMapLayer != nullptr && m_oCentreline.nIndex != -1)
    {
        // The old centreline stays imported.
        Restore(m_oCentreline);
        Select(m_oCentreline.nIndex);
    }
    m_oCentreline.nIndex = nIndex;
    if (nIndex < 0 || nIndex >= static_cast<int>(GetListed().size()))
    {
        m_oCentreline.nIndex = -1;
        m_pLayer->SetCenterline(CNV::AlignmentRef());
        Redraw();
        return;
    }
    m_pLayer->SetCenterline(GetListed()[static_cast<size_t>(nIndex)]);
    if (m_pMapLayer != nullptr)
    {
        Highlight(m_oCentreline, GUI::LIGHTRED, CENTRELINE_PATTERN);
        Unselect(nIndex);
    }
    Redraw();
}

void LayerHandler::ActivateStringline(int nIndex)
{
    // The index must belong to a listed line; -1 has no special meaning here.
    m_pLayer->SetAlignmentActive(GetListed().at(static_cast<size_t>(nIndex)), true);
    if (m_pMapLayer != nullptr)
    {
        Select(nIndex);
        if (m_pMap != nullptr)
        {
            m_pMap->RefreshMap();
        }
    }
}

void LayerHandler::DeactivateStringline(int nIndex)
{
    const CNV::AlignmentRef& spLine = GetListed().at(static_cast<size_t>(nIndex));
    // The centreline cannot be left out of the import, so the call ends with nothing changed.
    if (IsSameAlignment(spLine, m_pLayer->GetCenterline()))
    {
        return;
    }
    m_pLayer->SetAlignmentActive(spLine, false);
    if (m_pMapLayer != nullptr)
    {
        Unselect(nIndex);
        Redraw();
    }
}

void LayerHandler::ActivateAll()
{
    m_pLayer->SetAllAlignmentsActive(true);
    if (m_pMapLayer == nullptr)
    {
        return;
    }
    // The selection is rebuilt from nothing, which also removes a centreline the user had picked.
    // Lines without a drawing are skipped, as Select would raise an assertion for them.
    m_pMapLayer->GetSelection().Clear();
    for (int n = 0; n < static_cast<int>(GetListed().size()); ++n)
    {
        // The centreline shows its mark, not the selection.
        if (n != m_oCentreline.nIndex && DrawingOf(*m_pMapLayer, n) >= 0)
        {
            Select(n);
        }
    }
    Redraw();
}

void LayerHandler::DeactivateAll()
{
    m_pLayer->SetAllAlignmentsActive(false);
    if (m_oCentreline.nIndex != -1)
    {
        // Set again after the sweep, so the centreline is kept while the other lines are left out.
        // The index can come from the constructor, so this works without a map.
        m_pLayer->SetCenterline(GetListed().at(static_cast<size_t>(m_oCentreline.nIndex)));
    }
    if (m_pMapLayer != nullptr)
    {
        m_pMapLayer->GetSelection().Clear();
        Redraw();
    }
}

void LayerHandler::TakeOverMapSelection()
{
    if (IsRailMode() || m_pMapLayer == nullptr)
    {
        return;
    }
    const CNV::AlignmentVector& vecListed = GetListed();
    for (int n = 0; n < static_cast<int>(vecListed.size()); ++n)
    {
        m_pLayer->SetAlignmentActive(vecListed[static_cast<size_t>(n)], IsSelected(n));
    }
    if (m_oCentreline.nIndex != -1)
    {
        m_pLayer->SetCenterline(vecListed.at(static_cast<size_t>(m_oCentreline.nIndex)));
    }
}

void LayerHandler::SetTrackCentreline(int nIndex) { SetRole(ROLE_Track, nIndex); }

void LayerHandler::SetChainageCentreline(int nIndex) { SetRole(ROLE_Chainage, nIndex); }

void LayerHandler::SetRailLeft(int nIndex) { SetRole(ROLE_Left, nIndex); }

void LayerHandler::SetRailRight(int nIndex) { SetRole(ROLE_Right, nIndex); }

// Gives a line a role in rail mode, or clears the role for an index outside the list. Track, left
// and right exclude each other on one line, while the chainage centreline may share a line with
// any of them.
void LayerHandler::SetRole(RoleE eRole, int nIndex)
{
    RoleS& oRole = Role(eRole);
    if (m_pMapLayer != nullptr && oRole.nIndex != -1)
    {
        // Done before every branch below, so clearing and toggling need not touch the pen again.
        Restore(oRole);
    }
    oRole.nIndex = nIndex;
    if (nIndex < 0 || nIndex >= static_cast<int>(GetListed().size()))
    {
        oRole.nIndex = -1;
        StoreRole(eRole, CNV::AlignmentRef());
        Redraw();
        return;
    }
    const CNV::AlignmentRef spLine = GetListed()[static_cast<size_t>(nIndex)];
    const bool bRail = eRole == ROLE_Left || eRole == ROLE_Right;
    // Only the two rails toggle; choosing the same track or chainage line again simply marks it
    // anew.
    if (bRail && IsSameAlignment(spLine, GetRole(eRole)))
    {
        // The rail chosen again: the line gives the role up.
        oRole.nIndex = -1;
        StoreRole(eRole, CNV::AlignmentRef());
        Redraw();
        return;
    }
    StoreRole(eRole, spLine);
    if (eRole != ROLE_Chainage)
    {
        for (RoleE eOther : {ROLE_Track, ROLE_Left, ROLE_Right})
        {
            if (eOther != eRole && eOther != ROLE_Chainage && IsSameAlignment(spLine, GetRole(eOther)))
            {
                SetRole(eOther, -1);
            }
        }
    }
    if (m_pMapLayer != nullptr)
    {
        Highlight(oRole, RoleColour(eRole));
    }
    Redraw();
}
} // namespace CVI
