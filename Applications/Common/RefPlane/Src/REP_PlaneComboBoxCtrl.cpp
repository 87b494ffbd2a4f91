/*
 * Lists the job's planes in a combo box and runs the plane table as a sub-controller when the box
 * is opened. Refresh rebuilds the entries and m_vecPlanes together, so that an entry's id is its
 * index in the vector. ActivateSelection remembers the shown plane and starts the table;
 * OnActiveControllerClosed removes it, refreshes the box, selects the result and then calls the
 * choice callback.
 */
#include "REP_PlaneComboBoxCtrl.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/ReportDbError.h"
#include "GUI/TableDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_PlaneManageController.h"
#include "UTL/Report.h"

namespace REP
{
PlaneComboBoxCtrlC::PlaneComboBoxCtrlC(ODM::DbDatabaseC* poDatabase) : m_poDatabase(poDatabase)
{
    if (m_poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("m_oJobHelper.AttachDatabase(poDatabase)");
    }
}

PlaneComboBoxCtrlC::~PlaneComboBoxCtrlC()
{
    DeleteControllers();
}

void PlaneComboBoxCtrlC::Refresh()
{
    // The text has to be read before RemoveAll clears the entries it comes from.
    const StringC strShown = GetSelectedText();
    RemoveAll();
    m_vecPlanes.clear();
    if (m_poDatabase == nullptr)
    {
        return;
    }
    try
    {
        ABL::DbTransactionGuardC oTransaction(0, 0);
        for (const ODM::DbObjectC& oPlane : m_poDatabase->FindFeatures(DefineReferencePlaneModelC::PLANE_FEATURE_TYPE))
        {
            ODM::DbFeatureC oFeature;
            if (m_poDatabase->LoadFeature(oPlane, oFeature))
            {
                // The id is taken before the push, so it equals the plane's index. A feature that
                // cannot be loaded is left out of both lists: if the second of three fails, ids 0
                // and 1 stand for the first and third plane.
                AddItem(oFeature.GetName(), static_cast<short>(m_vecPlanes.size()));
                m_vecPlanes.push_back(oPlane);
            }
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
    SelectText(strShown);
}

GUI::TableDialogC* PlaneComboBoxCtrlC::ActivateSelection()
{
    m_strRemembered = GetSelectedText();
    // A controller left from an earlier opening is removed first, because the new one is
    // registered under the same id.
    RemoveController(CTL_ManagePlane);
    auto* poController = new PlaneManageControllerC(m_poDatabase);
    if (!AddController(CTL_ManagePlane, poController))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ManagePlane, poController, true)");
        return nullptr;
    }
    poController->SelectPlane(m_strRemembered);
    if (!SetActiveController(CTL_ManagePlane, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ManagePlane, true)");
    }
    return dynamic_cast<GUI::TableDialogC*>(poController->GetDialog(PlaneManageControllerC::DLG_Table));
}

void PlaneComboBoxCtrlC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    auto* poController = dynamic_cast<PlaneManageControllerC*>(GetController(lCtrlId));
    // The choice is copied before RemoveController, after which the controller can no longer be
    // asked.
    const StringC strChosen =
        poController != nullptr && lExitCode == GUI::EC_KEY_CONT ? poController->GetSelectedPlane() : m_strRemembered;
    RemoveController(lCtrlId);
    // Planes the table deleted are gone from the box.
    Refresh();
    // The chosen plane may have been deleted in the table; the first entry then takes its place,
    // and an empty box stays without selection.
    if (!SelectText(strChosen) && GetItemCount() > 0)
    {
        SetSelectedId(GetItemId(0));
    }
    if (m_fnChosen)
    {
        m_fnChosen();
    }
}
} // namespace REP
