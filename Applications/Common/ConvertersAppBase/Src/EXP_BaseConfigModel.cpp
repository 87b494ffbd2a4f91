#include "EXP_BaseConfigModel.h"

#include "ABL/DMPointFilterSettingC.h"
#include "LandXml/LinearUnit.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace EXP
{
namespace
{
constexpr double CM_PER_INCH = 2.54;

// The feet and the mile as the LandXML readers take them back: the US survey mile.
double MetresPer(int nCode)
{
    return LandXml::LinearUnitOfCode(nCode)->dMetres;
}

// Sign times degrees, minutes as two decimals and seconds as the next ones; the seconds
// are split off in millionths, so that 59.9999999" does not read as 60".
double PackedDms(double dRadians)
{
    const double dMicroSeconds = std::round(std::fabs(dRadians) * 180.0 / std::numbers::pi * 3600.0 * 1e6);
    const double dDegrees = std::floor(dMicroSeconds / 3600e6);
    const double dMinutes = std::floor((dMicroSeconds - dDegrees * 3600e6) / 60e6);
    const double dSeconds = (dMicroSeconds - dDegrees * 3600e6 - dMinutes * 60e6) / 1e6;
    const double dPacked = dDegrees + dMinutes * 0.01 + dSeconds * 0.0001;
    return dRadians < 0.0 ? -dPacked : dPacked;
}
} // namespace

BaseConfigModelC::BaseConfigModelC() : m_poPointFilter(std::make_unique<ABL::DMPointFilterSettingC>()) {}

BaseConfigModelC::~BaseConfigModelC() = default;

void BaseConfigModelC::SetDefaults()
{
    BaseConfigSharedC::SetDefaults();
    m_ulDataFlags = DEFAULT_DATA_FLAGS;
    m_poPointFilter->SetDefaults();
    m_lExportDir = ED_DeviceData;
    m_ulOutputDevice = 1;
}

double BaseConfigModelC::ToAngularUnit(const double& dRadians, long lUnit) const
{
    switch (lUnit == AU_Model ? GetAngularUnit() : lUnit)
    {
    case AU_Radian: return dRadians;
    case AU_Gon: return dRadians * 200.0 / std::numbers::pi;
    case AU_Degree: return dRadians * 180.0 / std::numbers::pi;
    case AU_PackedDms: return PackedDms(dRadians);
    default: UTL_ASSERT_TEXT("false"); return dRadians;
    }
}

double BaseConfigModelC::ToLinearUnit(const double& dMetres) const
{
    switch (GetLinearUnit())
    {
    case 1: return dMetres * 1000.0;
    case 2: return dMetres * 100.0;
    case 3: return dMetres;
    case 4: return dMetres * 0.001;
    case 5:
    case 6:
    case 8: return dMetres / MetresPer(GetLinearUnit());
    case 7: return dMetres * 100.0 / CM_PER_INCH;
    default: UTL_ASSERT_TEXT("false"); return dMetres;
    }
}
} // namespace EXP
