// The framework's point edit: a plain point edited whole, an averaged point whose
// position stays the average's, and a store the job refuses.
#include "ABL/DMPointEditControllerC.h"
#include "ABL/DMPointEditModelC.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/JobInfoC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
using Edit = ABL::DMPointEditControllerC;

class DMPointEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = std::filesystem::temp_directory_path() / ("abl-pointedit-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Edit"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Edit"));
        m_oPoint = Store(L"AV", 10.0, 20.0, 30.0);
        m_vecMeasured = {Store(L"AV", 10.01, 19.99, 30.0), Store(L"AV", 9.99, 20.01, 30.0)};
        m_poScreen = new GUI::ControllerC();
        auto* poApplication = new GUI::ApplicationC();
        poApplication->AddController(1, m_poScreen, true);
        GUI::AppManagerC::Instance().StartApplication(poApplication, 4711);
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        GUI::AppManagerC::Instance().DeleteApplications();
        ODM::DbFaultC::Clear();
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    ODM::DbObjectC Store(const wchar_t* pszId, double dEast, double dNorth, double dHeight)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        oPoint.m_strCode = L"KERB";
        return m_oJob.StorePoint(oPoint);
    }
    // The edit opened over the screen on a model of the point.
    Edit* Open(short nMode, short nEditMode)
    {
        auto* poModel = new ABL::DMPointEditModelC();
        poModel->SetMode(nMode);
        poModel->SetDatabase(&m_oJob);
        poModel->SetAveragedPoints(m_vecMeasured);
        poModel->SetPoint(m_oPoint);
        poModel->SetEditMode(nEditMode);
        auto* poEdit = new Edit(poModel);
        m_poScreen->AddController(4, poEdit, true);
        return poEdit;
    }
    static GUI::ComboLineCtrlC* Line(Edit* poEdit, long lId)
    {
        auto* poDialog = dynamic_cast<GUI::StandardDialogC*>(poEdit->GetActiveDialog());
        return dynamic_cast<GUI::ComboLineCtrlC*>(poDialog->GetCtrl(lId));
    }
    static void Type(Edit* poEdit, const wchar_t* pszId, double dEast, double dHeight, const wchar_t* pszCode)
    {
        Line(poEdit, Edit::LINE_Id)->GetStringInputCtrl()->SetString(StringC(pszId));
        Line(poEdit, Edit::LINE_East)->GetDistanceInputCtrl()->SetValue(dEast);
        Line(poEdit, Edit::LINE_Height)->GetDistanceInputCtrl()->SetValue(dHeight);
        Line(poEdit, Edit::LINE_Code)->GetStringInputCtrl()->SetString(StringC(pszCode));
    }
    ODM::DbPointS Stored() const
    {
        ODM::DbPointS oPoint;
        EXPECT_TRUE(m_oJob.LoadPoint(m_oPoint, oPoint));
        return oPoint;
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    ODM::DbObjectC m_oPoint;
    std::vector<ODM::DbObjectC> m_vecMeasured;
    GUI::ControllerC* m_poScreen = nullptr;
};

