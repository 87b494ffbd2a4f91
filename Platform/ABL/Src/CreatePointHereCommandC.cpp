/*
 * Stores a two-dimensional point in the map's job at the place tapped on the map. The job is
 * reached from the selection through the map dialog and its point layer. IsExecutable needs both a
 * writable job and a tapped place, and Execute relies on it before it dereferences either.
 */
#include "ABL/CreatePointHereCommandC.h"

#include "ABLMap/DbPointLayerC.h"
#include "ABL/IdGeneratorC.h"
#include "ABLMap/MapDialogC.h"
#include "ABLMap/MapSelection.h"
#include "ABL/ReportDbError.h"
#include "GUI/AppC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbTransactionC.h"

namespace ABL
{
namespace
{
// The framework's line after a stored point, its id in the text.
constexpr unsigned long TOK_PointStored = 7109;
} // namespace

CreatePointHereCommandC::CreatePointHereCommandC(const boost::shared_ptr<SelectionInfoI>& spSelectionInfo)
    : m_spSelectionInfo(spSelectionInfo)
{
}

// Gives null as soon as a link is lacking: the selection, its map, a point layer of the expected
// type, or its database. A read-only job counts as none.
ODM::DbDatabaseC* CreatePointHereCommandC::GetJob() const
{
    GUI::MapDialogC* poMap = m_spSelectionInfo ? m_spSelectionInfo->GetMapDialog() : nullptr;
    auto* poLayer = poMap == nullptr ? nullptr : dynamic_cast<DbPointLayerC*>(poMap->GetLayer(MapDialogC::LID_Points));
    ODM::DbDatabaseC* poJob = poLayer == nullptr ? nullptr : poLayer->GetDatabase();
    return poJob == nullptr || poJob->IsReadOnly() ? nullptr : poJob;
}

bool CreatePointHereCommandC::IsExecutable()
{
    // The order matters: a job can only be found through a selection with a map, so both pointers
    // are valid in the second half.
    return GetJob() != nullptr && FindTappedPlace(*m_spSelectionInfo->GetMapDialog()).has_value();
}

StringC CreatePointHereCommandC::NextPointId(const ODM::DbDatabaseC& oJob)
{
    ODM::DbPointFilterS oFilter;
    oFilter.m_eSort = ODM::DbPointFilterS::SORT_NewestFirst;
    // Only the newest point is needed, so the job loads one at most.
    oFilter.m_ulMaxCount = 1;
    const std::vector<ODM::DbPointS> vecNewest = oJob.LoadPoints(oFilter);
    // The proposal is the newest id incremented, or 1 in a job without points; NextFree then
    // settles it against the ids in the job.
    return IdGeneratorC::NextFree(vecNewest.empty() ? StringC(L"1") : IdGeneratorC::Increment(vecNewest.front().m_strId),
                                  oJob);
}

void CreatePointHereCommandC::Execute()
{
    // Tested again here, since the lines below dereference the map, the place and the job without
    // checks.
    if (!IsExecutable())
        return;
    GUI::MapDialogC& oMap = *m_spSelectionInfo->GetMapDialog();
    const TappedPlaceS oPlace = *FindTappedPlace(oMap);
    ODM::DbDatabaseC& oJob = *GetJob();
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        ODM::DbPointS oPoint;
        oPoint.m_strId = NextPointId(oJob);
        oPoint.m_dEast = oPlace.dEast;
        oPoint.m_dNorth = oPlace.dNorth;
        // A tap gives east and north only, so the point is stored without a height.
        oPoint.m_nDimension = 2;
        oJob.StorePoint(oPoint);
        oTransaction.Commit();
        // Message and redraw follow the commit, so a store that fails shows just the error.
        GUI::AppC::ShowMessage(StringC::InsertArguments(StringC(0, TOK_PointStored), {oPoint.m_strId}));
        oMap.RefreshMap();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ShowDbErrorMessage(oError);
    }
}
} // namespace ABL
