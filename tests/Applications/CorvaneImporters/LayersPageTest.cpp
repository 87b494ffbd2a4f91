// The layers page: what its table shows of each layer, the keys that choose the layers to
// import, and F1 going on only with a layer chosen.
#include "CVI_ImporterModel.h"
#include "CVI_LayerListCtrl.h"
#include "CVI_LayersController.h"
#include "CVI_LayersTableDialog.h"
#include "CVI_StringlinesTabController.h"

#include "GUI/AppManagerC.h"
#include "GUI/ModelHandlerC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

namespace
{
using Ctrl = CVI::LayerListCtrlC;

CNV::AlignmentRef Line(const wchar_t* pszName) { return CNV::AlignmentRef(new CNV::AlignmentElmC(StringC(pszName))); }

class LayersPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture never deletes the model; it goes to the holder, and m_poModel is only a
        // plain pointer for the tests to reach it.
        m_poModel = new CVI::ImporterModelC();
        m_oHolder.SetModel(m_poModel);
        // Drops reports left by earlier tests, so that a check for no reports speaks for this test
        // alone.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The dialog was built on the model pointer, so it goes before the holder lets go of the
        // model.
        m_poDialog.reset();
        m_oHolder.SetModel(nullptr);
    }
    // The lines are named L0, L1 and so on, and each layer gets its own objects even where names
    // repeat. The layer is copied into the model, so later changes must be made through
    // LayerCollection.
    void AddLayer(const wchar_t* pszName, int nLines, bool bCrossSections = false)
    {
        CNV::LayerElmC oLayer{StringC(pszName)};
        for (int n = 0; n < nLines; ++n)
        {
            oLayer.AddAlignment(Line(StringC::Format(L"L%d", n).GetWStr()));
        }
        oLayer.SetCrossSectionLayer(bCrossSections);
        m_poModel->LayerCollection.push_back(oLayer);
    }
    // Call this after the layers are added, since the list is filled here. Cell and Check go
    // through m_poDialog and need it to have run first.
    CVI::LayersTableDialogC& Page()
    {
        m_poDialog = std::make_unique<CVI::LayersTableDialogC>(m_poModel);
        m_poDialog->OnDialogCreated();
        m_poDialog->RefreshList();
        return *m_poDialog;
    }
    std::string Cell(short nColumn, short nRow) const { return m_poDialog->GetListCtrl()->GetCellText(nColumn, nRow).ToUtf8(); }
    // Zero means the page may be left; any other value means no layer is chosen. The control
    // reported as wrong is not looked at.
    int Check() const
    {
        GUI::BaseCtrlC* pWrong = nullptr;
        return m_poDialog->CheckData(pWrong);
    }

    CVI::ImporterModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHolder;
    std::unique_ptr<CVI::LayersTableDialogC> m_poDialog;
};

TEST_F(LayersPageTest, TheTableShowsNamesAsTheJobTakesThemWhetherUsedAndTheLinesToImport)
{
    AddLayer(L"Pavement_surface_layer_A", 3);
    AddLayer(L"Kerb", 2);
    // One of Kerb's two lines is switched off, so its count must read 1: the column counts the
    // lines to import, not those in the layer.
    m_poModel->LayerCollection[1].SetAlignmentActive(m_poModel->LayerCollection[1].AlignmentCollection[0], false);
    m_poModel->LayerCollection[1].SetSelected(false);
    AddLayer(L"Sections", 1, true);
    Page();
    ASSERT_TRUE(m_poDialog->GetListCtrl()->HasLinesCount());
    ASSERT_EQ(3u, m_poDialog->GetListCtrl()->GetRowCount());
    // The 24 characters of the name are cut to the first 16.
    EXPECT_EQ("Pavement_surface", Cell(Ctrl::COL_Name, 0));
    EXPECT_EQ("Yes", Cell(Ctrl::COL_Select, 0));
    EXPECT_EQ("3", Cell(Ctrl::COL_LinesCount, 0));
    EXPECT_EQ("No", Cell(Ctrl::COL_Select, 1));
    EXPECT_EQ("1", Cell(Ctrl::COL_LinesCount, 1));
    // A cross-section layer's lines are not counted: its cell stays empty.
    EXPECT_EQ("", Cell(Ctrl::COL_LinesCount, 2));
}

TEST_F(LayersPageTest, ADesignOfCrossSectionLayersHasNoLinesColumn)
{
    // The cross-section layer comes first here and the column is gone, though Kerb has lines; in
    // the test above it comes last and the column stays.
    AddLayer(L"Sections", 1, true);
    AddLayer(L"Kerb", 2);
    Page();
    EXPECT_FALSE(m_poDialog->GetListCtrl()->HasLinesCount());
    EXPECT_TRUE(m_poDialog->GetListCtrl()->GetColTitle(Ctrl::COL_LinesCount).IsEmpty());
}

