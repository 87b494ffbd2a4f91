/*
 * Holds the point id model for a new point and returns it in its own type, or null if there is
 * none.
 */
#include "ABL/DMPointNewModelC.h"

#include "ABL/PointIdModelC.h"

namespace ABL
{
void DMPointNewModelC::SetPointIdModel(PointIdModelC* poIdModel) { m_oIdModel.SetModel(poIdModel); }

PointIdModelC* DMPointNewModelC::GetPointIdModel() const
{
    return dynamic_cast<PointIdModelC*>(m_oIdModel.GetModel());
}
} // namespace ABL
