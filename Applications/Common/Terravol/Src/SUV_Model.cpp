/*
 * Gives pages and controllers typed access to the application's shared model and adds a
 * reference-plane result's points to the current surface. Pages let a model in through
 * AcceptSurVolModel and read it back through SurVolModelOf, which both test its real type.
 * AddRefPlanePoints first finds the result in the measurement job, and only then touches the
 * surface and reports the outcome.
 */
#include "SUV_Model.h"

#include "GUI/BusyScopeC.h"
#include "ODM/DbDatabaseC.h"
#include "SUV_ConfigModel.h"
#include "SUV_JobOperation.h"
#include "SUV_PointPicker.h"
#include "SUV_Surface.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long REF_PLANE_RESULT_TYPE = 10037;
} // namespace

SurVolModelC* SurVolModelOf(const GUI::ModelHandlerC& oHandler)
{
    auto* poModel = dynamic_cast<SurVolModelC*>(oHandler.GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poModel;
}

bool AcceptSurVolModel(GUI::ModelHandlerC& oHandler, GUI::ModelC* poModel)
{
    // A null model fails this cast too, so it is refused like one of another type, and the handler
    // keeps what it had.
    if (dynamic_cast<SurVolModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The qualified name bypasses virtual dispatch, so a SetModel override can call this helper
    // without calling itself again.
    return oHandler.GUI::ModelHandlerC::SetModel(poModel);
}

SurVolModelC::SurVolModelC() = default;

SurVolModelC::~SurVolModelC()
{
    // PointListCtrlC::ReleaseForPage clears this pointer before it deletes the iterator, so it
    // should be null by now. The iterator is not deleted here.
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
        // Taking the last entry relies on FindApplications listing the newest result last. The
        // object is copied out because it is used after the job access has ended.
        oScan = vecScans.back();
        return true;
    });
    if (!bFound)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SurfaceC* poSurface = m_oSurfaceManager.GetCurrentSurface();
    // Without a current surface nothing is added and no count is shown, whereas a missing scan
    // also asserts.
    if (poSurface == nullptr)
    {
        return;
    }
    std::vector<SurfaceC::RefusedPointS> vecRefused;
    const long lAdded = poSurface->AddPointsOfResult(oScan, &vecRefused);
    ReportNotAdded(vecRefused);
    ShowAddedCount(lAdded);
}
} // namespace SUV
