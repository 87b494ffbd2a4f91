// The result pages of a triangulation: what the summary and details show, the stores they
// open and the page the user comes back to.
#include "TriangulatedModelFixture.h"

#include "GUI/DistanceUnit.h"
#include "GUI/TabbedDialogC.h"
#include "SUV_StoreDtmController.h"
#include "SUV_StoreDxfController.h"
#include "SUV_TriResTabbedController.h"

namespace
{
using SUV::TriResTabbedControllerC;

// Each test works through m_poResults, which OpenResults replaces on every call; a pointer taken
// from an earlier call must not be used after it.
class TriangulationResultsTest : public TriangulatedModelFixture
{
protected:
    // The distance unit is a process-wide setting. Without the reset a test that switches to feet
    // would change the texts the next test expects.
    void TearDown() override
    {
        GUI::SetDistanceUnit(GUI::DU_Metre);
        TriangulatedModelFixture::TearDown();
    }

    // Starts from no running application, registers the results under id 8, which the tests look
    // up again to see whether they are still open, and dispatches the pending events before any
    // page is read.
    TriResTabbedControllerC* OpenResults()
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        auto* poApplication = new GUI::ApplicationC();
        m_poResults = new TriResTabbedControllerC(m_poModel);
        EXPECT_TRUE(poApplication->AddController(8, m_poResults, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 16002);
        GUI::AppManagerC::Instance().DispatchEvents();
        return m_poResults;
    }

    // The shown texts of a page's lines by id.
    std::map<long, std::string> PageLines(short nPage)
    {
        auto* poPage = dynamic_cast<GUI::StandardDialogC*>(m_poResults->GetTabbedDialog()->GetPage(nPage));
        std::map<long, std::string> mapLines;
        // Lines without a positive id are left out, so that a comparison of whole maps is not
        // upset by spacers. Of two lines with one id the later would win.
        for (size_t n = 0; n < poPage->GetCtrlCount(); ++n)
        {
            if (poPage->GetCtrlAt(n)->GetId() > 0)
            {
                mapLines[poPage->GetCtrlAt(n)->GetId()] = poPage->GetCtrlAt(n)->GetShownText().ToUtf8();
            }
        }
        return mapLines;
    }

    short ShownPage() const { return m_poResults->GetTabbedDialog()->GetActivePageIndex(); }

