/*
 * Keeps the stake mode in a long on the heap that each model owns: it starts at 0, is copied by
 * value and is deleted with its model.
 */
#include "STO_GPS_ConfigModel.h"

namespace STO::GPS
{
StoGpsConfigModelC::StoGpsConfigModelC() : m_plStakeMode(new long(0))
{
    SetSensorKind(SK_GNSS);
}

// Sharing the other model's long would delete it twice, so the copy gets its own.
StoGpsConfigModelC::StoGpsConfigModelC(const StoGpsConfigModelC& oOther)
    : UTL::RefCounterC(), ConfigModelC(oOther), m_plStakeMode(new long(*oOther.m_plStakeMode))
{
    SetSensorKind(SK_GNSS);
}

StoGpsConfigModelC& StoGpsConfigModelC::operator=(const StoGpsConfigModelC& oOther)
{
    if (this != &oOther)
    {
        *m_plStakeMode = *oOther.m_plStakeMode;
    }
    return *this;
}

StoGpsConfigModelC::~StoGpsConfigModelC()
{
    delete m_plStakeMode;
}

long StoGpsConfigModelC::GetStakeMode() const
{
    return *m_plStakeMode;
}

void StoGpsConfigModelC::SetStakeMode(long lMode)
{
    *m_plStakeMode = lMode;
    Announce(CHG_StakeMode);
}
} // namespace STO::GPS
