/*
 * Tracks which alignments of a layer are in use, finds layers and alignments in lists, and turns a
 * layer's cross sections into a profile. Activity is kept as exclusions: an alignment is active
 * when its name is in AlignmentCollection or AuxAlignmentCollection and not in ExcludedCollection.
 * SetCenterline and SetAlignmentActive work on each other's state, so that setting a centreline
 * lifts its exclusion and excluding it clears the centreline. Two alignment objects with the same
 * name count as one here, because the lookups compare names and not pointers. The profile is built
 * segment by segment from the sections in their stored order, and CloseSegment hands each segment
 * over.
 */
#include "CNV_Elements.h"
#include "CNV_Progress.h"
#include "GMP/MultipointCurveC.h"
#include "UTL/Report.h"
#include "UTL_Log.h"
#include <algorithm>
#include <cmath>

namespace CNV
{
namespace
{
constexpr double NULL_HEIGHT = -999.0;
// Sections per profile segment made from cross sections.
constexpr int SECTIONS_PER_SEGMENT = 100;
// "The profile of %s cannot be read."
constexpr unsigned long MSG_PROFILE_REFUSED = 111;

// Null entries in the list are passed over, and a null alignment is never contained, so callers
// need no check of their own.
bool Contains(const AlignmentVector& vecList, const AlignmentRef& spAlignment)
{
    return spAlignment && std::any_of(vecList.begin(), vecList.end(), [&](const AlignmentRef& sp) {
               return sp && sp->GetName() == spAlignment->GetName();
           });
}

void AppendName(StringC& strNames, const AlignmentRef& spAlignment, bool bComma)
{
    if (spAlignment)
    {
        strNames += spAlignment->GetName();
        if (bComma)
        {
            strNames += StringC(L",");
        }
    }
}

// Lists are built with a comma after each name, as the builder cannot know whether a later one is
// null. Left rail "L", centreline "C", right rail "R" and no chainage centreline give "L,C,R,",
// which becomes "L,C,R".
StringC WithoutTrailingComma(StringC strNames)
{
    if (!strNames.IsEmpty() && strNames.Std().back() == L',')
    {
        strNames = strNames.Mid(0, strNames.Length() - 1);
    }
    return strNames;
}

// A profile point has chainage as its first coordinate and the height at the centre as its second;
// the third is left empty.
GMP::Point3DC ProfilePoint(const CrSection& oSection)
{
    return GMP::Point3DC(oSection.GetChainage(), oSection.GetCentreHeight(), GMP::EmptyValue());
}

// Moves the segment's last inner point to its end and adds it to the profile; false when the
// profile refuses it: sections in one place at one height give it no length.
bool CloseSegment(GMP::MultipointCurveC& oSegment, GMP::Polyline2DC& oProfile)
{
    // AddPoints only appends inner points, so the end is still unset here. The last point has to
    // leave the inner ones when it becomes the end, or it would stand in the segment twice.
    const size_t nCount = oSegment.GetPointCount();
    GMP::Point3DC oLast;
    if (nCount > 0 && UTL_VERIFY(oSegment.GetPoint(nCount - 1, oLast) >= 0) &&
        UTL_VERIFY(oSegment.RemovePoints(nCount - 1, 1) >= 0))
    {
        oSegment.SetToPoint(oLast);
    }
    return oProfile.AddSegment(oSegment) >= 0;
}
} // namespace

void AlignmentElmC::SetEmpty()
{
    // The cross sections, the name and the source position are not touched here.
    GMP::Polyline3DC::SetEmpty();
    m_vecStations.clear();
}

StationC AlignmentElmC::GetStation(int nPathIndex) const
{
    for (const StationC& oStation : m_vecStations)
    {
        if (oStation.pathIndex == nPathIndex)
        {
            return oStation;
        }
    }
    // No record for this path: the default one has pathIndex -1 and undefined chainages, which
    // tells the caller that nothing was found.
    return StationC();
}

bool AlignmentElmC::IsNullHeight(double dHeight)
{
    // The tolerance absorbs rounding from reading and converting: -999.000001 counts as a null
    // height, -998.999 does not.
    return std::fabs(dHeight - NULL_HEIGHT) < 0.00001;
}

void AlignmentElmC::CreateProfileFromCrossSections(const CrLayer& oLayer, ProgressI* pProgress)
{
    pProgress->SetStatus(8);
    ProgressStepC oStep(pProgress);
    oStep.SetTotal(oLayer.GetSectionCount());
    CrSectionIteratorT itr;
    oLayer.GetSections(itr);
    if (!itr.Advance())
    {
        return;
    }
    // This is a reference to the alignment's own profile, so segments land in it as they are
    // closed.
    GMP::Polyline2DC& oProfile = GetVerticalAlignment();
    GMP::MultipointCurveC oSegment;
    // A refused segment is reported with the alignment's name and then dropped; the remaining
    // sections are still processed.
    const auto close = [&] {
        if (!CloseSegment(oSegment, oProfile))
        {
            UTL::Log::Instance().Message(MSG_PROFILE_REFUSED, GetName().GetWStr());
        }
    };
    UTL_VERIFY(itr.Current()->GetVertexCount() > 0);
    oSegment.SetFromPoint(ProfilePoint(*itr.Current()));
    int nTaken = 0;
    while (itr.Advance())
    {
        if (itr.Current()->GetVertexCount() > 0)
        {
            oSegment.AddPoints({ProfilePoint(*itr.Current())});
        }
        if (!oStep.Step(1))
        {
            break;
        }
        // The section that starts a segment is not counted, one without vertices is. With 250
        // sections, segments start at sections 1, 102 and 203, and the last one takes the 47
        // sections from 204 on.
        if (++nTaken == SECTIONS_PER_SEGMENT)
        {
            close();
            oSegment.SetEmpty();
            nTaken = 0;
            if (itr.Advance())
            {
                oSegment.SetFromPoint(ProfilePoint(*itr.Current()));
            }
        }
    }
    // Segments closed before the user cancelled are already in the profile, so it is emptied
    // instead of being left half built.
    if (pProgress->IsCancelled())
    {
        oProfile.Clear();
        return;
    }
    // Closes the last, shorter segment. When the sections ran out right after a full one, the
    // segment was just emptied and there is nothing to add.
    if (!oSegment.IsEmpty() || oSegment.GetPointCount() > 0)
    {
        close();
    }
}

bool LayerElmC::IsMasterline(const AlignmentRef& spAlignment) const
{
    // Case is ignored here through CompareNoCase, while the lookups for active alignments compare
    // names with ==.
    return spAlignment && std::any_of(MasterlineCollection.begin(), MasterlineCollection.end(), [&](const AlignmentRef& sp) {
               return sp && sp->GetName().CompareNoCase(spAlignment->GetName()) == 0;
           });
}

AlignmentRef LayerElmC::GetLongestMasterline() const
{
    // The fallback also applies when there are masterlines but none has a length above zero.
    AlignmentRef spLongest = GetLongestAlignment(MasterlineCollection);
    return spLongest ? spLongest : GetLongestAlignment(AlignmentCollection);
}

bool LayerElmC::IsAlignmentActive(const AlignmentRef& spAlignment) const
{
    if (!Contains(AlignmentCollection, spAlignment) && !Contains(AuxAlignmentCollection, spAlignment))
    {
        return false;
    }
    return !Contains(ExcludedCollection, spAlignment);
}

void LayerElmC::SetAlignmentActive(const AlignmentRef& spAlignment, bool bActive)
{
    if (!spAlignment)
    {
        return;
    }
    if (!bActive)
    {
        // An exclusion is entered once per name, so that the single erase below is enough to lift
        // it.
        if (!Contains(ExcludedCollection, spAlignment))
        {
            ExcludedCollection.push_back(spAlignment);
        }
        if (m_spCenterline && m_spCenterline->GetName() == spAlignment->GetName())
        {
            SetCenterline(AlignmentRef());
        }
        return;
    }
    const auto it = std::find_if(ExcludedCollection.begin(), ExcludedCollection.end(), [&](const AlignmentRef& sp) {
        return sp && sp->GetName() == spAlignment->GetName();
    });
    if (it != ExcludedCollection.end())
    {
        ExcludedCollection.erase(it);
    }
}

void LayerElmC::SetAllAlignmentsActive(bool bActive)
{
    if (bActive)
    {
        ExcludedCollection.clear();
        return;
    }
    // An excluded alignment may not stay centreline, so the centreline goes too.
    ExcludedCollection = AlignmentCollection;
    SetCenterline(AlignmentRef());
}

void LayerElmC::SetCenterline(const AlignmentRef& spAlignment)
{
    // Null only clears the centreline; the lists stay as they are. Otherwise the alignment is
    // added to the layer if its name is missing and activated if it was excluded. Activating does
    // not call back into this method, so the two cannot recurse endlessly.
    m_spCenterline = spAlignment;
    if (!spAlignment)
    {
        return;
    }
    if (!FindAlignment(spAlignment->GetName(), AlignmentCollection))
    {
        AlignmentCollection.push_back(spAlignment);
    }
    if (!IsAlignmentActive(spAlignment))
    {
        SetAlignmentActive(spAlignment, true);
    }
}

unsigned int LayerElmC::GetActiveCount() const
{
    unsigned int nCount = static_cast<unsigned int>(AlignmentCollection.size() - ExcludedCollection.size());
    for (const AlignmentRef& spAux : AuxAlignmentCollection)
    {
        // An alignment that is in both lists is counted once, with the main list.
        if (!Contains(AlignmentCollection, spAux))
        {
            ++nCount;
        }
    }
    // A cross-section layer reports the largest unsigned value, not a real count, so callers must
    // not add to it or loop up to it. The rail case comes after this one and wins when both flags
    // are set.
    if (IsCrossSectionLayer())
    {
        nCount = 0xFFFFFFFFu;
    }
    if (IsRail())
    {
        nCount = 0;
        // Counts the roles that are filled, 0 to 4. One alignment that serves as both centreline
        // and chainage centreline counts twice.
        for (const AlignmentRef* p : {&m_spCenterline, &m_spChainageCenterline, &m_spLeftRail, &m_spRightRail})
        {
            nCount += *p ? 1 : 0;
        }
    }
    return nCount;
}

StringC LayerElmC::GetActiveNames() const
{
    StringC strNames;
    if (IsRail())
    {
        // A missing centreline is checked for, but the names are still put together, since
        // AppendName skips null.
        UTL_VERIFY(m_spCenterline);
        AppendName(strNames, m_spLeftRail, true);
        AppendName(strNames, m_spCenterline, true);
        AppendName(strNames, m_spRightRail, true);
        AppendName(strNames, m_spChainageCenterline, false);
    }
    else
    {
        for (const AlignmentRef& spAlignment : AlignmentCollection)
        {
            if (IsAlignmentActive(spAlignment))
            {
                AppendName(strNames, spAlignment, true);
            }
        }
    }
    return WithoutTrailingComma(strNames);
}

StringC LayerElmC::GetActiveAuxNames() const
{
    StringC strNames;
    if (IsRail())
    {
        AppendName(strNames, m_spCenterline, true);
        AppendName(strNames, m_spChainageCenterline, false);
    }
    else
    {
        for (const AlignmentRef& spAlignment : AuxAlignmentCollection)
        {
            if (IsAlignmentActive(spAlignment))
            {
                AppendName(strNames, spAlignment, true);
            }
        }
    }
    return WithoutTrailingComma(strNames);
}

LayerElmC* FindLayer(const StringC& strName, LayerVector& vecLayers)
{
    for (LayerElmC& oLayer : vecLayers)
    {
        // The import name hides the layer's own name: a layer that has one is not found under
        // GetName().
        const StringC& strLayer = oLayer.GetImportName().IsEmpty() ? oLayer.GetName() : oLayer.GetImportName();
        if (strLayer.CompareNoCase(strName) == 0)
        {
            return &oLayer;
        }
    }
    return nullptr;
}

int IndexOfAlignment(const StringC& strName, const AlignmentVector& vecAlignments)
{
    for (size_t i = 0; i < vecAlignments.size(); ++i)
    {
        if (vecAlignments[i] && vecAlignments[i]->GetName() == strName)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AlignmentRef FindAlignment(const StringC& strName, const AlignmentVector& vecAlignments)
{
    const int nIndex = IndexOfAlignment(strName, vecAlignments);
    return nIndex < 0 ? AlignmentRef() : vecAlignments[static_cast<size_t>(nIndex)];
}

AlignmentRef GetLongestAlignment(const AlignmentVector& vecAlignments)
{
    AlignmentRef spLongest;
    double dLongest = 0.0;
    for (const AlignmentRef& spAlignment : vecAlignments)
    {
        // The strict comparison keeps the first of several equally long alignments, and leaves the
        // result null when the list is empty or no length is above zero.
        if (spAlignment && spAlignment->GetLength() > dLongest)
        {
            dLongest = spAlignment->GetLength();
            spLongest = spAlignment;
        }
    }
    return spLongest;
}

int CountSelected(const AlignmentVector& vecAlignments)
{
    return static_cast<int>(std::count_if(vecAlignments.begin(), vecAlignments.end(),
                                          [](const AlignmentRef& sp) { return sp && sp->IsSelected(); }));
}
} // namespace CNV
