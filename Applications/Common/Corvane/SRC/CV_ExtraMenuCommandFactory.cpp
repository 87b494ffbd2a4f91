#include "CV_ExtraMenuCommandFactory.h"

#include "ABL/CommandFactoryContainerC.h"
#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
// The peg commands need the selected task to apply the advanced slope with one of the
// row's slope methods.
bool TaskFitsPeg(const ExtrasCommandRowS& oRow)
{
    if (oRow.ulAdvSlopeMethods == 0)
    {
        return true;
    }
    const ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poObjWizModel");
        return false;
    }
    const long lSlopeMethod = poObjWizModel->GetSlopeMethod();
    return poObjWizModel->GetApplyAdvSlope() && lSlopeMethod >= 0 && lSlopeMethod < 32 &&
           ((1UL << lSlopeMethod) & oRow.ulAdvSlopeMethods) != 0;
}

// Any object of this library names it to the command container.
const char s_cThisLibrary = 0;
} // namespace

ABL::CommandFactoryI* FindExtrasFactory(long lCommandId)
{
    return ABL::CommandFactoryContainerC::Instance()->GetFactory(lCommandId, &s_cThisLibrary);
}

bool IsExtrasCommandOffered(long lCommandId)
{
    const ExtrasCommandRowS* poRow = FindExtrasCommand(lCommandId);
    if (poRow == nullptr)
    {
        return false;
    }
    const ConfigContainerC* poContainer = ConfigContainerC::Instance();
    const long lMethodId = poContainer->GetActiveSetoutMethodId();
    switch (poRow->eOffer)
    {
    case OFFER_Always: return true;
    case OFFER_Methods: return TaskFitsPeg(*poRow) && IsMethodIn(lMethodId, poRow->ulMethods);
    case OFFER_AllBut: return !IsMethodIn(lMethodId, poRow->ulMethods);
    case OFFER_AnyStakeMethod: return lMethodId != 0 && !poContainer->IsCheckSetoutActive();
    }
    return false;
}
} // namespace CV
