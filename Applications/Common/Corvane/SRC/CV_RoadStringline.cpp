#include "CV_RoadStringline.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_Crosssection.h"

namespace CV
{
struct RoadStringlineDataC
{
    ElementIdentityC::SourceE eSource = ElementIdentityC::SD_RoadJob;
    int nHzRangeState = KRT::EXT_None;
    int nVtRangeState = KRT::EXT_None;
    KRT::InfoCollectionT oStationInfos;
    KRT::ProjectCollectionT oStationResults;
};

RoadStringlineC::RoadStringlineC() : m_poData(new RoadStringlineDataC())
{
}

RoadStringlineC::RoadStringlineC(const RoadStringlineC& oOther)
    : GMP::RefCountC(), KRT::StringlineC(oOther), m_poData(new RoadStringlineDataC(*oOther.m_poData))
{
}

RoadStringlineC& RoadStringlineC::operator=(const RoadStringlineC& oOther)
{
    if (this != &oOther)
    {
        KRT::StringlineC::operator=(oOther);
        *m_poData = *oOther.m_poData;
    }
    return *this;
}

RoadStringlineC::~RoadStringlineC()
{
    delete m_poData;
}

bool RoadStringlineC::SetExtensionsUsed(bool bUsed)
{
    ResetStationInfo();
    return KRT::StringlineC::SetExtensionsUsed(bUsed);
}

ElementIdentityC::SourceE RoadStringlineC::GetSource() const
{
    return m_poData->eSource;
}

void RoadStringlineC::SetSource(ElementIdentityC::SourceE eSource)
{
    m_poData->eSource = eSource;
}

int RoadStringlineC::GetHzRangeState() const
{
    return m_poData->nHzRangeState;
}

int RoadStringlineC::GetVtRangeState() const
{
    return m_poData->nVtRangeState;
}

void RoadStringlineC::GetStationInfo(const GMP::Point3DC& oPosition, GMP::RefCountPtrC<CrossSectionNodeC>& spNode,
                                     bool bCached)
{
    spNode.Release();
    if (oPosition.IsEmpty())
    {
        return;
    }
    KRT::InfoCollectionT oTempInfos;
    KRT::ProjectCollectionT oTempResults;
    KRT::InfoCollectionT& oInfos = bCached ? m_poData->oStationInfos : oTempInfos;
    KRT::ProjectCollectionT& oResults = bCached ? m_poData->oStationResults : oTempResults;
    ProjectPointToCurve(oPosition, oInfos, oResults);
    GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
    if (SelectNearestProjection(oInfos, oResults) < 1 || !oResults.GetItem(0, spResult) || !spResult)
    {
        return;
    }
    m_poData->nHzRangeState = spResult->GetExtStatus(KRT::ALN_Horizontal);
    m_poData->nVtRangeState = spResult->GetExtStatus(KRT::ALN_Vertical);
    const bool bOnLine = m_poData->nHzRangeState == KRT::EXT_None && m_poData->nVtRangeState == KRT::EXT_None;
    spNode = new CrossSectionNodeC(this, *spResult, bOnLine ? 1 : 0);
}

void RoadStringlineC::ResetStationInfo()
{
    m_poData->oStationInfos.Clear();
    m_poData->oStationResults.Clear();
}
} // namespace CV
