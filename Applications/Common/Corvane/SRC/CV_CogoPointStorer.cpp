/*
 * Gives the default storing behaviour: a new accessor for the caller to delete, with no extra
 * fields filled.
 */
#include "CV_CogoPointStorer.h"

#include "CV_PointsAccessor.h"

namespace CV
{
DbPointsAccessorC* CogoPointStorerC::CreatePointsAccessor()
{
    return new DbPointsAccessorC(nullptr, false);
}

void CogoPointStorerC::FillPointsAccessor(DbPointsAccessorC* /*poAccessor*/, const SetoutModelC* /*poSetoutModel*/)
{
}
} // namespace CV
