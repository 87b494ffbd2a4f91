// The chooser's F5: an import on a model of its own into the job of the list, after which
// the list is read again, stands on the stored line, and the choices of the import are
// the main model's for the next one.
#include "ReferenceChooserSupport.h"

#include "GTK_ImportReferenceController.h"
#include "GTK_ImportReferenceDialog.h"
#include "GTK_ReferenceSelectionController.h"
#include "GTK_ReferencesController.h"

#include "GUI/MessageDialogC.h"

#include <optional>

namespace
{
using Info = ABL::AppSystemInfoC;

class ChooserImportTest : public GtkTest::ReferenceChooserFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the lines below use its connection and its job.
        ReferenceChooserFixture::SetUp();
        // The import needs a source other than the list's own job, so a second job is created on
        // the same connection.
        ODM::JobInfoC oSource(L"Source", ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(oSource);
        ODM::DbDatabaseC oJob(&m_oConnection);
        oJob.OpenJob(StringC(L"Source"));
        // Both lines have the same geometry, so only the name tells which one was imported.
        for (const wchar_t* pszName : {L"Kerb", L"Wall"})
        {
            ODM::DbFeatureC oFeature;
            oFeature.SetName(StringC(pszName));
            oFeature.SetLineType(1);
            oFeature.SetGeometry(ODM::DbFeatureC::GK_Line, {{0.0, 0.0}, {0.0, 30.0}});
            oJob.InsertFeature(oFeature);
        }
        Info::Instance()->SetJob(Info::JM_MeasJob, &m_oJob, m_oJob.GetJobInfo(), ODM::DEV_LocalMemory);
        // Every message box is answered at once and its number kept, so the test runs without a
        // user and can check afterwards which boxes appeared.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecNumbers.push_back(oBox.GetMessageNumber());
            // No to another import.
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(0));
        });
    }
    void TearDown() override
    {
        // The job is withdrawn before the base fixture is torn down, since the application info is
        // a shared instance that was given a pointer to the fixture's job.
        Info::Instance()->ClearJob(Info::JM_MeasJob);
        ReferenceChooserFixture::TearDown();
    }
    GTK::GtkReferencesControllerC* Page() const
    {
        return Chooser()->GetReferencesController();
    }

    std::vector<long> m_vecNumbers;
};

TEST_F(ChooserImportTest, F5ImportsIntoTheListsJobAndTheListStandsOnTheStoredLine)
{
    // The list's job starts with this one line, which makes the count of 2 after the import
    // meaningful.
    StoreLine(L"Axis");
    // Preset on the main model before the start, so the import dialog can be checked for opening
    // with this job and line already filled in.
    m_poModel->m_eDevice = ODM::DEV_LocalMemory;
    m_poModel->m_strJobName = L"Source";
    m_poModel->m_strLineName = L"Wall";
    Start();
    Press("ENTER");
    ASSERT_NE(nullptr, Chooser());
    Press("F5");
    const auto* poImport =
        dynamic_cast<const GTK::GtkImportReferenceControllerC*>(Page()->GetController(GTK::GtkReferencesControllerC::CTL_Import));
    // The cast gives null both when no import is open and when the controller is of another type;
    // either one stops the test before the pointer is used.
    ASSERT_NE(nullptr, poImport);
    const GTK::GtkModelC* poImportModel = poImport->GetGtkModel();
    ASSERT_NE(m_poModel, poImportModel) << "a model of its own";
    EXPECT_EQ(GTK::DES_Import, poImportModel->m_eDesignState);
    EXPECT_FALSE(poImportModel->m_bExcludeAreas);
    EXPECT_EQ("Source", poImport->GetImportDialog()->GetJobLine()->GetShownText().ToUtf8());
    EXPECT_EQ("Wall", poImport->GetImportDialog()->GetReferenceLine()->GetShownText().ToUtf8());
    // F1 carries out the import. The message that follows is answered with no, which closes the
    // import, so poImport and poImportModel must not be used after this line.
    Press("F1");
    // Comparing the whole list also proves that no second box appeared.
    EXPECT_EQ(std::vector<long>{8095}, m_vecNumbers);
    EXPECT_EQ(nullptr, Page()->GetController(GTK::GtkReferencesControllerC::CTL_Import));
    EXPECT_EQ("Wall", Current()) << "the list was read again and stands on the stored line";
    // Axis was there before and Wall was added; Kerb stays behind in the source job.
    EXPECT_EQ(2u, List()->GetItemCount());
    EXPECT_EQ("Wall", m_poModel->m_strLineName.ToUtf8());
    EXPECT_EQ("Source", m_poModel->m_strJobName.ToUtf8());
    // Together with the two names above, this shows that the choices went from the import's own
    // model back to the main one.
    EXPECT_EQ(GTK::DSC_Job, m_poModel->m_nSavedImportDataSource);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
