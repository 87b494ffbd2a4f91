/*
 * Initialises, resets and checks the rod settings, which are public fields written directly; only
 * the display mask's name goes through a setter that notifies.
 */
#include "THP_ConfigModel.h"

namespace THP
{
namespace
{
constexpr unsigned long TOK_Title = 2;
} // namespace

ConfigModelC::ConfigModelC()
{
    SetName(StringC(APP_ID, TOK_Title));
    // Major times 100 plus minor: 1 and 47 give 147.
    SetVersionNumber(VERSION_Major * 100UL + VERSION_Minor);
    SetApplType(APP_ID);
    SetSensorKind(SK_TPS);
}

void ConfigModelC::SetConfigSetName(const StringC& strName)
{
    if (strName != GetConfigSetName())
    {
        m_oSubject.Notify(EVT_DisplayMaskName, 0);
    }
    ABL::AppConfigModelC::SetConfigSetName(strName);
}

void ConfigModelC::SetDefaults()
{
    SetDisplayMaskName(StringC());
    m_dMeasToler = DEFAULT_TOLERANCE;
    m_bDelAuxPoints = true;
    m_nNoOfRefl = DEFAULT_REFLECTORS;
    m_bAutoPosRefl3 = false;
    m_dRodLength = 0.0;
    m_dDistR1R2 = 0.0;
    m_dDistR1R3 = 0.0;
}

// R1-R3 is required only with three reflectors; a count other than 2 or 3 reports nothing missing.
bool ConfigModelC::IsRodGeometryIncomplete() const
{
    switch (m_nNoOfRefl)
    {
    case 2:
        return m_dRodLength == 0.0 || m_dDistR1R2 == 0.0;
    case 3:
        return m_dRodLength == 0.0 || m_dDistR1R2 == 0.0 || m_dDistR1R3 == 0.0;
    default:
        return false;
    }
}
} // namespace THP
