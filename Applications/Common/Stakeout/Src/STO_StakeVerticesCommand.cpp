#include "STO_StakeVerticesCommand.h"

#include "ABLMap/CadDrawingC.h"
#include "ABLMap/CadMapItemC.h"

namespace STO
{
bool StakeVerticesCommandC::IsOffered(const GUI::MapItemC* poItem) const
{
    if (!ABL::IsCadVertexItem(poItem))
        return false;
    const ABL::CadEntityS* poEntity = static_cast<const ABL::CadMapItemC*>(poItem)->GetEntity();
    return poEntity != nullptr && poEntity->lKind != ABL::CadEntityS::CE_Point;
}
} // namespace STO
