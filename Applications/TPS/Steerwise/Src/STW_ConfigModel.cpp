/*
 * Gives the settings their default values and tells observers when the sub-pixel use changes.
 */
#include "STW_ConfigModel.h"

namespace STW
{
namespace
{
// 0.01 gon.
constexpr double dDEFAULT_ORI_TOLERANCE = 3.141592653589793 / 20000.0;
} // namespace

// In radians: 400 gon are 2 pi, so 0.01 gon is pi / 20000, about 0.000157.
ConfigModelC::ConfigModelC() : m_dTiepointOriTolerance(dDEFAULT_ORI_TOLERANCE)
{
    // The main items change with the configuration set; the extended archive is no set's.
    SetInConfigSet(true);
}

// These differ from the members' initial values, for example a station tolerance of 0.1 instead of
// 1.0.
void ConfigModelC::SetMainDefaults()
{
    m_unStartScreen = 1;
    m_dStationTolerance = 0.1;
    m_unAutoConfig = 1;
    m_unAutoTracking = 0;
    m_unFncKeyContr = 0;
    m_unFncKeyMConf = 0;
    m_unFncKeyPrismSel = 0;
    m_dMaxDistance = 250.0;
    m_dCompUpdateInterval = 1.0;
    m_dTiepointOriTolerance = dDEFAULT_ORI_TOLERANCE;
    m_dTiepointPosTolerance = 0.01;
    m_dTiepointHgtTolerance = 0.01;
}

void ConfigModelC::SetExtendedDefaults()
{
    m_unOutputWithOri = 0;
    m_unMeasRateReduction = 0;
    m_nSearchDelay = 0;
    // Goes through the setter so that observers hear of a change.
    SetSubpixelUse(0);
    m_unPredictionUse = 0;
    m_nPredictionPoints = 20;
    m_nPredictionDegree = 2;
}

void ConfigModelC::SetSubpixelUse(unsigned short un)
{
    if (un == m_unSubpixelUse)
    {
        return;
    }
    // Stored before the notification, so an observer that asks gets the new value.
    m_unSubpixelUse = un;
    m_oNotifier.Notify(EVT_SubpixelUse);
}
} // namespace STW