    TriResTabbedControllerC* m_poResults = nullptr;
};

TEST_F(TriangulationResultsTest, ThePagesShowTheTriangulationInTheSurveyorsUnits)
{
    OpenResults();
    // A square of 10 m with its top 6 m high: four faces of sqrt(25 + 36) * 10 / 2 each.
    const std::map<long, std::string> mapSummary{{1, "Pile"}, {2, "100.000 m\u00b2"}, {3, "4"}, {4, "1"}, {5, "4"}};
    EXPECT_EQ(mapSummary, PageLines(0));
    // Each face is 39.051 m², so the four give the 156.205 m² of the surface, against 100 m² in
    // plan.
    const std::map<long, std::string> mapDetails{{1, "5"}, {2, "0.000"}, {3, "6.000"}, {4, "10.000"}, {5, "156.205 m\u00b2"}};
    EXPECT_EQ(mapDetails, PageLines(1));

    GUI::SetDistanceUnit(GUI::DU_InternationalFoot);
    // The pages are asked to rebuild their texts, as the new unit is set behind their back. 100 m²
    // / 0.3048² is 1076.391 and 6 m / 0.3048 is 19.685.
    m_poResults->GetTabbedDialog()->GetPage(0)->UpdateCtrls();
    m_poResults->GetTabbedDialog()->GetPage(1)->UpdateCtrls();
    EXPECT_EQ("1076.391 ft\u00b2", PageLines(0)[2]) << "square feet, named";
    EXPECT_EQ("19.685", PageLines(1)[3]);
}

TEST_F(TriangulationResultsTest, WithoutACurrentSurfaceTheSummaryKeepsWhatItShowed)
{
    OpenResults();
    const std::map<long, std::string> mapShown = PageLines(0);
    m_poModel->m_oSurfaceManager.DeleteAllSurfaces();
    ASSERT_EQ(nullptr, m_poModel->m_oSurfaceManager.GetCurrentSurface());
    m_poResults->GetTabbedDialog()->GetPage(0)->UpdateCtrls();
    m_poResults->GetTabbedDialog()->GetPage(1)->UpdateCtrls();
    EXPECT_EQ(mapShown, PageLines(0));
    EXPECT_EQ("5", PageLines(1)[1]) << "the details show the engine's triangulation";
}

TEST_F(TriangulationResultsTest, AStoreOpensOnceAndEveryReturnShowsTheSummary)
{
    struct CaseS
    {
        GUI::KeyC oKey;
        long lId;
        // The code the store is closed with; it decides whether the results stay open.
        long lExit;
        // True where closing the store takes the results down with it.
        bool bResultsClose;
    };
    const CaseS aCases[] = {{GUI::KeyC::Function(2), TriResTabbedControllerC::TRP_StoreToDtm, GUI::EC_KEY_CONT, false},
                            {GUI::KeyC::Function(3), TriResTabbedControllerC::TRP_StoreToDxf, GUI::EC_KEY_ESC, false},
                            {GUI::KeyC::Function(3), TriResTabbedControllerC::TRP_StoreToDxf, GUI::EC_KEY_QUIT, true}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lId * 10 + oCase.lExit);
        OpenResults();
        // The test leaves the summary first, as a return to page 0 would prove nothing if page 0
        // had been shown all along.
        ASSERT_TRUE(m_poResults->SelectPage(1));
        Press(oCase.oKey);
        GUI::ControllerC* poStore = m_poResults->GetController(oCase.lId);
        ASSERT_NE(nullptr, poStore);
        EXPECT_EQ(oCase.lId, m_poResults->GetActiveControllerId());
        // The same key again while the store is open: the pointer must be the one from before, so
        // a second store in its place is noticed.
        Press(oCase.oKey);
        EXPECT_EQ(poStore, m_poResults->GetController(oCase.lId)) << "the open store is shown, not another";
        poStore->Close(oCase.lExit);
        GUI::AppManagerC::Instance().DispatchEvents();
        if (oCase.bResultsClose)
        {
            // Either the application has ended or it no longer has controller 8. The results may
            // be gone by now, hence the continue before m_poResults is used again.
            EXPECT_TRUE(GUI::AppManagerC::Instance().GetActiveApplication() == nullptr ||
                        GUI::AppManagerC::Instance().GetActiveApplication()->GetController(8) == nullptr);
            continue;
        }
        EXPECT_EQ(nullptr, m_poResults->GetController(oCase.lId));
        EXPECT_EQ(0, ShownPage());
        Press(oCase.oKey);
        EXPECT_NE(nullptr, m_poResults->GetController(oCase.lId)) << "a fresh store for the next key";
    }
}

TEST_F(TriangulationResultsTest, PageControllersAnswerOnlyForThePageFlag)
{
    // The flag is compared as a whole and not as a bit: 3 and 6 contain the bit of 2 and are still
    // refused.
    for (const unsigned long ulFlag : {0ul, 1ul, 2ul, 3ul, 6ul})
    {
        EXPECT_EQ(ulFlag == 2, SUV::IsPageControllerFlag(ulFlag)) << ulFlag;
    }
    OpenResults();
    // Function keys count from 0, so Function(0) is F1 and the Function(2) of the stores is F3.
    Press(GUI::KeyC::Function(0));
    EXPECT_TRUE(GUI::AppManagerC::Instance().GetActiveApplication() == nullptr ||
                GUI::AppManagerC::Instance().GetActiveApplication()->GetController(8) == nullptr)
        << "F1 leaves the results";
}
} // namespace
