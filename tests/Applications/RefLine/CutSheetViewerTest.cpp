// The cut-sheet viewer: its title by the current point's design type, the keys of its list,
// the map with every staked point grey and the current one with its normal, and the map's
// F4/F5 stepping through the list without passing its ends.
#include "CutSheetFixture.h"
#include "REF_DbStakeoutResultAccessor.h"
#include "SAO_CutSheetListController.h"
#include "SAO_CutSheetTabbedController.h"
#include "SAO_LineMapController.h"
#include "SAO_SaoModel.h"
#include "SAO_StakedPointsListIterator.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/MapSymbols.h"
#include "GUI/MultiTextValueCtrlC.h"

#include <memory>

namespace
{
using CutSheetTest::CutSheetFixture;
using CutSheetTest::StakedS;
using SAO::SaoLineMapControllerC;

// Tests store stake-out points in the measurement job, open the viewer on the fixture's line model
// and then drive its controllers without a screen. Title, map and key handlers all work on the
// list iterator held by the cut-sheet model, so moving that iterator changes the current point for
// each of them. The title and map are brought up to date by explicit calls, while the map's own
// key handlers redraw by themselves. Points have to be stored before Open, and the viewer has to
// be gone before the fixture releases the model.
class CutSheetViewerTest : public CutSheetFixture
{
protected:
    // The viewer was built on m_poModel, so it is destroyed first; the base class then releases
    // the model and closes the jobs.
    void TearDown() override
    {
        m_poViewer.reset();
        CutSheetFixture::TearDown();
    }
    // A stake-out point at that chainage, its position 1 m right of the line y = 0, its
    // base point on the line when bBase.
    void AddStaked(const ODM::DbObjectC& oApplication, const wchar_t* pszName, double dChainage, bool bBase = true,
                   const wchar_t* pszType = L"", const wchar_t* pszVerticalType = L"")
    {
        // The heights agree with the stored difference: design 99.8 minus measured 99.9 is -0.1.
        const ODM::DbObjectC oPoint =
            AddPoint(oApplication, SAO::APPL_STAKEOUT, StakedS(pszName, dChainage, 1.0, -0.1, 99.9, 99.8));
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        REF::ACS::DbStakeoutResultAccessorC oResult(&m_oMeas);
        oResult.Attach(oPoint);
        // The line runs east, so the east coordinate equals the chainage, and 1 m to the right of
        // it is north -1.
        oResult.SetEast(dChainage, false);
        oResult.SetNorth(-1.0, false);
        // The base point is where the map's normal meets the line. Leaving it out gives a point
        // that can be drawn only as a symbol.
        if (bBase)
        {
            oResult.SetBasePtEast(dChainage);
            oResult.SetBasePtNorth(0.0);
        }
        // Both type fields are written even when empty, so the title has to look at the text and
        // not just at whether the field exists.
        oResult.SetField("_SAO_DPtTypStr", ODM::DbVariantC(ODM::VT_WText, pszType, -1));
        oResult.SetField("_SAO_DPtVTypStr", ODM::DbVariantC(ODM::VT_WText, pszVerticalType, -1));
        oTransaction.Commit();
    }
    // Call this after the points are stored: the tests read the list and the grey points without
    // loading anything again.
    void Open()
    {
        m_poModel->SetApplMode(1);
        m_poViewer = std::make_unique<SAO::SaoCutSheetTabbedControllerC>(m_poModel);
    }
    // The reference is to the shared iterator itself. Calling Next on it moves the viewer's
    // current point, but the title follows only after UpdateTitle.
    SAO::SaoStakedPointsListIteratorC& List() const { return *m_poModel->GetSaoModel()->m_poStakedPointsListIter; }
    // The id must belong to a graphics layer, because the result of the cast is used without a
    // check.
    ABL::GraphicsLayerC& Layer(long lId) const
    {
        return *dynamic_cast<ABL::GraphicsLayerC*>(m_poViewer->GetMapController()->GetMapDialog()->GetLayer(lId));
    }
    std::string Values() const
    {
        const auto* poValues = dynamic_cast<const GUI::MultiTextValueCtrlC*>(
            m_poViewer->GetMapController()->GetMapDialog()->GetCtrl(1));
        return GUI::MultiTextValueCtrlC::GetValueText(*poValues->GetItem(SaoLineMapControllerC::TSE_Chainage)).ToUtf8();
    }
    // False stands for a key that is not defined as well as for one that is disabled. The tests
    // call SetKeys first, so that the state matches the list.
    bool KeyEnabled(unsigned short unIndex) const
    {
        GUI::FKeyDef oKey;
        return m_poViewer->GetListController()->GetFunctionKey(unIndex, oKey) && oKey.bEnabled;
    }

