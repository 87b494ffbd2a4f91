/*
 * Lets the user create a road job through a tabbed dialog. The constructor wraps the toolkit model
 * in a job model, which the controller and the dialog then share. F1 takes over the page, connects
 * to the database and has the whole job created from the job model's info. Success closes with the
 * model marked as modified; quitting closes with that mark cleared, so the mark tells whether a
 * job was made.
 */
#include "GTK_NewRoadJobController.h"

#include "GTK_Model.h"
#include "GTK_RoadJobKinds.h"
#include "GTK_RoadJobModel.h"
#include "GTK_RoadJobStore.h"
#include "GTK_RoadJobTabbedDialog.h"

#include "ABL/ReportDbError.h"
#include "GUI/BusyScopeC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

#include <memory>

namespace GTK
{
namespace
{
constexpr long DLG_Tabbed = 0;
constexpr unsigned long TOK_STORE = 5645;
constexpr unsigned long TOK_QUIT = 5460;
} // namespace

NewRoadJobControllerC::NewRoadJobControllerC(GtkModelC* poGtkModel, const RoadJobPageTextsS& oPageTexts)
{
    // Without a toolkit model the controller is left with no job model, dialog or function keys.
    if (poGtkModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poJobModel = new RoadJobModelC(poGtkModel);
    SetModel(poJobModel);
    SetTitle(StringC(0, NewRoadJobTitleToken(poGtkModel->m_nJobListKind)));
    auto* poDialog = new RoadJobTabbedDialogC(0, oPageTexts);
    poDialog->SetModel(poJobModel);
    AddDialog(DLG_Tabbed, poDialog, true);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_STORE));
    SetFunctionKey(GUI::FKEY_SHIFT_F6, GUI::TextKey(0, TOK_QUIT));
}

RoadJobModelC* NewRoadJobControllerC::GetJobModel() const { return dynamic_cast<RoadJobModelC*>(GetModel()); }

RoadJobTabbedDialogC* NewRoadJobControllerC::GetTabbedDialog() const
{
    return dynamic_cast<RoadJobTabbedDialogC*>(GetDialog(DLG_Tabbed));
}

void NewRoadJobControllerC::OnF1Pressed()
{
    RoadJobModelC* poJobModel = GetJobModel();
    const GUI::BusyScopeC oBusy(1);
    const std::unique_ptr<ODM::DbConnectionC> poConnection =
        RoadJobStore::TakePageAndConnect(GetTabbedDialog(), poJobModel);
    // No connection means nothing is created, and the controller stays open.
    if (poConnection == nullptr)
    {
        return;
    }
    const short nKind = poJobModel->m_pGtkModel->m_nJobListKind;
    try
    {
        ODM::JobInfoC* poInfo = poJobModel->GetDbDatabaseInfo();
        const StringC strName = poInfo->GetJobName();
        // Name, device and kind must be in the info before CreateWholeJob, which receives it; the
        // job info it returns then replaces the one in the model.
        poInfo->SetName(strName);
        poInfo->SetDevice(poJobModel->GetDevice());
        poInfo->SetSubKind(nKind);
        *poInfo = RoadJobStore::CreateWholeJob(*poConnection, *poJobModel, *poInfo, nKind);
    }
    catch (const ODM::DbErrorC& oError)
    {
        // After a database error the controller stays open and the modified mark is not touched,
        // so F1 can be pressed again.
        ABL::ShowDbErrorMessage(oError);
        return;
    }
    poJobModel->SetModified(true);
    Close(GUI::EC_KEY_CONT);
}

void NewRoadJobControllerC::OnShiftF6Pressed()
{
    // No job model is set when the constructor got no toolkit model; Close runs either way.
    if (RoadJobModelC* poJobModel = GetJobModel())
    {
        poJobModel->SetModified(false);
    }
    Close(GUI::EC_KEY_QUIT);
}
} // namespace GTK
