// The LandXML import's page and settings: the stored choices and their defaults, the file
// list of a device, the DTM job name from the file, the lines each check box makes available,
// the design-job line by job type, and what the page hands the model.
#include "XintakeFixture.h"

#include "IMP_LxmlConfigModel.h"
#include "IMP_LxmlDialog.h"
#include "IMP_LxmlModel.h"

#include "ABL/DatabaseListIteratorC.h"
#include "ABLPorts/MemoryDeviceCtrlC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbJobC.h"
#include "ODM/JobInfoC.h"

#include <memory>

namespace
{
using Config = IMP::LxmlConfigModelC;
using Dialog = IMP::LxmlDialogC;

// Holds one model and at most one open dialog. Tests prepare the model, files and jobs first, then
// call Open, then drive the controls by id. The lookup helpers dereference m_poDialog, so they
// need Open before them.
class LxmlDialogTest : public XintakeFixture
{
protected:
    // The base fixture is set up first and torn down last, so the model and dialog exist only
    // within its lifetime.
    void SetUp() override
    {
        XintakeFixture::SetUp();
        m_poModel = new IMP::LxmlModelC();
        m_oHolder.SetModel(m_poModel);
    }
    void TearDown() override
    {
        // The dialog goes before the holder lets go of the model, because it was built on the raw
        // model pointer.
        m_poDialog.reset();
        m_oHolder.SetModel(nullptr);
        XintakeFixture::TearDown();
    }

    // Can be called again within a test: the new dialog is built on the same model, then the
    // assignment destroys the old one. Control pointers taken before that are then dangling.
    Dialog& Open()
    {
        m_poDialog = std::make_unique<Dialog>(m_poModel);
        // Called by hand, as the tests drive the page's callbacks themselves; the checks read the
        // controls only after it.
        m_poDialog->OnDialogCreated();
        return *m_poDialog;
    }
    // The id must belong to a combo line: for another kind of control the cast gives null, and the
    // callers use the result unchecked.
    GUI::ComboLineCtrlC* Line(long lId) const { return dynamic_cast<GUI::ComboLineCtrlC*>(m_poDialog->GetCtrl(lId)); }
    GUI::CheckBoxCtrlC* Box(long lId) const { return dynamic_cast<GUI::CheckBoxCtrlC*>(m_poDialog->GetCtrl(lId)); }
    std::vector<std::string> Files() const
    {
        std::vector<std::string> vec;
        const GUI::ComboBoxDynCtrlC* poBox = Line(Dialog::CTRL_File)->GetComboBoxInputCtrl();
        for (size_t n = 0; n < poBox->GetItemCount(); ++n)
        {
            vec.push_back(poBox->GetEntryText(n).ToUtf8());
        }
        return vec;
    }
    std::string DtmName() const { return Line(Dialog::CTRL_DtmName)->GetStringInputCtrl()->GetString().ToUtf8(); }
    // Any state other than CS_ReadWrite counts as not available, whatever the reason.
    bool Available(long lId) const { return m_poDialog->GetCtrl(lId)->GetCtrlState() == GUI::BaseCtrlC::CS_ReadWrite; }
    // Enters the box as a user would. The tests send no OnCtrlChanged after it, unlike after a
    // choice in a combo line, so the dependent lines have to follow from OnEnter alone.
    void Toggle(long lId)
    {
        Box(lId)->OnEnter();
    }
    // The ids in the order the page holds its controls, so a line that moved is noticed as well as
    // one that is missing.
    std::vector<long> LineIds() const
    {
        std::vector<long> vec;
        for (size_t n = 0; n < m_poDialog->GetCtrlCount(); ++n)
        {
            vec.push_back(m_poDialog->GetCtrlAt(n)->GetId());
        }
        return vec;
    }
    // Makes a job in local memory. The sub kind is set before CreateJob because the job is made
    // from the info passed in; the connection is local and ends with the call.
    static void CreateJob(const wchar_t* pszName, short nSubKind)
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(Info::eLocalMemory);
        ODM::JobInfoC oInfo(pszName, Info::eLocalMemory);
        oInfo.SetSubKind(nSubKind);
        oConnection.CreateJob(oInfo);
    }

