/*
 * Answers the map's position request from the active set-out model and passes the other requests
 * to the framework's provider. The view mode, set through SetViewMode, decides which two model
 * values form the position and whether a station symbol is given. Without a framework provider the
 * forwarded calls return 0 or an empty text.
 */
#include "CV_StationInfoProvider.h"

#include "CV_ConfigContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

namespace CV
{
// The cast leaves the pointer empty if the registered object does not offer this interface, so
// each forwarding method tests it first.
StationInfoProviderC::StationInfoProviderC()
    : m_spPlatformProvider(boost::dynamic_pointer_cast<ABL::StationInfoProviderI>(
          ABL::BusinessRegistryC::Instance().Get(ABL::BusinessRegistryC::BUSINESS_StationInfo)))
{
}

StationInfoProviderC::~StationInfoProviderC() = default;

long StationInfoProviderC::Initialise(long lMode, long lFlags)
{
    return m_spPlatformProvider ? m_spPlatformProvider->Initialise(lMode, lFlags) : 0;
}

long StationInfoProviderC::SetDatabase(ODM::DbDatabaseC* poDatabase, long lFlags)
{
    return m_spPlatformProvider ? m_spPlatformProvider->SetDatabase(poDatabase, lFlags) : 0;
}

StringC StationInfoProviderC::GetStationText(long lItem, long lFlags)
{
    return m_spPlatformProvider ? m_spPlatformProvider->GetStationText(lItem, lFlags) : StringC();
}

long StationInfoProviderC::GetStationSymbol(long lItem, long lFlags)
{
    // The condition covers both tests: outside the plan view the result is 0 even when a provider
    // exists.
    return m_nViewMode == VIEW_Plan && m_spPlatformProvider ? m_spPlatformProvider->GetStationSymbol(lItem, lFlags) : 0;
}

bool StationInfoProviderC::GetPosition(SensorData::PositionC& oPosition, long)
{
    const SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Dimension and kind are set before the values are checked, so after a false return the
    // position may be partly changed and must not be used.
    oPosition.SetDimension(2);
    oPosition.SetCoordinateKind(SensorData::PositionC::CK_Grid);
    // The map's first coordinate is its vertical axis: northing, or the height in a section.
    const bool bPlan = m_nViewMode == VIEW_Plan;
    // VIEW_None, the initial mode, ends here as well, so a view has to be set before a position is
    // asked for.
    if (!bPlan && m_nViewMode != VIEW_CrossSection)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const KRT::ValueC oFirst = poSetoutModel->GetDouble(bPlan ? MVI_ActNor : MVI_ActHgt);
    const KRT::ValueC oSecond = poSetoutModel->GetDouble(bPlan ? MVI_ActEst : MVI_ActHosPntCtl);
    if (!oFirst.IsValid() || !oSecond.IsValid())
    {
        return false;
    }
    // In a cross-section a height of 412.5 and an offset of -3.2 become north 412.5 and east -3.2.
    oPosition.SetNorth(oFirst.GetDbl());
    oPosition.SetEast(oSecond.GetDbl());
    return true;
}

long StationInfoProviderC::GetOrientation(long lItem, long lFlags)
{
    return m_spPlatformProvider ? m_spPlatformProvider->GetOrientation(lItem, lFlags) : 0;
}

long StationInfoProviderC::GetInstrumentHeight(long lItem, long lFlags)
{
    return m_spPlatformProvider ? m_spPlatformProvider->GetInstrumentHeight(lItem, lFlags) : 0;
}

long StationInfoProviderC::GetTargetHeight(long lItem, long lFlags)
{
    return m_spPlatformProvider ? m_spPlatformProvider->GetTargetHeight(lItem, lFlags) : 0;
}
} // namespace CV
