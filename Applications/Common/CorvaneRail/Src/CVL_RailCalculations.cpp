#include "CVL_RailCalculations.h"

#include "CVL_TaskOWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_Layer.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutMethod.h"
#include "UTL/Report.h"

namespace CVL
{
long RailCalculationsC::ComputeChainage(const GMP::Point3DC& oPoint, KRT::ChainageC& oChainage) const
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    const auto* poTask = dynamic_cast<const TaskObjectWizardModelC*>(poContainer->GetActiveObjectWizardModel());
    CV::SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poTask != nullptr)
    {
        poTask->GetSelectedLayer(spLayer);
    }
    const auto* poLayer = dynamic_cast<const CV::RoadLayerC*>(spLayer.Get());
    const GMP::RefCountPtrC<KRT::StringlineC> spChainageLine =
        poLayer == nullptr ? GMP::RefCountPtrC<KRT::StringlineC>() : poLayer->GetCentreline();
    const auto* poChainageLine = dynamic_cast<const CV::RoadStringlineC*>(spChainageLine.Get());
    if (poTask == nullptr || poMethod == nullptr || poChainageLine == nullptr)
    {
        UTL_ASSERT_TEXT(poTask == nullptr ? "poObjWizModel"
                                          : (poMethod == nullptr ? "poSetoudMethod" : (poLayer == nullptr ? "poLayer" : "pChainageCL")));
        return RESULT_OffTrack;
    }
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    poChainageLine->ProjectPointToCurve(oPoint, oInfos, oResults);
    GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
    if (poMethod->SelectProjectionResult(oInfos, oResults, nullptr) < 1 || !oResults.GetItem(0, spResult) || !spResult ||
        spResult->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None)
    {
        return RESULT_OffTrack;
    }
    KRT::ChainageC oOnLine;
    if (!poChainageLine->GetChainage(spResult->GetDistance(KRT::ALN_Horizontal), oOnLine))
    {
        return RESULT_OffTrack;
    }
    oChainage = oOnLine;
    return RESULT_Ok;
}
} // namespace CVL
