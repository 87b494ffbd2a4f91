// The fix point's edit screen: its lines in order with the reference rail's choices, the
// model's values shown and taken back, the point-id check when the screen is to close (a
// new fix point always, an edited one only with a new id), and F1 keeping a refused id.
#include "RailFixture.h"

#include "CVL_EditFixPointDlg.h"
#include "CVL_EditFixPointTabCtrl.h"
#include "CVL_SelectFixPointModel.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbPointS.h"

using namespace RailTest;
using Dlg = CVL::EditFixPointDlgC;

namespace
{
// Holds a fix point model on the demo job that the tests hand to the dialogs. Tests type into the
// dialog's lines and then look at the model, or at the message boxes collected in m_vecBoxes.
class EditFixPointTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        m_poDb = &UseDemoRail();
        // The job the rail configuration has open names the screen.
        Config()->GetJobConfig()->GetData()->m_oJobInfo = m_poDb->GetJobInfo();
        m_poModel = new CVL::SelectFixPointModelC(m_poDb, nullptr);
        // The handler keeps the model alive for the whole test; m_poModel is just a plain pointer
        // to the same object.
        m_oHold.SetModel(m_poModel);
        ODM::DbPointS oSurveyed;
        oSurveyed.m_strId = L"S1";
        m_poDb->StorePoint(oSurveyed);
    }
    void TearDown() override
    {
        // The model works on the demo job, so it is let go before the base fixture takes the job
        // down. The job info is emptied next, so the demo job's name does not stay in the
        // configuration.
        m_oHold = GUI::ModelHandlerC();
        Config()->GetJobConfig()->GetData()->m_oJobInfo = ODM::JobInfoC();
        RailFixture::TearDown();
    }
    // The id must be that of a combo line the dialog has, because the result of the cast is
    // dereferenced directly.
    static GUI::ComboLineCtrlC& Line(const Dlg& oDialog, long lId)
    {
        return *dynamic_cast<GUI::ComboLineCtrlC*>(oDialog.GetCtrl(lId));
    }
    // Changes the text in the control and nothing else; the model keeps its old id until the
    // dialog stores its controls.
    static void TypeId(const Dlg& oDialog, const wchar_t* pszId) { Line(oDialog, Dlg::LINE_PointId).GetStringInputCtrl()->SetString(StringC(pszId)); }

    ODM::DbDatabaseC* m_poDb = nullptr;
    CVL::SelectFixPointModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHold;
};

TEST_F(EditFixPointTest, TheLinesAreIdRailOffsetAndHeightWithTheCentrelineFirst)
{
    Dlg oDialog(m_poModel, true);
    oDialog.OnDialogCreated();
    std::vector<long> vlLines;
    for (size_t n = 0; n < oDialog.GetCtrlCount(); ++n)
    {
        // Controls with an id of zero or less are passed over, so the comparison covers the input
        // lines alone.
        if (oDialog.GetCtrlAt(n)->GetId() > 0)
        {
            vlLines.push_back(oDialog.GetCtrlAt(n)->GetId());
        }
    }
    EXPECT_EQ(vlLines, (std::vector<long>{Dlg::LINE_PointId, Dlg::LINE_RefRail, Dlg::LINE_Offset, Dlg::LINE_HgtDiff}));
    const GUI::ComboBoxDynCtrlC& oRails = *Line(oDialog, Dlg::LINE_RefRail).GetComboBoxInputCtrl();
    std::vector<std::pair<std::string, short>> vChoices;
    for (size_t n = 0; n < oRails.GetItemCount(); ++n)
    {
        vChoices.emplace_back(oRails.GetEntryText(n).ToUtf8(), oRails.GetItemId(n));
    }
    // The order on the list is not the order of the ids: the centreline stands first with id 1,
    // the left rail has 0 and the right rail 2. Code that selects a rail must therefore go by id
    // and not by position.
    EXPECT_EQ(vChoices, (std::vector<std::pair<std::string, short>>{{"Track centreline", 1}, {"Left rail", 0}, {"Right rail", 2}}));
    EXPECT_EQ(Line(oDialog, Dlg::LINE_Offset).GetLabel().ToUtf8(), "Offset");
    // An unknown line id gives null and raises one assertion report, which the next check expects.
    EXPECT_EQ(Dlg::CreateCtrl(9), nullptr);
    EXPECT_EQ(Assertions(), std::vector<std::string>{"false"});
}

