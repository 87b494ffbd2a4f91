/*
 * Keeps the telescope's positioning angles and finds the station to stake out from. Each model
 * owns a PositioningS on the heap, made in its constructors and deleted in the destructor, while
 * the delegator base carries the other stake-out values.
 */
#include "STO_TPS_StakeoutModel.h"

#include "STO_TPS_ConfigModel.h"
#include "TPI/InstrumentSetupC.h"

namespace STO::TPS
{
TpsStakeoutModelC::TpsStakeoutModelC(ConfigModelC* poConfigModel)
    : StakeoutModelDelegatorC(poConfigModel), TBL::SurveyModelC(0), m_poPositioning(new PositioningS())
{
}

// The angles go into a new PositioningS, as sharing the pointer would delete it twice.
TpsStakeoutModelC::TpsStakeoutModelC(const TpsStakeoutModelC& oOther)
    : UTL::RefCounterC(), StakeoutModelDelegatorC(oOther), TBL::SurveyModelC(0),
      m_poPositioning(new PositioningS(*oOther.m_poPositioning))
{
}

TpsStakeoutModelC& TpsStakeoutModelC::operator=(const TpsStakeoutModelC& oOther)
{
    if (this != &oOther)
    {
        *m_poPositioning = *oOther.m_poPositioning;
    }
    return *this;
}

TpsStakeoutModelC::~TpsStakeoutModelC()
{
    delete m_poPositioning;
}

SensorData::PositionC TpsStakeoutModelC::GetStationPos() const
{
    bool bHandedOver = false;
    double dEast = 0.0, dNorth = 0.0, dHeight = 0.0;
    // One value that cannot be read drops the whole handed-over position, so coordinates from two
    // sources are never mixed.
    if (GetValue(StringC(L"StnPos"), bHandedOver) && bHandedOver && GetValue(StringC(L"StnPosE"), dEast) &&
        GetValue(StringC(L"StnPosN"), dNorth) && GetValue(StringC(L"StnPosH"), dHeight))
    {
        return SensorData::PositionC(dEast, dNorth, dHeight, 3, SensorData::PositionC::CK_Grid);
    }
    const TPI::InstrumentSetupC oSetup;
    return oSetup.Get() != nullptr ? oSetup.Get()->oStation : SensorData::PositionC();
}

TpsConfigModelC* TpsStakeoutModelC::GetTpsConfigModel()
{
    return dynamic_cast<TpsConfigModelC*>(GetConfigModel());
}
} // namespace STO::TPS