    // Not deleted by this class; it is handed to m_oHolder, which releases it in TearDown.
    IMP::LxmlModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHolder;
    // Declared after the holder, so that on destruction, too, it would go first.
    std::unique_ptr<Dialog> m_poDialog;
};

TEST_F(LxmlDialogTest, AFreshInstallationShowsTheDefaults)
{
    // The default device is the SD card only while the model is made and given to its holder. It
    // is set back before loading, so the eSDCard expected below must have been picked up by then
    // and left alone by the load.
    Info::Instance()->SetDefaultDevice(Info::eSDCard);
    IMP::LxmlModelC* poModel = new IMP::LxmlModelC();
    GUI::ModelHandlerC oHolder;
    oHolder.SetModel(poModel);
    Info::Instance()->SetDefaultDevice(Info::eLocalMemory);
    // A missing archive is no failure: loading returns true and the values stay as they were.
    EXPECT_TRUE(poModel->GetConfigModel()->LoadCfgSetData()) << "no archive";
    EXPECT_EQ(Info::eSDCard, poModel->GetFileDevice());
    EXPECT_FALSE(poModel->IsImportDataJob());
    EXPECT_FALSE(poModel->IsImportNamedJobs());
    EXPECT_FALSE(poModel->IsImportDesign());
    EXPECT_FALSE(poModel->IsImportDtm());
    // Type 1 is the road job, as the job type test below shows.
    EXPECT_EQ(1, poModel->GetDesignJobType());
    EXPECT_EQ(1, poModel->GetDtmDevice());
    EXPECT_EQ(14003, poModel->GetApplType());
}

