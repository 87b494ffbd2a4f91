/*
 * Creates a rail points accessor and fills it from a set-out model: the two names first, then the
 * numbers through a table that pairs each model item with its setter.
 */
#include "CVL_CogoRailPointStorer.h"

#include "CVL_RailPointsAccessor.h"
#include "CVL_RailValueItems.h"
#include "CV_SetoutModel.h"

#include <new>

namespace CVL
{
CV::DbPointsAccessorC* CogoRailPointStorerC::CreatePointsAccessor()
{
    // Null when the allocation fails, which FillPointsAccessor accepts: its dynamic_cast of null
    // gives null and it returns early.
    return new (std::nothrow) RailPointsAccessorC();
}

void CogoRailPointStorerC::FillPointsAccessor(CV::DbPointsAccessorC* poAccessor, const CV::SetoutModelC* poSetoutModel)
{
    // An accessor of another type also gives null here and is left untouched.
    auto* poRail = dynamic_cast<RailPointsAccessorC*>(poAccessor);
    if (poRail == nullptr || poSetoutModel == nullptr)
    {
        return;
    }
    using A = RailPointsAccessorC;
    poRail->SetRailTask(poSetoutModel->GetStr(MVI_NameTskRail).GetWStr());
    poRail->SetSelectedRail(poSetoutModel->GetStr(MVI_NameSelectedRail).GetWStr());
    static const struct
    {
        int nItem;
        void (A::*pfnSet)(double);
    } s_aReals[] = {{MVI_ActPendHzOffset, &A::SetActPendHos},      {MVI_ActPendAngle, &A::SetActPendAngle},
                    {MVI_ActRailOffset, &A::SetOffsetSltdRail},     {MVI_ActRailHtDiff, &A::SetHDiffSltdRail},
                    {MVI_ActLeftRailOffset, &A::SetOffsetLRail},    {MVI_ActLeftRailHtDiff, &A::SetHDiffLRail},
                    {MVI_ActRightRailOffset, &A::SetOffsetRRail},   {MVI_ActRightRailHtDiff, &A::SetHDiffRRail},
                    {MVI_ActHgtLowerRail, &A::SetDefHgtLowerRail},  {MVI_ActDiffHgtLowerRail, &A::SetHtDiffLowerRail},
                    {MVI_ActCantDiff, &A::SetActCantDiff},          {MVI_ActCantOffset, &A::SetActCantOffset},
                    {MVI_ActCantHtDiff, &A::SetActCantHgtDiff}};
    for (const auto& oField : s_aReals)
    {
        const KRT::ValueC oValue = poSetoutModel->GetDouble(oField.nItem);
        // An invalid value skips its setter, so that field of the accessor stays as it was; a
        // valid 0.0 is still written.
        if (oValue.IsValid())
        {
            (poRail->*oField.pfnSet)(oValue.GetDbl());
        }
    }
}
} // namespace CVL