    std::unique_ptr<SAO::SaoCutSheetTabbedControllerC> m_poViewer;
};

TEST_F(CutSheetViewerTest, AnEmptyListOffersNeitherResultNorExportAndDrawsNoPoint)
{
    // The line has been used by a stake-out that stored nothing, so there is an application object
    // but no row.
    AddApplication(SAO::APPL_STAKEOUT);
    Open();
    m_poViewer->GetListController()->SetKeys();
    EXPECT_FALSE(KeyEnabled(GUI::FKEY_F3));
    EXPECT_FALSE(KeyEnabled(GUI::FKEY_F4));
    m_poViewer->UpdateTitle();
    EXPECT_EQ(StringC(10010, 186), m_poViewer->GetTitle());
    // Without a current point the update must leave both layers empty and raise no assertion.
    m_poViewer->UpdateMap();
    EXPECT_EQ(0u, Layer(SaoLineMapControllerC::LID_POINT).GetDrawingCount());
    EXPECT_EQ(0u, Layer(SaoLineMapControllerC::LID_BACK_POINTS).GetDrawingCount());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The points are stored as 120, 80, 100 but listed by chainage, so the rows are 0 for P80, 1 for
// P100 and 2 for P120.
TEST_F(CutSheetViewerTest, EveryPointGreyTheCurrentOneWithItsNormalAndTheMapKeysStopAtTheEnds)
{
    const ODM::DbObjectC oApplication = AddApplication(SAO::APPL_STAKEOUT);
    AddStaked(oApplication, L"P120", 120.0);
    AddStaked(oApplication, L"P80", 80.0, false);
    AddStaked(oApplication, L"P100", 100.0);
    Open();
    m_poViewer->GetListController()->SetKeys();
    EXPECT_TRUE(KeyEnabled(GUI::FKEY_F3));
    EXPECT_TRUE(KeyEnabled(GUI::FKEY_F4));
    ASSERT_EQ(3u, Layer(SaoLineMapControllerC::LID_BACK_POINTS).GetDrawingCount());
    // A set is used because the drawing order of the grey points does not matter. Together with
    // the count of three it proves that no point is drawn twice.
    std::set<std::string> setNamed;
    for (size_t n = 0; n < 3; ++n)
    {
        EXPECT_EQ(GUI::MB_MeasuredGrey, Layer(SaoLineMapControllerC::LID_BACK_POINTS).GetDrawing(n).unBitmap);
        setNamed.insert(Layer(SaoLineMapControllerC::LID_BACK_POINTS).GetDrawing(n).strLabel);
    }
    EXPECT_EQ((std::set<std::string>{"P120", "P80", "P100"}), setNamed) << "each grey square carries its point's id";
    EXPECT_EQ(0, List().GetSelectedId()) << "the back points leave the list where it stood";
    m_poViewer->UpdateMap();
    EXPECT_EQ(1u, Layer(SaoLineMapControllerC::LID_POINT).GetDrawingCount()) << "80 has no base point: no normal";
    EXPECT_EQ(GUI::MB_DesignPeg, Layer(SaoLineMapControllerC::LID_POINT).GetDrawing(0).unBitmap);
    SaoLineMapControllerC& oMap = *m_poViewer->GetMapController();
    // F4 goes back and F5 goes forward. On row 0 there is nothing to go back to, so the selection
    // has to stay.
    oMap.OnF4Pressed();
    EXPECT_EQ(0, List().GetSelectedId()) << "no row before the first";
    oMap.OnF5Pressed();
    EXPECT_EQ(1, List().GetSelectedId());
    EXPECT_EQ(2u, Layer(SaoLineMapControllerC::LID_POINT).GetDrawingCount()) << "100 with its normal";
    EXPECT_NE(std::string::npos, Values().find("100")) << Values();
    // The first press goes from row 1 to row 2, and the second finds no further row and changes
    // nothing.
    oMap.OnF5Pressed();
    oMap.OnF5Pressed();
    EXPECT_EQ(2, List().GetSelectedId()) << "no row after the last";
    EXPECT_NE(std::string::npos, Values().find("120")) << Values();
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// P1 has both types and P2 only the vertical one. The vertical type is added behind the horizontal
// one and is dropped when that is empty, so P2 shows the bare title.
TEST_F(CutSheetViewerTest, TheTitleNamesTheDesignPointsTypesOnlyWithTheHorizontalOne)
{
    const ODM::DbObjectC oApplication = AddApplication(SAO::APPL_STAKEOUT);
    AddStaked(oApplication, L"P1", 10.0, true, L"Element joint", L"Vertical point");
    AddStaked(oApplication, L"P2", 20.0, true, L"", L"Vertical point");
    Open();
    m_poViewer->UpdateTitle();
    EXPECT_EQ(StringC(10010, 186) + StringC(L": Element joint, Vertical point"), m_poViewer->GetTitle());
    ASSERT_EQ(2, List().GetItemCount());
    ASSERT_TRUE(List().Next());
    // This confirms which point is current, so the title checked next is known to be the one for
    // P2.
    EXPECT_EQ(StringC(L"P2"), List().GetRowData()->m_strPointName);
    m_poViewer->UpdateTitle();
    EXPECT_EQ(StringC(10010, 186), m_poViewer->GetTitle());
}

// The comparison is between the texts shown. P1 has text 165 for both types and names it once; P2
// has 165 and 158 and names both, which shows that the vertical type is dropped only when it is
// equal.
TEST_F(CutSheetViewerTest, AVerticalTypeThatReadsAsTheHorizontalOneIsNamedOnce)
{
    const ODM::DbObjectC oApplication = AddApplication(SAO::APPL_STAKEOUT);
    // A straight on a straight grade: both types stored as the stake-out stores them.
    AddStaked(oApplication, L"P1", 10.0, true, StringC(10010, 165).GetWStr(), StringC(10010, 165).GetWStr());
    AddStaked(oApplication, L"P2", 20.0, true, StringC(10010, 165).GetWStr(), StringC(10010, 158).GetWStr());
    Open();
    m_poViewer->UpdateTitle();
    EXPECT_EQ(StringC(10010, 186) + StringC(L": ") + StringC(10010, 165), m_poViewer->GetTitle());
    ASSERT_TRUE(List().Next());
    m_poViewer->UpdateTitle();
    EXPECT_EQ(StringC(10010, 186) + StringC(L": ") + StringC(10010, 165) + StringC(L", ") + StringC(10010, 158),
              m_poViewer->GetTitle());
}
} // namespace
