/*
 * Lets the user edit the header of an existing job and rename it. Activation opens the job and
 * loads its header into the model, which the tabbed dialog shares. F1 writes the header over a
 * connection of its own and renames the job if its name changed; Shift+F6 closes without saving.
 * The opened job is released on deactivation, before a rename and at destruction.
 */
#include "GTK_EditRoadJobController.h"

#include "GTK_RoadJobModel.h"
#include "GTK_RoadJobStore.h"
#include "GTK_RoadJobTabbedDialog.h"

#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/JobManagementControllerC.h"
#include "ABL/ReportDbError.h"
#include "GUI/BusyScopeC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr long DLG_Tabbed = 0;
constexpr unsigned long TOK_TITLE = 8695;
constexpr unsigned long TOK_STORE = 5645;
constexpr unsigned long TOK_QUIT = 5460;
} // namespace

EditRoadJobControllerC::EditRoadJobControllerC(GtkModelC* poGtkModel, const RoadJobPageTextsS& oPageTexts)
{
    auto* poJobModel = new RoadJobModelC(poGtkModel);
    SetModel(poJobModel);
    SetTitle(StringC(0, TOK_TITLE));
    auto* poDialog = new RoadJobTabbedDialogC(1, oPageTexts);
    poDialog->SetModel(poJobModel);
    AddDialog(DLG_Tabbed, poDialog, true);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_STORE));
    SetFunctionKey(GUI::FKEY_SHIFT_F6, GUI::TextKey(0, TOK_QUIT));
}

EditRoadJobControllerC::~EditRoadJobControllerC() { CloseJob(); }

RoadJobModelC* EditRoadJobControllerC::GetJobModel() const { return dynamic_cast<RoadJobModelC*>(GetModel()); }

RoadJobTabbedDialogC* EditRoadJobControllerC::GetTabbedDialog() const
{
    return dynamic_cast<RoadJobTabbedDialogC*>(GetDialog(DLG_Tabbed));
}

// Can be called repeatedly, as it skips a database that is already gone. Errors are caught here
// because the destructor calls it too.
void EditRoadJobControllerC::CloseJob()
{
    if (m_poDatabase != nullptr)
    {
        try
        {
            m_poDatabase->Close();
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ReportDbError(oError, false);
        }
    }
    // The database was built on the raw connection pointer, so it has to go before the connection.
    m_poDatabase.reset();
    m_poConnection.reset();
}

void EditRoadJobControllerC::OnControllerActivated()
{
    RoadJobModelC* poJobModel = GetJobModel();
    if (poJobModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poConnection.reset(ABL::JobManagementControllerC::GetConnection(poJobModel->GetDevice(), 0, 0));
    if (m_poConnection == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    try
    {
        m_poDatabase = std::make_unique<ODM::DbDatabaseC>(m_poConnection.get());
        m_poDatabase->OpenJob(*poJobModel->GetDbDatabaseInfo(), ODM::DbDatabaseC::OM_ReadWrite);
        ABL::DbTransactionC oTransaction(1, 0);
        const ODM::DbJobC oJob = m_poDatabase->GetJob();
        // The header is in the model before the base class activates the controller below.
        poJobModel->SetJobHeader(ABL::JobHeaderC(oJob.GetCreator(), oJob.GetDescription(), oJob.GetFurtherText()));
    }
    catch (const ODM::DbErrorC& oError)
    {
        // A failed opening is shown, but activation continues.
        ABL::ShowDbErrorMessage(oError);
    }
    if (GetTabbedDialog() == nullptr || GetActiveDialog() != GetTabbedDialog())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::ControllerC::OnControllerActivated();
}

void EditRoadJobControllerC::OnControllerDeactivated(long lExitCode)
{
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
    CloseJob();
}

void EditRoadJobControllerC::OnF1Pressed()
{
    RoadJobModelC* poJobModel = GetJobModel();
    const GUI::BusyScopeC oBusy(1);
    const std::unique_ptr<ODM::DbConnectionC> poConnection =
        RoadJobStore::TakePageAndConnect(GetTabbedDialog(), poJobModel);
    // Without a connection nothing is written and the controller stays open.
    if (poConnection == nullptr)
    {
        return;
    }
    const StringC strNewName = poJobModel->GetDbDatabaseInfo()->GetJobName();
    // A name changed and then set back to the old one is no rename.
    const bool bRename = poJobModel->IsRenamed() && poJobModel->GetOldName() != strNewName;
    // The job is still stored under its old name at this point. Renaming A to B writes the header
    // to A first and then renames A.
    const StringC strFileName = bRename ? poJobModel->GetOldName() : strNewName;
    try
    {
        RoadJobStore::WriteHeader(*poConnection, *poJobModel, strFileName);
        if (bRename)
        {
            // A job is only renamed while nothing holds it open.
            CloseJob();
            poConnection->RenameJob(strFileName, strNewName);
            // Reached only after the rename succeeded, since an error leaves the block by
            // exception.
            ABL::AppSystemInfoC::Instance()->FollowRenamedJob(poJobModel->GetDevice(), strFileName, strNewName);
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        // The controller stays open after an error, and the model is not marked as modified.
        return;
    }
    poJobModel->SetModified(true);
    Close(GUI::EC_KEY_CONT);
}

void EditRoadJobControllerC::OnShiftF6Pressed() { Close(GUI::EC_KEY_QUIT); }
} // namespace GTK
