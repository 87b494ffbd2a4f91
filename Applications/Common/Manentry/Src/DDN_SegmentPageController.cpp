/*
 * Keeps the id a new line feature will get and stands between the tab controller and the page of
 * input lines, passing on checks, stores and closed entries. The constructor settles which case
 * applies: a continued line takes over the last line's id and gets no generator, so a null
 * m_poLineIdGenerator later means there is no sequence to advance or switch. Otherwise the
 * generator works on the model's line id model, and the id moves on after a new line has been
 * stored.
 */
#include "DDN_SegmentPageController.h"

#include "DDN_Application.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_SegmentPointPageDlg.h"
#include "DDN_Util.h"

#include "ABL/DMPointNewControllerC.h"
#include "ABL/DMPointNewModelC.h"
#include "ABL/IdGeneratorC.h"
#include "ABL/PointIdModelC.h"
#include "GUI/ApplicationC.h"
#include "UTL/Report.h"

namespace DDN
{
// The application id is read in the initializer, before the checks in the body, so a null
// application falls back to APP_MENU there. A null model ends the body early, without model or
// generator.
SegmentPageControllerC::SegmentPageControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel)
    : m_lApplicationId(poApplication == nullptr ? DMDataNewApplC::APP_MENU : poApplication->GetId())
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poDMDataNewModel");
        return;
    }
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poDMDataNewModel)");
    if (poApplication == nullptr)
        UTL_ASSERT_TEXT("poApplication != 0");
    const DMDataNewModelDataC& oData = *poModel->GetModelData();
    if (oData.m_bContinueLine)
    {
        // Goes into the same id model that a new line's id would use, so the page shows it by the
        // same path; returning here leaves the generator null.
        poModel->GetLineIdModel()->SetPointId(oData.m_strLastLineId);
        return;
    }
    m_poLineIdGenerator =
        std::make_unique<ABL::IdGeneratorC>(ABL::IdGeneratorC::KIND_Line, poModel->GetLineIdModel(), oData.m_poDatabase);
    m_poLineIdGenerator->UpdateId();
    SkipTakenFeatureIds(*poModel->GetLineIdModel(), oData.m_poDatabase);
}

SegmentPageControllerC::~SegmentPageControllerC() = default;

DMDataNewModelC* SegmentPageControllerC::GetDataNewModel() const { return dynamic_cast<DMDataNewModelC*>(GetModel()); }

void SegmentPageControllerC::AddPointPage(SegmentPointPageDlgC* poPage)
{
    if (!AddDialog(DLG_Page, poPage, true))
        UTL_ASSERT_TEXT("AddDialog(1, poPtDlg, true)");
}

SegmentPointPageDlgC* SegmentPageControllerC::GetPointPage() const
{
    return dynamic_cast<SegmentPointPageDlgC*>(GetDialog(DLG_Page));
}

// The focus is cleared first, so the caller can test it for null on every path; without a page the
// input counts as invalid.
long SegmentPageControllerC::CheckInput(GUI::BaseCtrlC** ppoFocus) const
{
    *ppoFocus = nullptr;
    SegmentPointPageDlgC* poPage = GetPointPage();
    return poPage == nullptr ? SegmentPointPageDlgC::CHK_Invalid : poPage->CheckInput(ppoFocus);
}

void SegmentPageControllerC::StoreInput() const
{
    SegmentPointPageDlgC* poPage = GetPointPage();
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("poPtDlg != 0");
        return;
    }
    poPage->StoreCtrls();
}

void SegmentPageControllerC::OnEntryStored(bool bNewLine)
{
    // An appended segment uses up no id, so the offered one stays; only a new line moves it on,
    // past ids the job's features already hold.
    if (bNewLine && m_poLineIdGenerator != nullptr)
    {
        m_poLineIdGenerator->IncrementId();
        SkipTakenFeatureIds(*GetDataNewModel()->GetLineIdModel(), GetDataNewModel()->GetModelData()->m_poDatabase);
    }
}

void SegmentPageControllerC::OnControllerActivated()
{
    // A continued line keeps its id: there is no sequence to switch.
    if (m_poLineIdGenerator != nullptr)
        SetIdModeKey();
    GUI::ControllerC::OnControllerActivated();
}

// The key says which sequence the line id takes with the id mode's own captions (common
// 5735, 5736): common 5733 and 5732 are the laser pointer's words in our texts and would
// name a switch the key does not make.
void SegmentPageControllerC::SetIdModeKey()
{
    SetFunctionKey(GUI::FKEY_SHIFT_F5,
                   {ABL::IdGeneratorC::IdModeKeyCaption(m_poLineIdGenerator->GetIdMode()), 0xFFFF, true, this});
}

void SegmentPageControllerC::OnShiftF5Pressed()
{
    DMDataNewModelC* poModel = GetDataNewModel();
    SegmentPointPageDlgC* poPage = GetPointPage();
    if (m_poLineIdGenerator == nullptr || poModel == nullptr || poPage == nullptr ||
        !SwitchLineIdSequence(*m_poLineIdGenerator, *poModel->GetLineIdModel(), poModel->GetModelData()->m_poDatabase))
        return;
    poPage->ShowIds();
    SetIdModeKey();
}

void SegmentPageControllerC::OpenPointEntry()
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    ODM::DbDatabaseC* poJob = poModel->GetModelData()->m_poDatabase;
    // This generator lives for one statement only; the free id it finds stays in the key-in's
    // point id model, which the new entry is given below.
    ABL::IdGeneratorC(ABL::IdGeneratorC::KIND_Point, poModel->GetPointIdModel(), poJob).UpdateId();
    auto* poEntry = new ABL::DMPointNewControllerC();
    auto* poPointModel = new ABL::DMPointNewModelC();
    if (!poEntry->SetModel(poPointModel))
        UTL_ASSERT_TEXT("SetModel(poPointModel)");
    poPointModel->SetPointIdModel(poModel->GetPointIdModel());
    poPointModel->SetDatabase(poJob);
    if (!AddController(CTL_NewPoint, poEntry, true))
        UTL_ASSERT_TEXT("AddController(CTL_NewPoint)");
}

void SegmentPageControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    // The exit code is not passed on: the page finds out whether a point was stored by comparing
    // the job's newest point before and after.
    if (lCtrlId == CTL_NewPoint && GetPointPage() != nullptr)
        GetPointPage()->OnPointEntryClosed();
}
} // namespace DDN
