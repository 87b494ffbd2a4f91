/*
 * Extends the library's job loading with road layers and road stringlines and decides which line
 * is a layer's centreline. The library's loading runs first in LoadStringline and LoadLayer, and
 * the road settings are then applied to the object it delivers. For a data job, CreateDataJobLayer
 * asks GetCentrelineIdentity for a line, has it loaded by its id and adds it to a new layer. An
 * identity consists of a unique id and the kind of job it comes from, and both are needed to find
 * the line again.
 */
#include "CV_RoadLoader.h"

#include "ABL/AppSystemInfoC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/SystemStateC.h"
#include "CV_ConfigContainer.h"
#include "CV_GeneralRoutines.h"
#include "CV_JobSelectionInfo.h"
#include "CV_Layer.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadStringline.h"
#include "KRT/RoadJobLayout.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

#include <new>
#include <vector>

namespace CV
{
namespace
{
// The loading kind and the flag the library expects for lines of the data job.
constexpr int KIND_DataJobLine = 8;
constexpr int FLAG_DataJobLine = 1;
// The length that a job path must stay below, so 255 is the longest one accepted.
constexpr std::size_t MAX_JOB_PATH = 256;

// The features of a job that are lines, in the job's order.
bool IsLineFeature(const ODM::DbFeatureC& oFeature)
{
    // One match is enough: a feature of another type still counts as a line if its geometry is a
    // line or a polyline.
    return oFeature.GetType() == KRT::RoadJobLayout::FEATURE_TYPE_LINE ||
           oFeature.GetGeometryKind() == ODM::DbFeatureC::GK_Line ||
           oFeature.GetGeometryKind() == ODM::DbFeatureC::GK_Polyline;
}

// Each feature has to be loaded to learn whether it is a line, so the cost grows with the whole
// job. Features that do not load are left out, and the references returned have to be loaded again
// for use.
std::vector<ODM::DbObjectC> FindLineFeatures(ODM::DbDatabaseC& oJob)
{
    std::vector<ODM::DbObjectC> vecLines;
    for (const ODM::DbObjectC& oRef : oJob.FindFeatures())
    {
        ODM::DbFeatureC oFeature;
        if (oJob.LoadFeature(oRef, oFeature) && IsLineFeature(oFeature))
        {
            vecLines.push_back(oRef);
        }
    }
    return vecLines;
}

// The source of a preselected object by the job that holds it.
bool GetPreselectedIdentity(const ABL::PreselectedObjectS& oObject, ElementIdentityC& oIdentity)
{
    const ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    // The first kind that matches decides, in the order measurement job, data job, road job. An
    // object without a job, or with a job of none of these kinds, is reported and gives a default
    // identity and false.
    if (oObject.poJob != nullptr)
    {
        if (poInfo->IsJobOfKind(oObject.poJob, ABL::AppSystemInfoC::JM_MeasJob))
        {
            oIdentity = ElementIdentityC(static_cast<uint32_t>(oObject.ulUniqueId), ElementIdentityC::SD_MeasJob);
            return true;
        }
        if (poInfo->IsJobOfKind(oObject.poJob, ABL::AppSystemInfoC::JM_DataJob))
        {
            oIdentity = ElementIdentityC(static_cast<uint32_t>(oObject.ulUniqueId), ElementIdentityC::SD_DataJob);
            return true;
        }
        if (poInfo->IsJobOfKind(oObject.poJob, ABL::AppSystemInfoC::JM_RoadJob))
        {
            oIdentity = ElementIdentityC(static_cast<uint32_t>(oObject.ulUniqueId), ElementIdentityC::SD_RoadJob);
            return true;
        }
    }
    UTL_ASSERT_TEXT("false");
    oIdentity = ElementIdentityC();
    return false;
}
} // namespace

// The extension setting is applied whenever a stringline is there, whatever the library's result,
// and that result is returned unchanged.
bool RoadLoaderC::LoadStringline(GMP::RefCountPtrC<KRT::StringlineC>& spStringline, ODM::DbDatabaseC* poDatabase,
                                 const std::string& strJobPath, const ODM::DbFeatureC* poLineRecord, int nKind)
{
    const bool bResult = KRT::JobLoaderC::LoadStringline(spStringline, poDatabase, strJobPath, poLineRecord, nKind);
    RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (spStringline && poRoadCfgModel != nullptr)
    {
        // Starts with the line's own setting, so the line keeps it if the model's read leaves the
        // variable untouched.
        bool bExtendLine = spStringline->AreExtensionsUsed();
        if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bExtendLine, bExtendLine))
        {
            UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bExtendLine,bExtendLine)");
        }
        spStringline->SetExtensionsUsed(bExtendLine);
    }
    return bResult;
}

