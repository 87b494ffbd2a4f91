/*
 * Asks the active face stake-out model to check the jumbo; with no such model active it asserts
 * and does nothing.
 */
#include "CVN_CheckJumboPosition.h"

#include "CVN_StakeModel.h"
#include "CV_ConfigContainer.h"
#include "UTL/Report.h"

namespace CVN
{
void CheckJumboPosition()
{
    auto* poModel = dynamic_cast<StakeModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->SetJumboCheckRequested(true);
}
} // namespace CVN