TEST_F(EditFixPointTest, TheModelsValuesAreShownAndTakenBack)
{
    m_poModel->SetPointId(StringC(L"FP3"));
    m_poModel->SetOffset(1.5);
    m_poModel->SetHgtDiff(0.2);
    m_poModel->SetRefRail(2);
    Dlg oDialog(m_poModel, false);
    oDialog.OnDialogCreated();
    // Model to controls here, controls to model with StoreCtrls below; between the two, edits stay
    // in the dialog.
    oDialog.UpdateCtrls();
    EXPECT_EQ(Line(oDialog, Dlg::LINE_PointId).GetStringInputCtrl()->GetString().ToUtf8(), "FP3");
    EXPECT_EQ(Line(oDialog, Dlg::LINE_Offset).GetDistanceInputCtrl()->GetValue(), 1.5);
    EXPECT_EQ(Line(oDialog, Dlg::LINE_HgtDiff).GetDistanceInputCtrl()->GetValue(), 0.2);
    EXPECT_EQ(Line(oDialog, Dlg::LINE_RefRail).GetComboBoxInputCtrl()->GetSelectedText().ToUtf8(), "Right rail");
    TypeId(oDialog, L"FP10");
    Line(oDialog, Dlg::LINE_Offset).GetDistanceInputCtrl()->SetValue(-0.75);
    // Takes an id, so 0 means the left rail although that is the second entry of the list.
    Line(oDialog, Dlg::LINE_RefRail).GetComboBoxInputCtrl()->SetSelectedId(0);
    oDialog.StoreCtrls();
    EXPECT_EQ(m_poModel->GetPointId().ToUtf8(), "FP10");
    EXPECT_EQ(m_poModel->GetOffset(), -0.75);
    // This line was not edited, so the 0.2 must survive the way through the control and back
    // without rounding.
    EXPECT_EQ(m_poModel->GetHgtDiff(), 0.2);
    EXPECT_EQ(m_poModel->GetRefRail(), 0);
}

// S1 is a surveyed point of the job: an id a fix point must not take.
TEST_F(EditFixPointTest, TheIdIsCheckedForANewFixPointAndForAChangedOne)
{
    // One way to close the screen: the id in the model, the id typed over it, and what is
    // expected. bForce goes to CanClose; bTold says whether a message box appears.
    struct CaseS
    {
        bool bNew;
        const wchar_t* pszModelId;
        const wchar_t* pszTyped;
        bool bForce;
        bool bCloses;
        bool bTold;
    };
    // S1 is refused for a new point even though model and text agree, but accepted for an edited
    // point that already had it. An edited FP1 may become FP2 but not S1. With force the new S1
    // closes without a box.
    const CaseS aCases[] = {
        {true, L"FP1", L"FP1", false, true, false},  {true, L"S1", L"S1", false, false, true},
        {false, L"S1", L"S1", false, true, false},   {false, L"FP1", L"S1", false, false, true},
        {false, L"FP1", L"FP2", false, true, false}, {true, L"S1", L"S1", true, true, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszTyped).ToUtf8() + (oCase.bNew ? " new" : " edited") + (oCase.bForce ? " forced" : ""));
        // The boxes are counted per case, so those of the case before must go.
        m_vecBoxes.clear();
        m_poModel->SetPointId(StringC(oCase.pszModelId));
        Dlg oDialog(m_poModel, oCase.bNew);
        oDialog.OnDialogCreated();
        TypeId(oDialog, oCase.pszTyped);
        EXPECT_EQ(oDialog.CanClose(oCase.bForce), oCase.bCloses);
        EXPECT_EQ(m_vecBoxes.size(), oCase.bTold ? 1U : 0U);
        if (oCase.bTold && !m_vecBoxes.empty())
        {
            EXPECT_EQ(m_vecBoxes[0].lNumber, 65);
        }
    }
}

TEST_F(EditFixPointTest, F1TakesTheValuesOnlyWhenTheIdMayBeUsed)
{
    // Lets the model propose an id. The test reads the proposal back instead of fixing its text,
    // and compares it after the refusal.
    m_poModel->ResetForNewPoint();
    CVL::EditFixPointTabCtrlC oEdit(m_poModel, true);
    EXPECT_EQ(oEdit.GetTabbedDialog()->GetTitle().ToUtf8(), "Rail job: DemoRail");
    Dlg* poInput = oEdit.GetInputDialog();
    ASSERT_NE(poInput, nullptr);
    poInput->OnDialogCreated();
    poInput->UpdateCtrls();
    const std::string strProposed = m_poModel->GetPointId().ToUtf8();
    TypeId(*poInput, L"S1");
    oEdit.OnF1Pressed();
    EXPECT_EQ(m_poModel->GetPointId().ToUtf8(), strProposed) << "refused: nothing taken";
    TypeId(*poInput, L"FP20");
    // The same open dialog is used again after the refusal, so a refused F1 must leave it able to
    // take a corrected id.
    oEdit.OnF1Pressed();
    EXPECT_EQ(m_poModel->GetPointId().ToUtf8(), "FP20");
}
} // namespace
