#pragma once
#include "CV_CogoPointStorer.h"

namespace CVL
{
// Points the COGO tools compute on a rail task keep the rail values in the rail point record.
class CogoRailPointStorerC : public CV::CogoPointStorerC
{
public:
    // A new rail point accessor, owned by the caller.
    CV::DbPointsAccessorC* CreatePointsAccessor() override;
    // The rail names always, the rail values that are defined; nothing into another record.
    void FillPointsAccessor(CV::DbPointsAccessorC* poAccessor, const CV::SetoutModelC* poSetoutModel) override;
};
} // namespace CVL