TEST_F(LxmlDialogTest, TheArchiveIsReadByItsVersion)
{
    // Version 1: every item in the archive's order.
    {
        // The inner scope ends the writing archive before the model loads. Application type and
        // archive number together are the key under which the config model finds it.
        ConfigSetArchiveC oArchive(Config::APPL_TYPE, Config::ARCHIVE_NUMBER, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(1);
        oArchive.WriteShort(Info::eUSB);
        oArchive.WriteBool(true);  // data job
        oArchive.WriteBool(true);  // named jobs
        // The one false among the four flags: reading design in the place of a neighbour would
        // give true here and fail the checks below.
        oArchive.WriteBool(false); // design
        oArchive.WriteBool(true);  // DTM
        oArchive.WriteShort(3);
        oArchive.WriteShort(Info::eSDCard);
        ASSERT_TRUE(oArchive.Store());
    }
    IMP::LxmlConfigModelC* poConfig = m_poModel->GetConfigModel();
    EXPECT_TRUE(poConfig->LoadCfgSetData());
    EXPECT_EQ(Info::eUSB, m_poModel->GetFileDevice());
    EXPECT_TRUE(m_poModel->IsImportDataJob());
    EXPECT_TRUE(m_poModel->IsImportNamedJobs());
    EXPECT_FALSE(m_poModel->IsImportDesign());
    EXPECT_TRUE(m_poModel->IsImportDtm());
    EXPECT_EQ(3, m_poModel->GetDesignJobType());
    EXPECT_EQ(Info::eSDCard, m_poModel->GetDtmDevice());

    // What the model stores it reads back.
    m_poModel->SetDesignJobType(2);
    // Both changes differ from what was just loaded (type 3 to 2, data job true to false), so the
    // values read back cannot come from the archive written above. The DTM flag, left at true,
    // shows that unchanged items are stored as well.
    m_poModel->SetImportDataJob(false);
    ASSERT_TRUE(poConfig->StoreCfgSetData());
    // A new config model, so that the values must come from the archive and not from memory.
    IMP::LxmlConfigModelC* poAgain = new IMP::LxmlConfigModelC();
    GUI::ModelHandlerC oAgain;
    oAgain.SetModel(poAgain);
    EXPECT_TRUE(poAgain->LoadCfgSetData());
    EXPECT_EQ(2, poAgain->GetShort(Config::MI_nDesignJobType));
    EXPECT_FALSE(poAgain->GetBool(Config::MI_bImportDataJob));
    EXPECT_TRUE(poAgain->GetBool(Config::MI_bImportDtm));

    // Version 0 reads nothing: the defaults stay.
    {
        // Stored under the same key, so it takes the place of the version 1 archive. Its single
        // value, eUSB, must not turn up in the model.
        ConfigSetArchiveC oArchive(Config::APPL_TYPE, Config::ARCHIVE_NUMBER, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(0);
        oArchive.WriteShort(Info::eUSB);
        ASSERT_TRUE(oArchive.Store());
    }
    IMP::LxmlConfigModelC* poFresh = new IMP::LxmlConfigModelC();
    GUI::ModelHandlerC oFresh;
    oFresh.SetModel(poFresh);
    EXPECT_TRUE(poFresh->LoadCfgSetData());
    EXPECT_EQ(static_cast<short>(Info::Instance()->GetDefaultDevice()), poFresh->GetShort(Config::MI_nFileDevice));
}

TEST_F(LxmlDialogTest, TheFileListHoldsTheDevicesLandXmlFilesInAnyLetterCase)
{
    WriteDataFile(Info::eLocalMemory, "road.xml");
    WriteDataFile(Info::eLocalMemory, "TERRAIN.XML");
    WriteDataFile(Info::eLocalMemory, "notes.txt");
    // A folder whose name would match the extension, to show that the list takes files only.
    std::filesystem::create_directories(DataFolder(Info::eLocalMemory) / "old.xml");
    WriteDataFile(Info::eSDCard, "card.xml");
    Open();
    // The expected order is not that of creation, as road.xml was written first; capitals sort
    // before small letters here.
    EXPECT_EQ((std::vector<std::string>{"TERRAIN.XML", "road.xml"}), Files())
        << "in the search's order; no folder, no other extension";
    EXPECT_EQ("TERRAIN.XML", Line(Dialog::CTRL_File)->GetShownText().ToUtf8()) << "the first selected";
    EXPECT_EQ("TERRAIN", DtmName());
    // The model's file name and path are read after StoreCtrls, which carries the page's choices
    // over to it.
    m_poDialog->StoreCtrls();
    EXPECT_TRUE(std::filesystem::exists(m_poModel->GetFilePath().ToUtf8())) << "the name found is the file opened";

    auto* poDevice = dynamic_cast<ABL::MemoryDeviceCtrlC*>(m_poDialog->GetCtrl(Dialog::CTRL_FileDevice));
    ASSERT_TRUE(poDevice->SetSelectedMemDevice(Info::eSDCard));
    // Selecting a device in the test does not count as the user's change; this call reports it,
    // and the page then refills the file list and the DTM name. The selection has to come first.
    m_poDialog->OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, Dialog::CTRL_FileDevice);
    EXPECT_EQ(std::vector<std::string>{"card.xml"}, Files());
    EXPECT_EQ("card", DtmName());

    ASSERT_TRUE(poDevice->SetSelectedMemDevice(Info::eUSB));
    m_poDialog->OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, Dialog::CTRL_FileDevice);
    EXPECT_TRUE(Files().empty()) << "a device without the folder";
    EXPECT_EQ("", DtmName());
    m_poDialog->StoreCtrls();
    // With no file chosen the path is empty too, not the bare folder.
    EXPECT_TRUE(m_poModel->GetFileName().IsEmpty());
    EXPECT_TRUE(m_poModel->GetFilePath().IsEmpty());
}

