/*
 * Answers whether one extras command may run at this moment. IsExecutable passes the framework's
 * own test first, then takes the active method and models from the configuration container, finds
 * the command's row in the command table and switches on the run rule of that row. The helpers
 * before it each work out one rule, or a part shared by several, from the state of the models and
 * change nothing. No answer is kept, so a later question reads the models anew.
 */
#include "CV_ExtraMenuExecTester.h"

#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_ExtraMenuCommandTable.h"
#include "CV_JobSelectionInfo.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "ODM/DbDatabaseC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
// Once a reference peg is placed for an advanced slope of a method other than 1 and 2,
// the slope commands are blocked.
bool SlopeNotPegged(const SetoutModelC& oSetoutModel, const ObjectWizardModelC& oObjWizModel)
{
    // All three terms must hold to block. With slope method 3, the advanced slope applied and the
    // peg placed, the answer is false; with slope method 1 the peg plays no part.
    const bool bBlocked = oObjWizModel.GetApplyAdvSlope() && oObjWizModel.GetSlopeMethod() != 1 &&
                          oObjWizModel.GetSlopeMethod() != 2 &&
                          oSetoutModel.GetBool(MVI_ApplyRefPeg);
    return !bBlocked;
}

bool DtmJobOpen()
{
    const JobSelectionInfoC* poJobInfo = JobSelectionInfoC::Instance();
    // The database is fetched only when the selection uses a DTM job, so a null pointer also
    // covers the case that none is in use.
    const ODM::DbDatabaseC* poDtmJob = poJobInfo->GetUseDTMJob() ? poJobInfo->GetDTMJobDatabase() : nullptr;
    return poDtmJob != nullptr && poDtmJob->IsOpen();
}

// Two rules read this in opposite senses: RUN_AngleToAlign needs both offsets applied, while
// RUN_Intersection is refused only when both are. With just one applied, the first fails and the
// second can still pass.
bool BothDefinedOffsetsApplied(const SetoutModelC& oSetoutModel)
{
    return oSetoutModel.GetBool(MVI_ApplyDefOff) && oSetoutModel.GetBool(MVI_ApplyDefOffAng);
}

bool LayerInfoExecutable(const SetoutModelC& oSetoutModel)
{
    if (!oSetoutModel.GetChainage(MVI_ActSta).IsValid())
    {
        return false;
    }
    const GMP::RefCountPtrC<CrossSectionC> spSection = oSetoutModel.GetSelectedCrossSection();
    return spSection.Get() != nullptr && spSection->GetEdgeCount() >= 1;
}

// Both lines of the method's pair (the slopes or the cross slopes) must each meet exactly
// one node of the current design cross section.
bool ReferenceShiftExecutable(long lMethodId, const SetoutModelC& oSetoutModel, const ObjectWizardModelC& oObjWizModel)
{
    const GMP::RefCountPtrC<CrossSectionC> spSection = oSetoutModel.GetSelectedCrossSection();
    // Two lines have to be found, so a section with fewer than two edges is turned down before any
    // search.
    if (spSection.Get() == nullptr || spSection->GetEdgeCount() < 2)
    {
        return false;
    }
    int nLeft = 0;
    int nRight = 0;
    // The method picks the pair: 2 and 502 take the slopes, 3 and 503 the cross slopes. Another id
    // under this rule has no pair, which is reported and refused.
    if (IsMethodIn(lMethodId, Methods({2, 502})))
    {
        nLeft = ObjectWizardModelC::LINE_LftSlope;
        nRight = ObjectWizardModelC::LINE_RgtSlope;
    }
    else if (IsMethodIn(lMethodId, Methods({3, 503})))
    {
        nLeft = ObjectWizardModelC::LINE_LftXSlope;
        nRight = ObjectWizardModelC::LINE_RgtXSlope;
    }
    else
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    for (const int nLineKind : {nLeft, nRight})
    {
        NodeCollectionT oNodes;
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        // The returned count, the size of the collection and the fetch of its first node must all
        // agree. A line that meets no node or two nodes on either side fails the whole test.
        if (spSection->FindNodes(oObjWizModel.GetSelectedLineId(nLineKind), oNodes) != 1 ||
            oNodes.GetItemCount() != 1 || !oNodes.GetItem(0, spNode))
        {
            return false;
        }
    }
    return true;
}
} // namespace

bool ExtraMenuExecTesterC::IsExecutable()
{
    if (!ABL::DefaultExecuteTesterC::IsExecutable())
    {
        return false;
    }
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    const long lMethodId = poContainer->GetActiveSetoutMethodId();
    // Method id 0 is an ordinary no, given without a report. Once a method is active, a missing
    // model or configuration is reported.
    if (lMethodId == 0)
    {
        return false;
    }
    const SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    const ObjectWizardModelC* poObjWizModel = poContainer->GetActiveObjectWizardModel();
    if (poSetoutModel == nullptr || poContainer->GetActiveRoadConfigModel() == nullptr || poObjWizModel == nullptr ||
        poContainer->GetActiveConfig() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const ExtrasCommandRowS* poRow = FindExtrasCommand(GetCommandId());
    if (poRow == nullptr)
    {
        return false;
    }
    const SetoutModelC& oSetoutModel = *poSetoutModel;
    const ObjectWizardModelC& oObjWizModel = *poObjWizModel;
    // There is no default branch: a run rule without a case here drops out of the switch and is
    // refused by the last return.
    switch (poRow->eRunRule)
    {
    case RUN_Always: return true;
    case RUN_DtmJobOpen: return DtmJobOpen();
    case RUN_SlopeNotPegged: return SlopeNotPegged(oSetoutModel, oObjWizModel);
    case RUN_PositionSlopeNotPegged:
        return !oSetoutModel.GetPoint(MVI_ActPnt).IsEmpty() && SlopeNotPegged(oSetoutModel, oObjWizModel);
    case RUN_HandSlopeNotPegged: return oSetoutModel.GetBool(MVI_SlpMan) && SlopeNotPegged(oSetoutModel, oObjWizModel);
    case RUN_SurfacePegFree:
        return !oSetoutModel.GetBool(MVI_ApplySrfPeg) && oSetoutModel.GetDouble(MVI_ActVosPntHng).IsValid();
    case RUN_ReferencePegFree:
        return oSetoutModel.GetDouble(MVI_ActHgt).IsValid() && oSetoutModel.GetDouble(MVI_ActHosCatPnt).IsValid() &&
               !oSetoutModel.GetBool(MVI_ApplyRefPeg);
    case RUN_EqualiseChainage:
        // The peg matters for methods 2, 4 and 8 only. With a valid chainage, method 3 may run at
        // once, while method 2 must also pass SlopeNotPegged.
        return oSetoutModel.GetChainage(MVI_ActSta).IsValid() &&
               (!IsMethodIn(lMethodId, Methods({2, 4, 8})) || SlopeNotPegged(oSetoutModel, oObjWizModel));
    case RUN_ReferenceShift: return ReferenceShiftExecutable(lMethodId, oSetoutModel, oObjWizModel);
    case RUN_LayerInfo: return LayerInfoExecutable(oSetoutModel);
    case RUN_AngleToAlign:
        return !poContainer->IsCheckSetoutActive() && oSetoutModel.GetChainage(MVI_DefSta).IsValid() &&
               BothDefinedOffsetsApplied(oSetoutModel);
    case RUN_Intersection: return oObjWizModel.GetProj2ndLine() && !BothDefinedOffsetsApplied(oSetoutModel);
    }
    return false;
}
} // namespace CV