TEST_F(LayersPageTest, TheKeysChooseTheLayersAndTheCheckWantsOne)
{
    AddLayer(L"Base", 1);
    AddLayer(L"Top", 1);
    CVI::LayersTableDialogC& oPage = Page();
    // Shift+F5 clears every layer, F5 switches the one at the list's iterator, and Shift+F4
    // chooses them all.
    oPage.OnShiftF5Pressed();
    EXPECT_EQ("No", Cell(Ctrl::COL_Select, 0));
    EXPECT_EQ("No", Cell(Ctrl::COL_Select, 1));
    EXPECT_NE(0, Check());
    // Moves from the first row to the second, so the F5 below acts on Top and leaves Base alone.
    m_poDialog->GetListIterator()->Next();
    oPage.OnF5Pressed();
    EXPECT_EQ("Yes", Cell(Ctrl::COL_Select, 1));
    // The cell and the model are both checked, as the key must change the layer itself and not
    // just the text shown.
    EXPECT_TRUE(m_poModel->LayerCollection[1].IsSelected());
    EXPECT_EQ(0, Check());
    oPage.OnF5Pressed();
    EXPECT_EQ("No", Cell(Ctrl::COL_Select, 1));
    EXPECT_NE(0, Check());
    oPage.OnShiftF4Pressed();
    EXPECT_EQ("Yes", Cell(Ctrl::COL_Select, 0));
    EXPECT_EQ("Yes", Cell(Ctrl::COL_Select, 1));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(LayersPageTest, F1GoesOnOnlyWithALayerToImport)
{
    AddLayer(L"Base", 1);
    m_poModel->LayerCollection[0].SetSelected(false);
    GUI::ControllerC oImporter;
    auto* pPage = new CVI::LayersControllerC(&oImporter, m_poModel, true);
    ASSERT_TRUE(oImporter.AddController(1, pPage));
    // Setup comes before any key is sent, and the table dialog is fetched only after it.
    pPage->Setup();
    pPage->OnF1Pressed();
    EXPECT_FALSE(pPage->IsClosing());
    // F5 switches the only layer back on; the same F1 that was held back before now closes the
    // page.
    pPage->GetTableDialog()->OnF5Pressed();
    pPage->OnF1Pressed();
    EXPECT_TRUE(pPage->IsClosing());
    // Dispatches what is still queued while oImporter and the page exist, before the scope ends.
    GUI::AppManagerC::Instance().DispatchEvents();
}

TEST_F(LayersPageTest, F3OpensTheStringlinesOfTheLayerByItsFullNameAndAQuitThereEndsThePage)
{
    AddLayer(L"Pavement_surf_1", 2);
    // The layer's name and its import name differ on purpose: the title below must show the import
    // name in full, not the short one and not cut to 16 characters as in the table.
    m_poModel->LayerCollection[0].SetImportName(StringC(L"Pavement_surface_layer_A"));
    GUI::ControllerC oImporter;
    auto* pPage = new CVI::LayersControllerC(&oImporter, m_poModel, true);
    ASSERT_TRUE(oImporter.AddController(1, pPage));
    pPage->Setup();
    EXPECT_TRUE(pPage->HasFunctionKey(GUI::FKEY_F3));
    pPage->OnF3Pressed();
    const auto* pLines = dynamic_cast<CVI::StringlinesTabController*>(pPage->GetController(CVI::LayersControllerC::CID_Stringlines));
    ASSERT_NE(nullptr, pLines);
    EXPECT_EQ("Stringlines of Pavement_surface_layer_A", pLines->GetTitle().ToUtf8());
    // Reports the close by hand, as if the stringlines had been left with the quit key; that code
    // must carry on and close this page too.
    pPage->OnActiveControllerClosed(CVI::LayersControllerC::CID_Stringlines, GUI::EC_KEY_QUIT);
    EXPECT_TRUE(pPage->IsClosing());
    GUI::AppManagerC::Instance().DispatchEvents();
}

TEST_F(LayersPageTest, WithoutEditTheStringlinesAreNotOffered)
{
    AddLayer(L"Sections", 1, true);
    GUI::ControllerC oImporter;
    // The last argument is false here and true in the tests above.
    auto* pPage = new CVI::LayersControllerC(&oImporter, m_poModel, false);
    ASSERT_TRUE(oImporter.AddController(1, pPage));
    pPage->Setup();
    EXPECT_FALSE(pPage->HasFunctionKey(GUI::FKEY_F3));
    // The handler is called although the key is not offered, so it must itself decline to open the
    // stringlines.
    pPage->OnF3Pressed();
    EXPECT_EQ(nullptr, pPage->GetController(CVI::LayersControllerC::CID_Stringlines));
}
} // namespace
