/*
 * Keeps the total station's settings in a heap record that the model creates and deletes itself.
 * The setters here write the record first and announce the change afterwards, so whoever reacts to
 * it reads the new value.
 */
#include "STO_TPS_ConfigModel.h"

namespace STO::TPS
{
TpsConfigModelC::TpsConfigModelC() : m_poTpsData(new TpsConfigRecordS())
{
    SetSensorKind(SK_TPS);
}

// The record is copied, not the pointer: both destructors delete their own, and later changes to
// one model leave the other alone.
TpsConfigModelC::TpsConfigModelC(const TpsConfigModelC& oOther)
    : UTL::RefCounterC(), ConfigModelC(oOther), m_poTpsData(new TpsConfigRecordS(*oOther.m_poTpsData))
{
    SetSensorKind(SK_TPS);
}

TpsConfigModelC& TpsConfigModelC::operator=(const TpsConfigModelC& oOther)
{
    if (this != &oOther)
    {
        *m_poTpsData = *oOther.m_poTpsData;
    }
    return *this;
}

TpsConfigModelC::~TpsConfigModelC()
{
    delete m_poTpsData;
}

long TpsConfigModelC::GetStakeMode() const
{
    return m_poTpsData->lStakeMode;
}

void TpsConfigModelC::SetStakeMode(long lMode)
{
    m_poTpsData->lStakeMode = lMode;
    Announce(CHG_StakeMode);
    Announce(CHG_Orientation);
}

void TpsConfigModelC::SetAutoPosUse(long lValue)
{
    m_poTpsData->lAutoPosUse = lValue;
    Announce(CHG_AutoPos);
}

void TpsConfigModelC::SetAutoPosType(long lValue)
{
    // Use and kind share one change code, so a listener has to read both.
    m_poTpsData->lAutoPosType = lValue;
    Announce(CHG_AutoPos);
}

void TpsConfigModelC::SetDistOnlyUpdate(long lValue)
{
    m_poTpsData->lDistOnlyUpdate = lValue;
    Announce(CHG_DistOnlyUpdate);
}

void TpsConfigModelC::SetMeasSequenceUse(long lValue)
{
    m_poTpsData->lMeasSequenceUse = lValue;
    Announce(CHG_MeasSequence);
}
} // namespace STO::TPS
