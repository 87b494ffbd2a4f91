/*
 * Keeps the start flag that IsMeasStart hands back unchanged.
 */
#include "CV_MeasController.h"

namespace CV
{
MeasControllerC::MeasControllerC(bool bMeasStart) : m_bMeasStart(bMeasStart)
{
}
} // namespace CV
