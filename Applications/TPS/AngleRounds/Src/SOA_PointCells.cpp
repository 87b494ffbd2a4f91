/*
 * Turns the stored values of a job point and its reflector into cell text, so that different point
 * tables show them alike. Most texts are looked up by token in the common module 0.
 */
#include "SOA_PointCells.h"

#include "GUI/DateTime.h"
#include "ODM/DbPointS.h"
#include "SOA_PointClassName.h"
#include "TPI/InstrumentSetupC.h"

#include <array>
#include <cstdint>
#include <utility>

namespace SOA
{
namespace
{
// Pairs of reflector type code and common text token; the codes have a gap between 7 and 11, so
// they can't serve as an index.
constexpr std::array<std::pair<int, unsigned long>, 10> REFLECTOR_KINDS{
    {{1, 6625}, {2, 6619}, {3, 6624}, {4, 6620}, {5, 6621}, {6, 6623}, {7, 6622}, {11, 7132}, {12, 7655}, {13, 9098}}};
} // namespace

// The cast drops any fraction of the creation time.
StringC PointDateCell(const ODM::DbPointS& oPoint) { return GUI::DateText(static_cast<int64_t>(oPoint.m_dCreated), 0); }

StringC PointTimeCell(const ODM::DbPointS& oPoint) { return GUI::TimeText(static_cast<int64_t>(oPoint.m_dCreated), 0); }

// The job's points carry no coordinate quality: the cell says that there is none.
StringC PointQualityCell(const ODM::DbPointS&) { return StringC(0, TOK_NoClass); }

StringC PointClassCell(const ODM::DbPointS& oPoint) { return PointClassName(oPoint.m_nPointClass); }

StringC ReflectorDisplayName(const StringC& strReflector)
{
    TPI::MeasConfigC::ReflectorS oDef;
    if (!TPI::MeasConfigC::GetReflectorDef(strReflector, oDef))
    {
        return strReflector;
    }
    for (const auto& [nKind, ulToken] : REFLECTOR_KINDS)
    {
        if (nKind == oDef.nType)
        {
            return StringC(0, ulToken);
        }
    }
    // The instrument knows the reflector, but its type has no entry in the table.
    return strReflector;
}
} // namespace SOA
