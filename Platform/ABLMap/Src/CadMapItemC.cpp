/*
 * Looks the entity up in the job's drawing at each call instead of holding a pointer, which later
 * additions could invalidate.
 */
#include "ABLMap/CadMapItemC.h"

#include "ABLMap/CadDrawingC.h"

namespace ABL
{
const CadEntityS* CadMapItemC::GetEntity() const
{
    return m_poJob == nullptr ? nullptr : CadDrawingC::Instance().FindEntity(*m_poJob, m_ulEntityId);
}

bool IsCadVertexItem(const GUI::MapItemC* poItem) { return dynamic_cast<const CadMapItemC*>(poItem) != nullptr; }
} // namespace ABL
