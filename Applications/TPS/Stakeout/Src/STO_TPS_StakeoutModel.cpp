#include "STO_TPS_StakeoutModel.h"

#include "STO_TPS_ConfigModel.h"

namespace STO::TPS
{
TpsStakeoutModelC::TpsStakeoutModelC(ConfigModelC* poConfigModel)
    : StakeoutModelDelegatorC(poConfigModel), TBL::SurveyModelC(0), m_poPositioning(new PositioningS())
{
}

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

TpsConfigModelC* TpsStakeoutModelC::GetTpsConfigModel()
{
    return dynamic_cast<TpsConfigModelC*>(GetConfigModel());
}
} // namespace STO::TPS
