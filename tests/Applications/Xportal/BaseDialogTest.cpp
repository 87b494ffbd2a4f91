// The exports' common page on its own: the job's file name, the device by the folder kind,
// the devices there are, and what a store leaves in the model and its settings.
#include "PlaintabFixture.h"

#include "ABL/JobComboBoxC.h"
#include "EXP_BaseConfigModel.h"
#include "EXP_BaseDialog.h"
#include "EXP_BaseModel.h"

#include "Common/TextDatabaseC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"

namespace
{
namespace fs = std::filesystem;

// Drives the common export page without a running application, over a small model that supplies an
// extension and an application type. UpdateCtrls carries the job and settings to the lines, a
// selection or typed text changes the lines, and StoreCtrls carries them back to the model, from
// which the output path is built. The tests follow that circle and check both ends. The devices
// and the job file are changed before the page is made, since its lines take their choices from
// them.
class TextModelC : public EXP::BaseModelC
{
public:
    TextModelC() { SetConfigModel(new EXP::BaseConfigModelC()); }
    StringC GetOutputFileExtension() const override { return L"txt"; }
    long GetApplicationType() const override { return 14052; }
};

// Every line of the page, in the order of their ids.
class FullDialogC : public EXP::BaseDialogC
{
public:
    // Walks the ids from the job line to the job type line, which therefore have to follow one
    // another without a gap.
    explicit FullDialogC(TextModelC* poModel) : EXP::BaseDialogC(poModel)
    {
        for (long lId = CTRL_Job; lId <= CTRL_JobType; ++lId)
        {
            AddCtrl(CreateCtrl(lId));
        }
    }
    using EXP::BaseDialogC::CreateCtrl;
    using EXP::BaseDialogC::GetLine;
};

class BaseDialogTest : public PlaintabFixture
{
protected:
    void SetUp() override
    {
        PlaintabFixture::SetUp();
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        m_poDb->Close();
        m_poModel = new TextModelC();
        ASSERT_TRUE(m_oHolder.SetModel(m_poModel));
    }

    // Gives the item ids in the order of the list, so both the choice and its order can be
    // compared. The line must have a combo box, since the pointer is used unchecked.
    static std::vector<short> Ids(const GUI::ComboLineCtrlC& oLine)
    {
        std::vector<short> vecIds;
        const GUI::ComboBoxDynCtrlC* poBox = oLine.GetComboBoxInputCtrl();
        for (size_t n = 0; n < poBox->GetItemCount(); ++n)
        {
            vecIds.push_back(poBox->GetItemId(n));
        }
        return vecIds;
    }

