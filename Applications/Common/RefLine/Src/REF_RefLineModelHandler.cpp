/*
 * Narrows the attached model to the reference-line model by dynamic cast; no model or another kind
 * is reported and gives null.
 */
#include "REF_RefLineModelHandler.h"

#include "REF_RefLineModel.h"
#include "UTL/Report.h"

namespace REF
{
RefLineModelC* RefLineModelHandlerC::GetRefLineModel() const
{
    RefLineModelC* poRefLineModel = dynamic_cast<RefLineModelC*>(GetModel());
    if (poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poRefLineModel");
    }
    return poRefLineModel;
}
} // namespace REF
