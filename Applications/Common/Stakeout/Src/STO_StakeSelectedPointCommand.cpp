#include "STO_StakeSelectedPointCommand.h"

#include "STO_StakePageDialog.h"
#include "STO_StakeoutController.h"
#include "ABLMap/CadDrawingC.h"
#include "ABLMap/CadLayerC.h"
#include "ABLMap/CadMapItemC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/DbPointMapItemC.h"
#include "ABL/ReportDbError.h"
#include "GUI/AppC.h"
#include "GUI/MapDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace STO
{
namespace
{
constexpr long TEXT_MODULE = 10005;
constexpr unsigned long TOK_IdTaken = 193;
} // namespace

StakeSelectedPointCommandC::StakeSelectedPointCommandC(GUI::MapDialogC* poMapDialog, StakeoutControllerC* poStoController)
    : ABL::ImportCadEntityCommandC(poMapDialog, poStoController), m_poStoController(poStoController)
{
}

bool StakeSelectedPointCommandC::IsOffered(const GUI::MapItemC* poItem) const
{
    const auto* poCadItem = dynamic_cast<const ABL::CadMapItemC*>(poItem);
    const ABL::CadEntityS* poEntity = poCadItem == nullptr ? nullptr : poCadItem->GetEntity();
    return poEntity != nullptr && poEntity->lKind == ABL::CadEntityS::CE_Point;
}

bool StakeSelectedPointCommandC::IsExecutable()
{
    return GetMapDialog() != nullptr && ABL::ImportCadEntityCommandC::IsExecutable() && FindOfferedEntity() != nullptr;
}

const ABL::CadEntityS* StakeSelectedPointCommandC::FindOfferedEntity() const
{
    GUI::MapDialogC* poMap = GetMapDialog();
    for (size_t n = 0; poMap != nullptr && n < poMap->GetLayerCount(); ++n)
    {
        auto* poCad = dynamic_cast<ABL::CadLayerC*>(poMap->GetLayerAt(n));
        if (poCad == nullptr)
            continue;
        for (unsigned long ul = 0; ul < poCad->GetSelection().GetItemCount(); ++ul)
        {
            const GUI::MapItemC* poItem = poCad->GetSelection().GetItem(ul).get();
            if (IsOffered(poItem))
                return dynamic_cast<const ABL::CadMapItemC*>(poItem)->GetEntity();
        }
    }
    return nullptr;
}

bool StakeSelectedPointCommandC::FindImportedPoint(double dFrom, double dTo, ODM::DbObjectC& oPoint,
                                                   StringC& strPointId) const
{
    ODM::DbDatabaseC& oJob = *oPoint.GetDatabase();
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        ODM::DbPointFilterS oFilter;
        oFilter.m_dFrom = dFrom;
        oFilter.m_dTo = dTo;
        bool bFound = false;
        // Points the job stored earlier within the same clock reading are not the import's.
        for (const ODM::DbPointS& oCandidate : oJob.LoadPoints(oFilter))
        {
            if (oCandidate.m_ulUniqueId >= oPoint.GetId())
            {
                oPoint = ODM::DbObjectC(&oJob, ODM::OK_Point, oCandidate.m_ulUniqueId);
                strPointId = oCandidate.m_strId;
                bFound = true;
                break;
            }
        }
        oTransaction.Commit();
        return bFound;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

bool StakeSelectedPointCommandC::SelectOnMap(const ODM::DbObjectC& oPoint) const
{
    GUI::MapDialogC* poMap = GetMapDialog();
    for (size_t n = 0; n < poMap->GetLayerCount(); ++n)
    {
        if (auto* poPoints = dynamic_cast<ABL::DbPointLayerC*>(poMap->GetLayerAt(n)))
        {
            poPoints->GetSelection().Clear();
            return poPoints->GetSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(new ABL::DbPointMapItemC(oPoint)));
        }
    }
    return true;
}

bool StakeSelectedPointCommandC::Stake()
{
    if (GetMapDialog() == nullptr || m_poStoController == nullptr)
        return false;
    // The drawing's name, which the import moves on to a free id where the job holds it.
    const ABL::CadEntityS* poEntity = FindOfferedEntity();
    const StringC strDrawn = poEntity != nullptr && poEntity->lKind == ABL::CadEntityS::CE_Point ? poEntity->strName : StringC();
    const double dFrom = ODM::DbStorageC::Now();
    ODM::DbObjectC oPoint = Import();
    if (oPoint.IsNull())
        return false;
    const double dTo = ODM::DbStorageC::Now();
    StringC strPointId;
    if (!FindImportedPoint(dFrom, dTo, oPoint, strPointId))
        return false;
    StakePageDialogC* poPage = m_poStoController->GetStakePage();
    if (poPage == nullptr || oPoint.IsNull() || !poPage->SelectPointId(strPointId, false))
        return false;
    if (!strDrawn.IsEmpty() && !(strDrawn == strPointId))
        GUI::AppC::ShowMessage(StringC::InsertArguments(StringC(TEXT_MODULE, TOK_IdTaken), {strDrawn, strPointId}));
    return SelectOnMap(oPoint);
}
} // namespace STO