// After the library's loading, a road layer gets its centreline identity; for no layer or one of
// another class the library's result is returned as it is.
bool RoadLoaderC::LoadLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer, ODM::DbDatabaseC* poDatabase,
                            const std::string& strJobPath, const ODM::DbGenericResultC* poLayerRecord, bool bFlag)
{
    const bool bResult = KRT::JobLoaderC::LoadLayer(spLayer, poDatabase, strJobPath, poLayerRecord, bFlag);
    auto* poRoadLayer = dynamic_cast<RoadLayerC*>(spLayer.Get());
    if (poRoadLayer == nullptr)
    {
        return bResult;
    }
    const ElementIdentityC oCentreline = GetCentrelineIdentity(*poRoadLayer);
    poRoadLayer->SetCentreline(oCentreline);
    // Fills in the plain id only where the layer has none. If the id is 0 and the first stringline
    // was chosen with id 17, the layer's centreline id becomes 17; an id that is already set is
    // kept.
    if (poRoadLayer->GetCentrelineId() == 0 && poRoadLayer->GetCentrelineIdentity().IsValid())
    {
        poRoadLayer->SetCentrelineId(oCentreline.GetUniqueId());
    }
    return bResult;
}

// Makes layers of the road class, which the casts to RoadLayerC in this loader count on. If memory
// runs out the pointer is null and no exception is thrown, so a caller has to check it.
GMP::RefCountPtrC<KRT::LayerC> RoadLoaderC::CreateLayer()
{
    return GMP::RefCountPtrC<KRT::LayerC>(new (std::nothrow) RoadLayerC());
}

GMP::RefCountPtrC<KRT::StringlineC> RoadLoaderC::CreateStringline()
{
    return GMP::RefCountPtrC<KRT::StringlineC>(new (std::nothrow) RoadStringlineC());
}

// A preselected object goes before the lines of the data job, and of several only the first
// counts. It may belong to another kind of job, so the source of the result has to be checked. If
// its job is not recognised, the result is the default identity and not the first line.
ElementIdentityC RoadLoaderC::GetFirstDataJobLine(ODM::DbDatabaseC& oDataJob) const
{
    const std::vector<ODM::DbObjectC> vecLines = FindLineFeatures(oDataJob);
    const std::vector<ABL::PreselectedObjectS> vecPreselected = ABL::SystemStateC::Instance()->GetPreselectedObjects();
    ElementIdentityC oIdentity;
    if (!vecPreselected.empty())
    {
        GetPreselectedIdentity(vecPreselected.front(), oIdentity);
    }
    else if (!vecLines.empty())
    {
        oIdentity = ElementIdentityC(static_cast<uint32_t>(vecLines.front().GetId()), ElementIdentityC::SD_DataJob);
    }
    return oIdentity;
}

// For the setout of individual lines, a layer without a centreline id takes its first stringline,
// or failing that a line chosen through the data job. Otherwise, or if there is neither a
// stringline nor a data job, the layer's own centreline is used.
ElementIdentityC RoadLoaderC::GetCentrelineIdentity(const KRT::LayerC& oLayer)
{
    if (IsIndividualLineSetoutMethod() && oLayer.GetCentrelineId() == 0)
    {
        if (const GMP::RefCountPtrC<KRT::StringlineC> spFirst = oLayer.GetStringline(size_t(0)))
        {
            return ElementIdentityC(spFirst->GetUniqueId(), ElementIdentityC::SD_RoadJob);
        }
        if (ODM::DbDatabaseC* poDataJob = JobSelectionInfoC::Instance()->GetDataJobDatabase())
        {
            // Returned even if no line was found, so with a data job present the layer's own
            // centreline is no longer looked at.
            return GetFirstDataJobLine(*poDataJob);
        }
    }
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    if (const auto* poRoadLayer = dynamic_cast<const RoadLayerC*>(&oLayer))
    {
        poRoadLayer->GetCentrelineStringline(spCentreline);
    }
    else
    {
        spCentreline = oLayer.GetCentreline();
    }
    // The source is read from the road class, so a missing centreline or a stringline of another
    // class gives the default identity.
    const auto* poRoadStringline = dynamic_cast<const RoadStringlineC*>(spCentreline.Get());
    return poRoadStringline == nullptr ? ElementIdentityC()
                                       : ElementIdentityC(poRoadStringline->GetUniqueId(), poRoadStringline->GetSource());
}

