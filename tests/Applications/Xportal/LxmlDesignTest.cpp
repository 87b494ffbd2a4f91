// The design job on the LandXML export's page and settings: offered in LandXML 1.2 only,
// the job line of the chosen kind, the version kept at 1.2 while a kind is chosen, and the
// design job's file holding its alignments.
#include "PlaintabFixture.h"

#include "EXP_LxmlController.h"
#include "EXP_LxmlDialog.h"
#include "EXP_LxmlConfigController.h"
#include "EXP_LxmlConfigLandXmlDlg.h"
#include "EXP_LxmlConfigModel.h"
#include "EXP_LxmlModel.h"
#include "GUI/CheckBoxCtrlC.h"

#include "ABL/JobComboBoxC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbJobC.h"

#include <array>

namespace
{
namespace fs = std::filesystem;

// Follows a design job from the settings through the export page to the written file. The fixture
// sets up three jobs, a survey, a road and a rail job, so that a wrong choice shows in the name.
// The page reads version and option from the settings when it is updated, a chosen kind changes
// the job line at once, and a store passes the choice to the model and locks or frees the
// settings. The later tests cover the settings dialog with its stored record, a whole export run,
// and the units taken over into the settings.
class LxmlDesignTest : public PlaintabFixture
{
protected:
    void SetUp() override
    {
        PlaintabFixture::SetUp();
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        StorePoint(L"P1", 1000.5, 2000.25, 10.125, L"TREE");
        m_poDb->Close();
        ImportRoad(L"Road", ODM::DbJobC::JSK_Corvane_Road);
        ImportRoad(L"Rails", ODM::DbJobC::JSK_Corvane_Rail);
        m_poModel = new EXP::LxmlModelC();
        ASSERT_TRUE(m_oHolder.SetModel(m_poModel));
    }

    // Creates a job and fills it from the demo road, then gives it the sub-kind asked for. Both
    // design jobs hold the same design and differ in name and sub-kind, so a list that offers one
    // and not the other must have gone by the sub-kind.
    void ImportRoad(const wchar_t* pszJob, short nSubKind)
    {
        m_oConnection.CreateJob(ODM::JobInfoC(pszJob, ABL::AppSystemInfoC::eLocalMemory));
        ODM::DbDatabaseC oJob(&m_oConnection);
        oJob.OpenJob(StringC(pszJob));
        const fs::path oCopy = m_oRoot / "demo-road.xml";
        // The second import copies to the same name; without the overwrite option copy_file would
        // throw on the file left by the first.
        fs::copy_file(fs::path(FIELD_SOURCE_DIR) / "demo/data/demo-road.xml", oCopy, fs::copy_options::overwrite_existing);
        LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
        poConverter->SetInputFile(oCopy.string().c_str());
        poConverter->SetTargetJob(&oJob, pszJob);
        poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_RoadJob);
        poConverter->SetGeometryTolerance(0.0001);
        poConverter->SetConnectionTolerance(0.0001);
        // Expected, not asserted: an assertion would return here on a failure and skip the Release
        // below.
        EXPECT_TRUE(poConverter->Convert());
        poConverter->Release();
        // The import makes a road job; a rail job is one by its header.
        oJob.GetJob().SetSubKind(nSubKind);
    }

    // Null when the control is not a combo line. Most callers use the result unchecked, so they
    // have to pass the id of one.
    static GUI::ComboLineCtrlC* Line(const GUI::StandardDialogC& oDialog, long lId)
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(oDialog.GetCtrl(lId));
    }
    // The position among the controls, which changes when lines are inserted or replaced, unlike
    // the id. SIZE_MAX stands for a line that is not there.
    static size_t IndexOf(const GUI::StandardDialogC& oDialog, long lId)
    {
        for (size_t n = 0; n < oDialog.GetCtrlCount(); ++n)
        {
            if (oDialog.GetCtrlAt(n)->GetId() == lId)
            {
                return n;
            }
        }
        return SIZE_MAX;
    }

    static GUI::CheckBoxCtrlC* Box(const GUI::StandardDialogC& oDialog, long lId)
    {
        return dynamic_cast<GUI::CheckBoxCtrlC*>(oDialog.GetCtrl(lId));
    }
    // The settings the page reads, not a copy, so a change made here reaches the page at its next
    // update.
    EXP::LxmlConfigModelC& Config() const { return *m_poModel->GetLxmlConfigModel(); }

    GUI::ModelHandlerC m_oHolder;
    EXP::LxmlModelC* m_poModel = nullptr;
};