// What each setting lets the surveyor change: a plain point everything, an averaged point
// in edit mode 6 only its id and code; the count of measurements only for an averaged one.
TEST_F(DMPointEditTest, EachSettingStoresWhatItLetsTheSurveyorChange)
{
    struct CaseS
    {
        short nMode;
        short nEditMode;
        bool bPositionFixed;
        bool bCountShown;
    };
    for (const CaseS& oCase : {CaseS{0, 0, false, false}, CaseS{1, 0, false, true}, CaseS{1, 6, true, true},
                               CaseS{0, 6, false, false}})
    {
        SCOPED_TRACE(::testing::Message() << "mode " << oCase.nMode << ", edit mode " << oCase.nEditMode);
        Edit* poEdit = Open(oCase.nMode, oCase.nEditMode);
        EXPECT_EQ(StringC(L"AV"), Line(poEdit, Edit::LINE_Id)->GetStringInputCtrl()->GetString());
        EXPECT_DOUBLE_EQ(20.0, Line(poEdit, Edit::LINE_North)->GetDistanceInputCtrl()->GetValue());
        EXPECT_EQ(!oCase.bPositionFixed, Line(poEdit, Edit::LINE_East)->CanFocus());
        GUI::ComboLineCtrlC* poCount = Line(poEdit, Edit::LINE_Averaged);
        ASSERT_EQ(oCase.bCountShown, poCount != nullptr);
        if (poCount != nullptr)
        {
            EXPECT_DOUBLE_EQ(2.0, poCount->GetIntegerInputCtrl()->GetValue());
            EXPECT_FALSE(poCount->CanFocus());
        }
        const ODM::DbPointS oBefore = Stored();
        Type(poEdit, L"AV2", 11.5, 31.5, L"WALL");
        poEdit->DispatchFunctionKey(0);
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(m_poScreen, GUI::AppC::GetActiveController());
        const ODM::DbPointS oAfter = Stored();
        EXPECT_EQ(StringC(L"AV2"), oAfter.m_strId);
        EXPECT_EQ(StringC(L"WALL"), oAfter.m_strCode);
        EXPECT_DOUBLE_EQ(oCase.bPositionFixed ? oBefore.m_dEast : 11.5, oAfter.m_dEast);
        EXPECT_DOUBLE_EQ(oCase.bPositionFixed ? oBefore.m_dHeight : 31.5, oAfter.m_dHeight);
        ODM::DbPointS oReset = oBefore;
        m_oJob.UpdatePoint(m_oPoint, oReset);
    }
}

// An averaged point whose position cannot be typed over shows the mean of its
// measurements, in plan only when the mean has no height; one that can shows its own.
TEST_F(DMPointEditTest, AFixedAveragedPositionIsTheMean)
{
    struct CaseS
    {
        short nEditMode;
        short nDimension;
        double dEast;
        bool bHeight;
    };
    for (const CaseS& oCase : {CaseS{6, 3, 10.004, true}, CaseS{6, 2, 10.004, false}, CaseS{0, 3, 10.0, true}})
    {
        SCOPED_TRACE(::testing::Message() << "edit mode " << oCase.nEditMode << ", dimension " << oCase.nDimension);
        auto* poModel = new ABL::DMPointEditModelC();
        poModel->SetMode(ABL::DMPointEditModelC::MODE_AveragedPoint);
        poModel->SetDatabase(&m_oJob);
        poModel->SetAveragedPoints(m_vecMeasured);
        poModel->SetAveragedPosition(SensorData::PositionC(10.004, 19.996, 30.002, oCase.nDimension, SensorData::PositionC::CK_Grid));
        poModel->SetPoint(m_oPoint);
        poModel->SetEditMode(oCase.nEditMode);
        auto* poEdit = new Edit(poModel);
        m_poScreen->AddController(4, poEdit, true);
        EXPECT_DOUBLE_EQ(oCase.dEast, Line(poEdit, Edit::LINE_East)->GetDistanceInputCtrl()->GetValue());
        EXPECT_EQ(!oCase.bHeight, Line(poEdit, Edit::LINE_Height)->GetDistanceInputCtrl()->IsEmpty());
        poEdit->Close(GUI::EC_KEY_ESC);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
}

// The job refuses the store: the error box says so, the point is as it was and the edit
// stays for another try or the back key.
TEST_F(DMPointEditTest, AStoreTheJobRefusesKeepsThePointAndTheEdit)
{
    long lBoxNumber = 0;
    GUI::AppManagerC::Instance().SetModalAnswer([&lBoxNumber](const GUI::MessageDialogC& oBox) {
        lBoxNumber = oBox.GetMessageNumber();
        return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    });
    Edit* poEdit = Open(0, 0);
    Type(poEdit, L"X9", 1.0, 2.0, L"");
    ODM::DbFaultC::FailAt("Commit");
    poEdit->DispatchFunctionKey(0);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_NE(0, lBoxNumber);
    EXPECT_EQ(poEdit, GUI::AppC::GetActiveController());
    EXPECT_EQ(StringC(L"AV"), Stored().m_strId);
}
} // namespace
