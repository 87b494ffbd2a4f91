/*
 * Starts the shared data with an empty polyline and gives each id handler its own model, so line
 * ids and point ids are proposed independently.
 */
#include "DDN_ModelData.h"

#include "ABL/PointIdModelC.h"
#include "UTL/Report.h"

namespace DDN
{
DMDataNewModelDataC::DMDataNewModelDataC() : m_poPolyline(std::make_unique<GMP::Polyline2DC>())
{
    if (!m_oLineIdModel.SetModel(new ABL::PointIdModelC()))
        UTL_ASSERT_TEXT("m_oLineIdModel.SetModel(new ABL::PointIdModelC())");
    if (!m_oPointIdModel.SetModel(new ABL::PointIdModelC()))
        UTL_ASSERT_TEXT("m_oPointIdModel.SetModel(new ABL::PointIdModelC())");
}
} // namespace DDN