TEST_F(LxmlDialogTest, TheDtmJobNameIsTheFileNameCutToTheInputLessItsExtension)
{
    // The last four characters are dropped without a look at what they are. "sixteen_chars.xm" has
    // exactly 16, so nothing is cut and "sixteen_char" remains; "a.x" has fewer than four and
    // gives an empty name, as does ".xml" with exactly four.
    const struct
    {
        const char* pszFile;
        const char* pszName;
    } aCases[] = {
        {"road.xml", "road"},
        {"abcdefghijklmnopqrs.xml", "abcdefghijkl"}, // 23 characters: cut to 16, then four dropped
        {"sixteen_chars.xm", "sixteen_char"},
        {"a.x", ""},
        {".xml", ""},
    };
    for (const auto& oCase : aCases)
    {
        // Clears the previous case's file, so the list holds at most the one under test and the
        // first entry is the right one.
        std::filesystem::remove_all(DataFolder(Info::eLocalMemory));
        WriteDataFile(Info::eLocalMemory, oCase.pszFile);
        Open();
        if (std::string(oCase.pszFile).ends_with(".xml"))
        {
            EXPECT_EQ(oCase.pszName, DtmName()) << oCase.pszFile;
        }
        else
        {
            // Not listed: the name comes from the line as it stands.
            auto* poBox = Line(Dialog::CTRL_File)->GetComboBoxInputCtrl();
            // The list was empty until now, so the added item is its sole entry. Widening
            // character by character is enough for these ASCII names.
            poBox->AddItem(StringC(std::wstring(oCase.pszFile, oCase.pszFile + std::string(oCase.pszFile).size())), 0);
            m_poDialog->OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, Dialog::CTRL_File);
            EXPECT_EQ(oCase.pszName, DtmName()) << oCase.pszFile;
        }
    }
}

TEST_F(LxmlDialogTest, EachCheckBoxMakesItsLinesAvailable)
{
    // Set before Open, as the page takes its boxes from the model when it opens. Design shows up
    // checked; named jobs does not, although it is set here too.
    m_poModel->SetImportDesign(true);
    m_poModel->SetImportNamedJobs(true);
    Open();
    EXPECT_FALSE(Box(Dialog::CTRL_ImportNamedJobs)->IsChecked()) << "always unchecked at the start";
    EXPECT_FALSE(Available(Dialog::CTRL_DataJob));
    EXPECT_TRUE(Available(Dialog::CTRL_DesignJob));
    EXPECT_TRUE(Available(Dialog::CTRL_DesignJobType));
    EXPECT_FALSE(Available(Dialog::CTRL_DtmName));
    EXPECT_FALSE(Available(Dialog::CTRL_DtmDevice));
    const struct
    {
        long lBox;
        std::vector<long> vecLines;
    } aCases[] = {
        {Dialog::CTRL_ImportDataJob, {Dialog::CTRL_DataJob}},
        {Dialog::CTRL_ImportDesign, {Dialog::CTRL_DesignJob, Dialog::CTRL_DesignJobType}},
        {Dialog::CTRL_ImportDtm, {Dialog::CTRL_DtmName, Dialog::CTRL_DtmDevice}},
    };
    for (const auto& oCase : aCases)
    {
        // Two turns take each box through both states and back. The lines are compared with the
        // box and not with a fixed value, because design starts checked while the other two start
        // unchecked.
        for (int nTurn = 0; nTurn < 2; ++nTurn)
        {
            Toggle(oCase.lBox);
            for (const long lLine : oCase.vecLines)
            {
                EXPECT_EQ(Box(oCase.lBox)->IsChecked(), Available(lLine)) << oCase.lBox << " line " << lLine;
            }
        }
    }
}

