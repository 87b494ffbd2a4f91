#include "SUV_Model.h"

#include "ABL/MessageBoxC.h"
#include "GUI/BusyScopeC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbDatabaseC.h"
#include "SUV_ConfigModel.h"
#include "SUV_JobOperation.h"
#include "SUV_Surface.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = 16002;
constexpr long REF_PLANE_RESULT_TYPE = 10037;
constexpr long MSG_PointsRefused = 6408;
constexpr unsigned long TOK_PointsRefused = 87;
constexpr unsigned long TOK_PointsAdded = 76;
} // namespace

SurVolModelC::SurVolModelC() = default;

SurVolModelC::~SurVolModelC()
{
    if (m_poPointListIterator != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        m_poPointListIterator = nullptr;
    }
}

SurVolConfigModelC* SurVolModelC::GetConfigModel() const
{
    auto* poConfigModel = dynamic_cast<SurVolConfigModelC*>(m_oConfigModelHandler.GetModel());
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poConfigModel;
}

void SurVolModelC::SetConfigModel(SurVolConfigModelC* poConfigModel)
{
    m_oConfigModelHandler.SetModel(poConfigModel);
}

void SurVolModelC::AddRefPlanePoints()
{
    GUI::BusyScopeC oBusy(1);
    ODM::DbObjectC oScan;
    // The scan just made is the newest result of the reference-plane application; an
    // older scan's points must not be added in its place.
    const bool bFound = RunInMeasJob(false, [&oScan](ODM::DbDatabaseC& oDatabase) {
        const std::vector<ODM::DbObjectC> vecScans = oDatabase.FindApplications(REF_PLANE_RESULT_TYPE);
        if (vecScans.empty() || vecScans.back().IsNull())
        {
            return false;
        }
        oScan = vecScans.back();
        return true;
    });
    if (!bFound)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SurfaceC* poSurface = m_oSurfaceManager.GetCurrentSurface();
    if (poSurface == nullptr)
    {
        return;
    }
    long lRefused = 0;
    const long lAdded = poSurface->AddPointsOfResult(oScan, &lRefused);
    if (lRefused != 0)
    {
        ABL::MessageBoxC oMessage(0, MSG_PointsRefused, APPL_TYPE, TOK_PointsRefused);
        oMessage.AddArgument(StringC::Format(L"%ld", lRefused));
        oMessage.Run();
    }
    GUI::ShowInfoText(StringC::Format(L"%ld %ls", lAdded, StringC(APPL_TYPE, TOK_PointsAdded).GetWStr()));
}
} // namespace SUV