// The pointer is null without a data job or memory. A layer that is not null can still be without
// a line, so callers have to check for a centreline.
void RoadLoaderC::CreateDataJobLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    spLayer.Release();
    ODM::DbDatabaseC* poDataJob = JobSelectionInfoC::Instance()->GetDataJobDatabase();
    if (poDataJob == nullptr)
    {
        return;
    }
    auto* poLayer = new (std::nothrow) RoadLayerC();
    if (poLayer == nullptr)
    {
        return;
    }
    spLayer = poLayer;
    poLayer->SetName(StringC(L"DataJobLayer"));
    poLayer->SetDataJobLayer(true);
    const ElementIdentityC oCentreline = GetCentrelineIdentity(*poLayer);
    // A preselected object may come from the measurement job or the road job, whose ids mean
    // nothing in the data job. The layer is then returned named and marked, but empty.
    if (oCentreline.GetSource() != ElementIdentityC::SD_DataJob || !oCentreline.IsValid())
    {
        return;
    }
    GMP::RefCountPtrC<RoadStringlineC> spStringline;
    LoadStringlineFromDataJob(spStringline, poDataJob,
                              ABL::AppSystemInfoC::Instance()->GetJobDevice(ABL::AppSystemInfoC::JM_DataJob),
                              oCentreline.GetUniqueId());
    // The centreline is set only once the line is in the layer, so it does not refer to a line
    // that failed to load.
    if (spStringline && poLayer->AddStringlineAdditional(spStringline))
    {
        poLayer->SetCentreline(oCentreline);
    }
}

// Finds the feature for the id and passes it to the overload that takes a record. The pointer
// stays null if no line feature has the id or the feature does not load.
void RoadLoaderC::LoadStringlineFromDataJob(GMP::RefCountPtrC<RoadStringlineC>& spStringline,
                                            ODM::DbDatabaseC* poDataJob, unsigned long ulDevice,
                                            std::uint32_t ulUniqueId)
{
    spStringline.Release();
    if (poDataJob == nullptr)
    {
        return;
    }
    ODM::DbFeatureC oFeature;
    bool bFound = false;
    try
    {
        // Spans the search and the reading of the feature. The break still leads to the commit,
        // while a database error leaves the block without it and goes on to the caller.
        ABL::DbTransactionGuardC oGuard(0, 0);
        for (const ODM::DbObjectC& oRef : FindLineFeatures(*poDataJob))
        {
            // Only the first feature with the id counts.
            if (oRef.GetId() == ulUniqueId)
            {
                bFound = poDataJob->LoadFeature(oRef, oFeature);
                break;
            }
        }
        oGuard.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        throw ODM::DbErrorC(oError);
    }
    if (bFound)
    {
        LoadStringlineFromDataJob(spStringline, poDataJob, ulDevice, &oFeature);
    }
}

void RoadLoaderC::LoadStringlineFromDataJob(GMP::RefCountPtrC<RoadStringlineC>& spStringline,
                                            ODM::DbDatabaseC* poDataJob, unsigned long ulDevice,
                                            const ODM::DbFeatureC* poLineRecord)
{
    spStringline.Release();
    StringC strPath;
    // The length is checked on the string before its conversion to UTF-8. A job without a folder
    // path or with one too long loads nothing.
    if (!GetJobFolderPath(strPath, poDataJob, ulDevice) || strPath.Length() >= MAX_JOB_PATH)
    {
        return;
    }
    GMP::RefCountPtrC<KRT::StringlineC> spLoaded;
    // Goes through this class's LoadStringline, so the extension setting applies to data-job lines
    // too. The pointer, not the returned result, decides whether there is a line.
    LoadStringline(spLoaded, poDataJob, strPath.ToUtf8(), poLineRecord, KIND_DataJobLine);
    auto* poRoadStringline = dynamic_cast<RoadStringlineC*>(spLoaded.Get());
    if (poRoadStringline == nullptr)
    {
        return;
    }
    poRoadStringline->SetFlag(true, FLAG_DataJobLine);
    // The source is what lets GetCentrelineIdentity later report this line as one of the data job.
    poRoadStringline->SetSource(ElementIdentityC::SD_DataJob);
    // Takes its own reference while spLoaded still holds the line; spLoaded gives up its reference
    // on return.
    spStringline = poRoadStringline;
}
} // namespace CV