TEST_F(LxmlDialogTest, TheJobTypeChoosesTheDesignJobLineInItsPlace)
{
    // One job of each sub kind, with distinct names, so the text shown tells which kind the line
    // lists.
    CreateJob(L"Main Road", ODM::DbJobC::JSK_Corvane_Road);
    CreateJob(L"Track 2", ODM::DbJobC::JSK_Corvane_Rail);
    CreateJob(L"Bore", ODM::DbJobC::JSK_Corvane_Tunnel);
    Open();
    const std::vector<long> vecOrder = {Dialog::CTRL_FileDevice,   Dialog::CTRL_File,        Dialog::CTRL_ImportDataJob,
                                        Dialog::CTRL_DataJob,      Dialog::CTRL_ImportNamedJobs,
                                        Dialog::CTRL_ImportDesign, Dialog::CTRL_DesignJobType, Dialog::CTRL_DesignJob,
                                        Dialog::CTRL_ImportDtm,    Dialog::CTRL_DtmName,     Dialog::CTRL_DtmDevice};
    EXPECT_EQ(vecOrder, LineIds());
    const struct
    {
        short nType;
        const char* pszLabel;
        // Starts with 2 because 1 is the default: every step is then a real change, and the last
        // returns to the type the page opened with.
        const char* pszJob;
    } aCases[] = {{2, "Rail job", "Track 2"}, {3, "Tunnel job", "Bore"}, {1, "Road job", "Main Road"}};
    for (const auto& oCase : aCases)
    {
        ASSERT_TRUE(Line(Dialog::CTRL_DesignJobType)->GetComboBoxInputCtrl()->SetSelectedId(oCase.nType));
        m_poDialog->OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, Dialog::CTRL_DesignJobType);
        // A design job line added at the end instead of in its old place would come after the DTM
        // device and fail here.
        EXPECT_EQ(vecOrder, LineIds()) << oCase.nType;
        EXPECT_EQ(oCase.pszLabel, Line(Dialog::CTRL_DesignJob)->GetLabel().ToUtf8());
        EXPECT_EQ(oCase.pszJob, Line(Dialog::CTRL_DesignJob)->GetShownText().ToUtf8());
        EXPECT_FALSE(Available(Dialog::CTRL_DesignJob)) << "the design box is not checked";
        m_poDialog->StoreCtrls();
        // The type reaches the model even though the design box is unchecked.
        EXPECT_EQ(oCase.nType, m_poModel->GetDesignJobType());
        ASSERT_NE(nullptr, m_poModel->GetDesignJobList());
        EXPECT_FALSE(m_poModel->GetDesignJobList()->GetItemCount() == 0);
    }
}

TEST_F(LxmlDialogTest, StoringHandsTheModelThePagesChoices)
{
    // The space and the capital extension must survive into the name and path the model gets,
    // since the path is checked against the disk below.
    WriteDataFile(Info::eSDCard, "Site Plan.XML");
    CreateJob(L"Survey", ODM::DbJobC::JSK_None);
    // Set before Open, so the page lists the SD card's files from the start without a device
    // change.
    m_poModel->SetFileDevice(Info::eSDCard);
    Open();
    // Three boxes are toggled once from unchecked; design is left alone and must arrive as false.
    Toggle(Dialog::CTRL_ImportDataJob);
    Toggle(Dialog::CTRL_ImportNamedJobs);
    Toggle(Dialog::CTRL_ImportDtm);
    // Replaces the name derived from the file. No file or device change may be reported after
    // this, as that would derive the name again.
    Line(Dialog::CTRL_DtmName)->GetStringInputCtrl()->SetString(StringC(L"Ground"));
    // Differs from the file device, so a mix-up of the two device lines would show.
    ASSERT_TRUE(dynamic_cast<ABL::MemoryDeviceCtrlC*>(m_poDialog->GetCtrl(Dialog::CTRL_DtmDevice))
                    ->SetSelectedMemDevice(Info::eUSB));
    m_poDialog->StoreCtrls();
    EXPECT_EQ(Info::eSDCard, m_poModel->GetFileDevice());
    EXPECT_EQ("Site Plan.XML", m_poModel->GetFileName().ToUtf8());
    EXPECT_TRUE(std::filesystem::exists(m_poModel->GetFilePath().ToUtf8())) << m_poModel->GetFilePath().ToUtf8();
    EXPECT_TRUE(m_poModel->IsImportDataJob());
    EXPECT_TRUE(m_poModel->IsImportNamedJobs());
    EXPECT_FALSE(m_poModel->IsImportDesign());
    EXPECT_TRUE(m_poModel->IsImportDtm());
    EXPECT_EQ(Info::eUSB, m_poModel->GetDtmDevice());
    EXPECT_EQ("Ground", m_poModel->GetDtmJobName().ToUtf8());
    ASSERT_NE(nullptr, m_poModel->GetDataJobList());
    EXPECT_FALSE(m_poModel->GetDataJobList()->GetItemCount() == 0);
    // Checked last, so it covers opening, toggling and storing.
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace
