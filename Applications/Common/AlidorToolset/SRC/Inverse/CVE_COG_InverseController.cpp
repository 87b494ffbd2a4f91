/*
 * Runs the inverse between two points of the measurement job from one tabbed page. The constructor
 * builds the model, presets its points and then makes the page; after that a changed point line
 * comes in through Execute, which stores the lines into the model, computes, and shows or clears
 * the results. F5 hands over to the point taker, whose point returns through
 * OnActiveControllerClosed into the active line. F1 computes once more with messages on, stores
 * the result and closes if the job took it.
 */
#include "CVE_COG_InverseController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "CVE_COG_InverseInputController.h"
#include "CVE_COG_InverseInputDialog.h"
#include "CVE_COG_InverseModel.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace CVE_COG
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TOK_Store = 5645;
constexpr unsigned long TOK_Measure = 44;
constexpr unsigned long TOK_Title = 179;
constexpr unsigned long TOK_Stored = 180;
constexpr unsigned long TOK_Page = 351;
constexpr long MSG_NoPoint = 5510;
constexpr long MSG_NotComputed = 5508;

void Show(long lMessage)
{
    ABL::MessageBoxC(1, lMessage, COMMON_TEXTS, static_cast<unsigned long>(lMessage)).Run();
}

ODM::DbDatabaseC* ActiveJob()
{
    return ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
}
} // namespace

InverseControllerC::InverseControllerC() : m_oPointTaker(this)
{
    auto* poModel = new InverseModelC();
    // The local reference keeps the model alive while SetModel runs; the uses of poModel after
    // Release rely on the reference the controller then holds.
    poModel->AddRef();
    const bool bAttached = SetModel(poModel);
    poModel->Release();
    if (!bAttached)
    {
        return;
    }
    // Comes before the page is made, because the input controller's SetModel selects the ids it
    // finds in the model.
    PresetPoints();
    SetFunctionKey(GUI::FKEY_F1, {StringC(COMMON_TEXTS, TOK_Store), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_F5, {StringC(EDITOR_TEXTS, TOK_Measure), 0xFFFF, true, this});
    // Blank, so that the application's configuration is not reached from here.
    SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(), 0xFFFF, false, this});
    m_poInput = new InverseInputControllerC();
    m_poInput->SetModel(poModel);
    poModel->m_nActivePointCtrl = InverseModelC::CTRL_PointFrom;
    // Attached after the page has been filled, so that the preset points do not start a refresh
    // inside the constructor.
    m_poInput->GetInputDialog()->GetFromLine()->GetSubject().Attach(this);
    m_poInput->GetInputDialog()->GetToLine()->GetSubject().Attach(this);
    if (!AddPage(m_poInput, StringC(EDITOR_TEXTS, TOK_Page)))
    {
        UTL_ASSERT_TEXT("AddPage(pInputController, StringC(10120, 351))");
        // With a null page pointer the other methods skip their work instead of using a page that
        // was not added.
        m_poInput = nullptr;
    }
}

InverseControllerC::~InverseControllerC()
{
    DetachAll();
}

bool InverseControllerC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<InverseModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::TabbedControllerC::SetModel(poModel);
}

InverseModelC* InverseControllerC::GetInverseModel() const
{
    return dynamic_cast<InverseModelC*>(GetModel());
}

// The two points stored last, the newer one as From.
void InverseControllerC::PresetPoints()
{
    InverseModelC* poModel = GetInverseModel();
    ODM::DbDatabaseC* poJob = ActiveJob();
    if (poJob == nullptr)
    {
        return;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        ODM::DbPointFilterS oFilter;
        oFilter.m_eSort = ODM::DbPointFilterS::SORT_NewestFirst;
        oFilter.m_ulMaxCount = 2;
        const std::vector<ODM::DbPointS> vecPoints = poJob->LoadPoints(oFilter);
        // With fewer than two points in the job both lines stay empty. For points A1, A2 and A3
        // stored in that order, From becomes A3 and To becomes A2.
        if (vecPoints.size() >= 2)
        {
            poModel->m_strPointFrom = vecPoints[0].m_strId;
            poModel->m_strPointTo = vecPoints[1].m_strId;
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The lines stay empty for the surveyor to choose.
        ABL::ReportDbError(oError, true);
    }
}

void InverseControllerC::OnControllerActivated()
{
    GUI::TabbedControllerC::OnControllerActivated();
    SetTitle(StringC(EDITOR_TEXTS, TOK_Title));
    GetTabbedDialog()->SetTitle(GetTitle());
    // Runs at each activation, also the one after a measured point, and moves the modification
    // time of a record the job already has.
    RegisterApplication();
    Refresh();
}

void InverseControllerC::Refresh()
{
    if (m_poInput == nullptr)
    {
        return;
    }
    // The lines go into the model first: RefreshResults may select the model's ids again, and an
    // old id there would undo the point just chosen.
    m_poInput->StoreInput();
    m_poInput->RefreshResults(ComputeInverse(false) != InverseModelC::IR_Computed);
}

void InverseControllerC::Execute(long lEventId, long)
{
    if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        Refresh();
    }
}

long InverseControllerC::ComputeInverse(bool bShowErrors)
{
    InverseModelC* poModel = GetInverseModel();
    if (poModel == nullptr || m_poInput == nullptr)
    {
        return InverseModelC::IR_NoFrom;
    }
    InverseInputDialogC* poDialog = m_poInput->GetInputDialog();
    long lFailedLine = 0;
    const long lResult = poModel->Compute(poDialog->GetFromLine()->GetSelectedPoint(),
                                          poDialog->GetToLine()->GetSelectedPoint(), bShowErrors, lFailedLine);
    if (lResult == InverseModelC::IR_Conversion && bShowErrors)
    {
        // The focus moves only when messages are on, so a choice made in one line does not pull
        // the surveyor to another.
        poDialog->SetFocus(lFailedLine);
    }
    return lResult;
}

bool InverseControllerC::StoreResult()
{
    InverseModelC* poModel = GetInverseModel();
    return poModel != nullptr && poModel->StoreResult();
}

void InverseControllerC::RegisterApplication()
{
    if (InverseModelC* poModel = GetInverseModel())
    {
        poModel->RegisterApplication();
    }
}

void InverseControllerC::OnF1Pressed()
{
    InverseModelC* poModel = GetInverseModel();
    if (poModel == nullptr || m_poInput == nullptr)
    {
        return;
    }
    m_poInput->StoreInput();
    for (long lLine : {InverseModelC::CTRL_PointFrom, InverseModelC::CTRL_PointTo})
    {
        const StringC& strId = lLine == InverseModelC::CTRL_PointFrom ? poModel->m_strPointFrom : poModel->m_strPointTo;
        if (strId.IsEmpty())
        {
            Show(MSG_NoPoint);
            m_poInput->GetInputDialog()->SetFocus(lLine);
            return;
        }
    }
    const long lResult = ComputeInverse(true);
    // Compute has already shown the converter's message and the focus is on the failing line, so
    // no second box follows.
    if (lResult == InverseModelC::IR_Conversion)
    {
        return;
    }
    if (lResult != InverseModelC::IR_Computed)
    {
        Show(MSG_NotComputed);
        return;
    }
    // A refused result leaves the page open with its points, and F1 can be pressed again.
    if (!StoreResult())
    {
        return;
    }
    GUI::ShowInfoMessage(EDITOR_TEXTS, TOK_Stored);
    Close(GUI::EC_KEY_CONT);
}

void InverseControllerC::OnF5Pressed()
{
    if (m_poInput != nullptr)
    {
        m_poInput->StoreInput();
        m_oPointTaker.Measure();
    }
}

void InverseControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    ODM::DbObjectC oPoint;
    if (m_oPointTaker.OnChildClosed(lCtrlId, lExitCode, oPoint) == CVE::HzPointTakerC::TAKE_NotMine)
    {
        GUI::TabbedControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        return;
    }
    InverseModelC* poModel = GetInverseModel();
    if (!oPoint.IsNull() && poModel != nullptr && m_poInput != nullptr)
    {
        InverseInputDialogC* poDialog = m_poInput->GetInputDialog();
        // The active line is the one the dialog last noted in the model; the measured point
        // replaces that line's point.
        const bool bFrom = poModel->m_nActivePointCtrl == InverseModelC::CTRL_PointFrom;
        (bFrom ? poDialog->GetFromLine() : poDialog->GetToLine())->SelectedPointRef(oPoint);
    }
    if (IsActive() && GetActiveController() == nullptr)
    {
        OnControllerActivated();
    }
}
} // namespace CVE_COG