TEST_F(LxmlDesignTest, TheDesignLinesByVersionOptionAndKind)
{
    EXP::LxmlDialogC oPage(m_poModel);
    // The folder and device, a space, the kind and the job, the coordinate system, a space and
    // the file name.
    std::vector<long> vecOrder;
    for (size_t n = 0; n < oPage.GetCtrlCount(); ++n)
    {
        // The spaces have negative ids; they are all noted as 0 so that the order can be compared
        // without knowing them.
        vecOrder.push_back(oPage.GetCtrlAt(n)->GetId() < 0 ? 0 : oPage.GetCtrlAt(n)->GetId());
    }
    EXPECT_EQ((std::vector<long>{4, 5, 0, 6, 1, 2, 0, 3}), vecOrder);
    struct CaseS
    {
        long lVersion;
        bool bOption;
        bool bKindShown;
    };
    // The kind needs both version 2, which is LandXML 1.2, and the option. The one case with both
    // comes last on purpose: it leaves the kind line shown for the rail steps below.
    for (const CaseS& oCase : {CaseS{1, true, false}, CaseS{2, false, false}, CaseS{0, true, false}, CaseS{2, true, true}})
    {
        SCOPED_TRACE(std::to_string(oCase.lVersion) + (oCase.bOption ? " on" : " off"));
        Config().SetLandXmlVersion(oCase.lVersion);
        Config().SetExportDesignJob(oCase.bOption);
        oPage.UpdateCtrls();
        EXPECT_EQ(oCase.bKindShown, Line(oPage, EXP::LxmlDialogC::CTRL_JobType)->IsVisible());
        // With no kind chosen, the job line keeps the survey job whatever the version and the
        // option are.
        EXPECT_EQ("Survey", Line(oPage, EXP::LxmlDialogC::CTRL_Job)->GetComboBoxInputCtrl()->GetSelectedText().ToUtf8());
        EXPECT_TRUE(Line(oPage, EXP::LxmlDialogC::CTRL_CoordSys)->IsVisible());
    }
    // Rail: the job line offers the rail jobs, in its place below the kind; the file is named
    // after the rail job, and the job's coordinate system is not shown.
    EXPECT_TRUE(Line(oPage, EXP::LxmlDialogC::CTRL_JobType)->OnSelect(EXP::LxmlModelC::JT_Rail));
    // Looked up after the choice, because choosing a kind replaces the job line; a pointer from
    // before would not be the line now on the page.
    GUI::ComboLineCtrlC* poJob = Line(oPage, EXP::LxmlDialogC::CTRL_Job);
    ASSERT_NE(nullptr, poJob);
    EXPECT_EQ("Rails", poJob->GetComboBoxInputCtrl()->GetSelectedText().ToUtf8());
    // Neither the survey nor the road job is in the list.
    EXPECT_EQ(1U, poJob->GetComboBoxInputCtrl()->GetItemCount());
    // The new line must stand where the old one stood: directly after the kind and directly before
    // the coordinate system.
    EXPECT_EQ(IndexOf(oPage, EXP::LxmlDialogC::CTRL_JobType) + 1, IndexOf(oPage, EXP::LxmlDialogC::CTRL_Job));
    EXPECT_EQ(IndexOf(oPage, EXP::LxmlDialogC::CTRL_Job) + 1, IndexOf(oPage, EXP::LxmlDialogC::CTRL_CoordSys));
    EXPECT_FALSE(Line(oPage, EXP::LxmlDialogC::CTRL_CoordSys)->IsVisible());
    EXPECT_EQ("Rails.xml", Line(oPage, EXP::LxmlDialogC::CTRL_FileName)->GetStringInputCtrl()->GetString().ToUtf8());
    // Storing makes the rail job the job exported, its design with it, keeps 1.2 with the
    // design job and locks the settings' version.
    oPage.StoreCtrls();
    EXPECT_EQ(EXP::LxmlModelC::JT_Rail, m_poModel->GetJobType());
    ASSERT_NE(nullptr, m_poModel->GetJobDataBaseInfo());
    EXPECT_EQ("Rails", m_poModel->GetJobDataBaseInfo()->GetJobName().ToUtf8());
    ASSERT_NE(nullptr, m_poModel->GetDesignJobInfo());
    EXPECT_EQ("Rails", m_poModel->GetDesignJobInfo()->GetJobName().ToUtf8());
    EXPECT_FALSE(Config().IsLandXmlPageEditable());
    // A separate dialog over the same settings, which shows the lock after its own update.
    EXP::LxmlConfigLandXmlDlgC oSettings(&Config());
    oSettings.UpdateCtrls();
    EXPECT_EQ(GUI::BaseCtrlC::CS_Disabled, Line(oSettings, EXP::LxmlConfigLandXmlDlgC::CTRL_Version)->GetCtrlState());
    EXPECT_EQ(GUI::BaseCtrlC::CS_Disabled, Box(oSettings, EXP::LxmlConfigLandXmlDlgC::CTRL_DesignJob)->GetCtrlState());
    // Locked but still ticked: the lock keeps the option on while a design job is chosen.
    EXPECT_TRUE(Box(oSettings, EXP::LxmlConfigLandXmlDlgC::CTRL_DesignJob)->IsChecked());
    // The option switched off in the settings: the kind goes with it, and the job line offers
    // the survey jobs again.
    Config().SetExportDesignJob(false);
    // The page notices the changed option here, and drops the chosen rail kind without a selection
    // by the user.
    oPage.UpdateCtrls();
    EXPECT_FALSE(Line(oPage, EXP::LxmlDialogC::CTRL_JobType)->IsVisible());
    EXPECT_EQ("Survey", Line(oPage, EXP::LxmlDialogC::CTRL_Job)->GetComboBoxInputCtrl()->GetSelectedText().ToUtf8());
    EXPECT_TRUE(Line(oPage, EXP::LxmlDialogC::CTRL_CoordSys)->IsVisible());
    // The model keeps the rail job until this store, which resets the kind and removes the design
    // job.
    oPage.StoreCtrls();
    EXPECT_EQ(EXP::LxmlModelC::JT_None, m_poModel->GetJobType());
    EXPECT_EQ(nullptr, m_poModel->GetDesignJobInfo());
    Config().SetExportDesignJob(true);
    oPage.UpdateCtrls();
    EXPECT_TRUE(Line(oPage, EXP::LxmlDialogC::CTRL_JobType)->IsVisible());
    // Rail is chosen again so that the road below replaces a design line and not the survey line.
    EXPECT_TRUE(Line(oPage, EXP::LxmlDialogC::CTRL_JobType)->OnSelect(EXP::LxmlModelC::JT_Rail));
    // Road replaces the line; none gives the survey jobs back and frees the version again.
    EXPECT_TRUE(Line(oPage, EXP::LxmlDialogC::CTRL_JobType)->OnSelect(EXP::LxmlModelC::JT_Road));
    EXPECT_EQ("Road", Line(oPage, EXP::LxmlDialogC::CTRL_Job)->GetComboBoxInputCtrl()->GetSelectedText().ToUtf8());
    EXPECT_EQ("Road.xml", Line(oPage, EXP::LxmlDialogC::CTRL_FileName)->GetStringInputCtrl()->GetString().ToUtf8());
    EXPECT_TRUE(Line(oPage, EXP::LxmlDialogC::CTRL_JobType)->OnSelect(EXP::LxmlModelC::JT_None));
    EXPECT_EQ("Survey", Line(oPage, EXP::LxmlDialogC::CTRL_Job)->GetComboBoxInputCtrl()->GetSelectedText().ToUtf8());
    // Storing with no kind is also what unlocks the version.
    oPage.StoreCtrls();
    EXPECT_EQ(nullptr, m_poModel->GetDesignJobInfo());
    EXPECT_TRUE(Config().IsLandXmlPageEditable());
}

