/*
 * Accepts or refuses the chainage range of a design shift in two steps: the road's own check
 * first, and the track check only if that passes. The rail layer is looked up through the active
 * task model on each call, so no state is held between checks.
 */
#include "CVL_ShiftRailHorizController.h"

#include "CVL_RailLayer.h"
#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"
#include "UTL/Report.h"

namespace CVL
{
ShiftRailHorizControllerC::ShiftRailHorizControllerC(CV::ShiftBaseDialogC* poDialog, long lDialogId)
    : CV::ShiftHorizControllerC(poDialog, lDialogId)
{
}

bool ShiftRailHorizControllerC::CheckShiftRange(const KRT::ChainageC& oBegin, const KRT::ChainageC& oEnd)
{
    return CV::ShiftHorizControllerC::CheckShiftRange(oBegin, oEnd) && CheckRangeOnTrack(oBegin, oEnd);
}

bool ShiftRailHorizControllerC::CheckRangeOnTrack(const KRT::ChainageC& oBegin, const KRT::ChainageC& oEnd)
{
    const CV::ObjectWizardModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poModel->GetSelectedLayer(spLayer);
    // The cast also yields null when no layer is selected, so a missing layer and one of another
    // type are both refused below.
    const auto* poRailLayer = dynamic_cast<const RailLayerC*>(spLayer.Get());
    if (poRailLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return poRailLayer->CheckChainageRange(oBegin, oEnd, true);
}
} // namespace CVL