    GUI::ModelHandlerC m_oHolder;
    TextModelC* m_poModel = nullptr;
};

TEST_F(BaseDialogTest, TheJobsNameWithTheExtensionAndTheFolderOfTheDevice)
{
    FullDialogC oPage(m_poModel);
    // Fills the lines from the job; the extension comes from the model without a dot, and the page
    // adds it.
    oPage.UpdateCtrls();
    EXPECT_EQ("Survey.txt", oPage.GetLine(FullDialogC::CTRL_FileName)->GetStringInputCtrl()->GetString().ToUtf8());
    // Chosen on the box itself; the settings are compared after the store that follows.
    oPage.GetLine(FullDialogC::CTRL_Device)->GetComboBoxInputCtrl()->SetSelectedId(ABL::AppSystemInfoC::eSDCard);
    oPage.StoreCtrls();
    ASSERT_NE(nullptr, m_poModel->GetJobDataBaseInfo());
    EXPECT_EQ("Survey", m_poModel->GetJobDataBaseInfo()->GetJobName().ToUtf8());
    // The job exported is the one proposed next time.
    EXPECT_TRUE(Info()->IsCurrentJob(ABL::AppSystemInfoC::eLocalMemory, L"Survey"));
    EXPECT_EQ(ABL::AppSystemInfoC::eSDCard, m_poModel->GetConfigModel()->GetOutputDevice());
    // With the folder kind a new model has, the path is the device's folder, then Data, then the
    // file name.
    EXPECT_EQ((m_oRoot / "SDCard" / "Data" / "Survey.txt").string(), m_poModel->GetOutputPathPlusFileName().ToUtf8());
    // The job's own folder: its device, which cannot be changed then.
    GUI::ComboLineCtrlC* poDevice = oPage.GetLine(FullDialogC::CTRL_Device);
    EXPECT_TRUE(oPage.GetLine(FullDialogC::CTRL_ExportDir)->OnSelect(EXP::BaseConfigModelC::ED_SameAsJob));
    // The box falls back from the SD card to the job's local memory as soon as the folder kind is
    // chosen, before any store.
    EXPECT_EQ(ABL::AppSystemInfoC::eLocalMemory, poDevice->GetComboBoxInputCtrl()->GetSelectedId());
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, poDevice->GetCtrlState());
    oPage.StoreCtrls();
    // Beside the job there is no Data folder in the path.
    EXPECT_EQ((m_oRoot / "LocalMemory" / "Survey.txt").string(), m_poModel->GetOutputPathPlusFileName().ToUtf8());
    EXPECT_EQ(EXP::BaseConfigModelC::ED_SameAsJob, m_poModel->GetConfigModel()->GetExportDir());
    EXPECT_TRUE(oPage.GetLine(FullDialogC::CTRL_ExportDir)->OnSelect(EXP::BaseConfigModelC::ED_DeviceData));
    // Going back to the device's data folder makes the device line editable again.
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, poDevice->GetCtrlState());
    // A name typed: the extension added as the case of the name has it.
    GUI::ComboLineCtrlC* poFile = oPage.GetLine(FullDialogC::CTRL_FileName);
    // The trailing dot is taken as the start of the extension and is not doubled.
    EXPECT_TRUE(poFile->OnTextEntered(L"site."));
    EXPECT_EQ("site.txt", poFile->GetStringInputCtrl()->GetString().ToUtf8());
    // The comparison minds upper and lower case, so TXT does not count as the extension and txt is
    // added after it.
    EXPECT_TRUE(poFile->OnTextEntered(L"site.TXT"));
    EXPECT_EQ("site.TXT.txt", poFile->GetStringInputCtrl()->GetString().ToUtf8());
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}

TEST_F(BaseDialogTest, OnlyTheDevicesThereAreOfferedAndAnEmptyJobListStoresNoJob)
{
    // Has to come before the page is made: the device list is compared below without an update in
    // between.
    Info()->SetAvailableDevices({ABL::AppSystemInfoC::eLocalMemory, ABL::AppSystemInfoC::eUSB});
    // Removes the job's file, which leaves the job list empty.
    fs::remove(m_oRoot / "LocalMemory" / "Survey.tdb");
    FullDialogC oPage(m_poModel);
    EXPECT_EQ((std::vector<short>{1, 16}), Ids(*oPage.GetLine(FullDialogC::CTRL_Device)));
    EXPECT_EQ((std::vector<short>{0, 1, 2, 3, 7}), Ids(*oPage.GetLine(FullDialogC::CTRL_JobType)));
    // A leftover name, so that the empty line below shows the update clearing it and not merely
    // never filling it.
    oPage.GetLine(FullDialogC::CTRL_FileName)->GetStringInputCtrl()->SetString(L"old.txt");
    oPage.UpdateCtrls();
    EXPECT_EQ("", oPage.GetLine(FullDialogC::CTRL_FileName)->GetStringInputCtrl()->GetString().ToUtf8());
    oPage.StoreCtrls();
    // With no job to choose, the store leaves the model without one instead of failing.
    EXPECT_EQ(nullptr, m_poModel->GetJobDataBaseInfo());
    // A line the page does not know is none.
    EXPECT_EQ(nullptr, oPage.CreateCtrl(8));
    EXPECT_EQ(1UL, UTL::GetAssertionCount());
    UTL::ClearAssertionReports();
}
} // namespace