TEST_F(LxmlDesignTest, TheSettingsOfferTheDesignJobIn12Only)
{
    // Made before the dialog is filled; the same controller later writes the settings the dialog
    // has changed.
    EXP::LxmlConfigControllerC oController(m_poModel);
    EXP::LxmlConfigLandXmlDlgC oSettings(&Config());
    oSettings.UpdateCtrls();
    GUI::ComboLineCtrlC* poVersion = Line(oSettings, EXP::LxmlConfigLandXmlDlgC::CTRL_Version);
    GUI::CheckBoxCtrlC* poDesign = Box(oSettings, EXP::LxmlConfigLandXmlDlgC::CTRL_DesignJob);
    EXPECT_TRUE(poDesign->IsVisible());
    // The option is on to begin with, so the states further down are real changes.
    EXPECT_TRUE(poDesign->IsChecked());
    // 1.0 hides it at once and stores the option off; 1.2 shows it again with its choice.
    EXPECT_TRUE(poVersion->OnSelect(0));
    EXPECT_FALSE(poDesign->IsVisible());
    // The selection alone reaches the settings; no StoreCtrls has been called yet.
    EXPECT_FALSE(Config().GetExportDesignJob());
    EXPECT_TRUE(poVersion->OnSelect(2));
    EXPECT_TRUE(poDesign->IsVisible());
    // Hiding did not lose the tick: the box still had it, and it goes back into the settings with
    // the version.
    EXPECT_TRUE(Config().GetExportDesignJob());
    // Kept for the next start.
    EXPECT_TRUE(poDesign->OnEnter());
    // Comes before StoreConfigData, which writes what the settings hold and not what the dialog
    // shows.
    oSettings.StoreCtrls();
    ASSERT_TRUE(oController.StoreConfigData());
    GUI::ModelHandlerC oNextHolder;
    auto* poNext = new EXP::LxmlModelC();
    ASSERT_TRUE(oNextHolder.SetModel(poNext));
    // No reload is called here: the stored option is already in the model once its controller has
    // been made.
    EXP::LxmlConfigControllerC oNextSettings(poNext);
    EXPECT_FALSE(poNext->GetLxmlConfigModel()->GetExportDesignJob());
    // The offer on the page follows the stored option, even though the version is 1.2.
    EXPECT_FALSE(poNext->IsDesignJobOffered());
}

// With a design kind chosen, the job of that kind is the one exported: its file is named after
// it and holds its alignments.
TEST_F(LxmlDesignTest, TheFileOfADesignKindIsTheDesignJobsWithItsAlignments)
{
    GUI::AppManagerC::Instance().DeleteApplications();
    // A model of its own for the running application; the one from the fixture is not used in this
    // test.
    auto* poModel = new EXP::LxmlModelC();
    auto* poApplication = new GUI::ApplicationC();
    auto* poExport = new EXP::LxmlControllerC(poModel);
    ASSERT_TRUE(poApplication->AddController(1, poExport, true));
    GUI::AppManagerC::Instance().StartApplication(poApplication, 14052);
    GUI::AppManagerC::Instance().DispatchEvents();
    auto* poPage = dynamic_cast<EXP::LxmlDialogC*>(poExport->GetActiveDialog());
    ASSERT_NE(nullptr, poPage);
    // Chosen on the live page without a store, so the run has to take over the page's choice
    // itself.
    EXPECT_TRUE(Line(*poPage, EXP::LxmlDialogC::CTRL_JobType)->OnSelect(EXP::LxmlModelC::JT_Road));
    // Answers the question whether to export again, so the run ends after one file and shows one
    // box.
    m_vunAnswers = {ANSWER_No};
    poExport->RunExport();
    EXPECT_EQ((std::vector<long>{8001}), m_vlBoxes);
    // The zero points matter: the survey job holds P1, so a count of 1 would mean that the wrong
    // job was written.
    EXPECT_EQ("Written: 0 points, 0 lines and areas, 0 set-ups, 0 observations, 5 surfaces and alignments. Another export?",
              m_vstrBoxTexts.back());
    // The survey job must not be written beside the design job, under its own name.
    EXPECT_FALSE(fs::exists(m_oRoot / "LocalMemory" / "Data" / "Survey.xml"));
    const std::string strXml = Read(m_oRoot / "LocalMemory" / "Data" / "Road.xml");
    // P1 is in the survey job alone. The file's text is attached so that a failure shows what was
    // written.
    EXPECT_EQ(std::string::npos, strXml.find("<CgPoint name=\"P1\"")) << strXml;
    // The group carries the name of the job, while the alignment inside it has its own name from
    // the imported design.
    EXPECT_NE(std::string::npos, strXml.find("<Alignments name=\"Road\">")) << strXml;
    EXPECT_NE(std::string::npos, strXml.find("<Alignment name=\"CL\"")) << strXml;
}
} // namespace

