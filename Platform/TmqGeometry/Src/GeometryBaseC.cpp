/*
 * Answers each envelope request with failure and leaves the caller's envelope as it was.
 */
#include "GMP/GeometryBaseC.h"

namespace GMP
{
ResultT GeometryBaseC::GetEnvelope(EnvelopeC&) const
{
    return GMP_E_FAIL;
}
} // namespace GMP
