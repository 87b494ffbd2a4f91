/*
 * Supplies zenith limits in radians from constants written in gon, where 400 gon make a full
 * circle. The band depends on the instrument and is read once at construction, so a later change
 * of instrument needs another ReadInstrumentLimits call. The gap angles are worked out on each
 * call from the active task's handle type.
 */
#include "CVN_ScanPhysicalLimits.h"

#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ConfigContainer.h"
#include "MAT/Angle.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
double Gon(double dGon)
{
    return MAT::ConvertAngle(dGon, MAT::AU_Gon, MAT::AU_Radian);
}

constexpr long GAP_Wide = 1;

const TunnelObjectWizardModelC* Task()
{
    return dynamic_cast<const TunnelObjectWizardModelC*>(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel());
}
} // namespace

ScanPhysicalLimitsC::ScanPhysicalLimitsC()
{
    ReadInstrumentLimits();
}

void ScanPhysicalLimitsC::ReadInstrumentLimits()
{
    const TPI::SimulatedInstrumentC::DescriptionS& oDescription = TPI::OrlaCoreFacade::GetInstrumentDescription();
    // A model number takes precedence; the name is compared only when there is none.
    if (oDescription.oModel.has_value())
    {
        SetLimitsByModel(*oDescription.oModel, m_dStartZenith, m_dEndZenith);
        return;
    }
    // Without a model number the two instruments of the narrower band are known by name.
    constexpr long MODEL_NarrowBand = 39;
    constexpr long MODEL_Other = 0;
    const bool bNarrow = oDescription.strName == "KT70" || oDescription.strName == "KT90";
    SetLimitsByModel(bNarrow ? MODEL_NarrowBand : MODEL_Other, m_dStartZenith, m_dEndZenith);
}

void ScanPhysicalLimitsC::SetLimitsByModel(long lModel, double& dStartZenith, double& dEndZenith)
{
    switch (lModel)
    {
    case 11:
        dStartZenith = Gon(156.5);
        dEndZenith = Gon(243.5);
        break;
    case 39:
    case 41:
        dStartZenith = Gon(157.5);
        dEndZenith = Gon(242.5);
        break;
    // Also taken for model 0. Each band is centred on 200 gon: this one reaches 40 gon to either
    // side, model 11 reaches 43.5.
    default:
        dStartZenith = Gon(160.0);
        dEndZenith = Gon(240.0);
        break;
    }
}

double ScanPhysicalLimitsC::GetZenithGapStart()
{
    const TunnelObjectWizardModelC* poTask = Task();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return Gon(7.0);
    }
    return Gon(poTask->GetTunnelTask().lScanHandleType == GAP_Wide ? 25.0 : 7.0);
}

double ScanPhysicalLimitsC::GetZenithGapEnd()
{
    const TunnelObjectWizardModelC* poTask = Task();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return Gon(380.0);
    }
    // Counted on the full circle, so 386 gon lies 14 gon short of a complete turn and 380 gon lies
    // 20 short.
    return Gon(poTask->GetTunnelTask().lScanHandleType == GAP_Wide ? 380.0 : 386.0);
}
} // namespace CVN