namespace
{
// Needs no fixture, as the settings model is used without a job or a page. Each case gives a
// distance and an angle unit to TakeUnits and compares the five resulting words: linear, angular,
// third, fourth and fifth.
TEST(LxmlUnitsTest, TheFileTakesTheSurveyorsUnits)
{
    struct CaseS
    {
        GUI::DistanceUnitE eDistance;
        GUI::ConfigC::AngleUnitE eAngle;
        std::array<long, 5> alWords;
    };
    // In these cases the fourth and fifth words go with the distance unit, 0 and 1 for metres, 1
    // and 4 for both feet, and the third stays 3. The last case passes the numbers 3 and 9 and
    // gets the same words as metres with gon.
    const CaseS aCases[] = {
        {GUI::DU_Metre, GUI::ConfigC::AU_Gon, {3, 2, 3, 0, 1}},
        {GUI::DU_UsSurveyFoot, GUI::ConfigC::AU_DecimalDegrees, {6, 3, 3, 1, 4}},
        {GUI::DU_InternationalFoot, GUI::ConfigC::AU_DegreesMinutesSeconds, {5, 4, 3, 1, 4}},
        {GUI::DU_Metre, GUI::ConfigC::AU_Mil, {3, 1, 3, 0, 1}},
        {static_cast<GUI::DistanceUnitE>(3), static_cast<GUI::ConfigC::AngleUnitE>(9), {3, 2, 3, 0, 1}},
    };
    for (const CaseS& oCase : aCases)
    {
        // A new model for each case, so that no word is left over from the one before.
        GUI::ModelHandlerC oHolder;
        auto* poConfig = new EXP::LxmlConfigModelC();
        ASSERT_TRUE(oHolder.SetModel(poConfig));
        EXP::LxmlConfigModelC& oShared = *poConfig;
        // Set beforehand to show that taking the units leaves the version alone, which is checked
        // at the end.
        oShared.SetLandXmlVersion(1);
        oShared.TakeUnits(oCase.eDistance, oCase.eAngle);
        EXPECT_EQ(oCase.alWords, (std::array<long, 5>{oShared.GetLinearUnit(), oShared.GetAngularUnit(), oShared.GetThirdWord(),
                                                     oShared.GetFourthWord(), oShared.GetFifthWord()}));
        EXPECT_EQ(1, oShared.GetLandXmlVersion());
    }
}
} // namespace
