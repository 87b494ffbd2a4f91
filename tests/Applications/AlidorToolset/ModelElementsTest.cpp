// The editor model's operations on the element being edited: the end point asked about in
// the coordinate order, the copy made like the element again when its edit is abandoned,
// the direction and radius of the element before, and a job point brought into the grid.
#include "BypassDesign.h"
#include "EditorFilesFixture.h"

#include "CVT/ConverterC.h"
#include "CVE_SegmentListIterator.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Parabola2C.h"
#include "GMP/TransitionCurveC.h"
#include "GUI/ConfigC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbTransactionC.h"

#include <memory>
#include <numbers>

namespace AlidorTest
{
namespace
{
using CVE::CVEditorModelC;

// Every test here starts from the bypass design built into the model, in the horizontal state,
// with a row list laid over its plan. A test selects a row, hands the model an edited copy through
// EditElement, calls one model operation and compares the outcome with the untouched element from
// Element. The fixture owns the row list and the model holds a bare pointer to it, so the two must
// be connected and parted in order.
class ModelElementsTest : public EditorFilesTest
{
protected:
    void SetUp() override
    {
        // The base runs first: the next line already dereferences m_poModel, which this class does
        // not set itself.
        EditorFilesTest::SetUp();
        BuildBypass(*m_poModel, *CVE::XMLManagerC::Instance());
        m_poModel->m_eDesignState = CVE::DES_Horizontal;
        m_poList = std::make_unique<CVE::SegmentListIteratorC>(m_poModel->m_pCenterLine.get(), m_poModel);
        // The model borrows the list; m_poList stays the owner, and TearDown takes the pointer
        // back.
        m_poModel->m_poSegmentListIter = m_poList.get();
    }
    void TearDown() override
    {
        // The order and the failure code sit behind a singleton and a static function, so a value
        // left by one test would reach the next.
        GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_EastingFirst);
        CVT::ConverterC::SetFailureCode(0);
        // Cleared before the list is destroyed, so that the model holds no dangling pointer while
        // the base tears down.
        m_poModel->m_poSegmentListIter = nullptr;
        m_poList.reset();
        EditorFilesTest::TearDown();
    }
    // The copy of the element of that row, edited.
    void EditElement(unsigned short nRow, GMP::SegmentC* poCopy)
    {
        // A failed ASSERT leaves this helper alone; the calling test goes on. The copy passes into
        // the model's ownership on the next line, so callers hand over a new or released pointer.
        ASSERT_TRUE(m_poList->SetSelectedId(nRow));
        m_poModel->m_pSegmentCopy.reset(poCopy);
    }
    const GMP::SegmentC* Element(unsigned short nRow) const
    {
        // Rows count from 1 and segments from 0: row 3 is segment 2. Row 0 has no element, and the
        // unsigned subtraction would wrap to a huge index.
        return m_poModel->m_pCenterLine->GetSegment(nRow - 1u);
    }
    std::unique_ptr<CVE::SegmentListIteratorC> m_poList;
};

TEST_F(ModelElementsTest, TheEndPointIsAskedInTheCoordinateOrder)
{
    // Easting 10 and northing 20 differ, so swapped coordinates show in the text.
    EditElement(1, new GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(10.0, 20.0)));
    const struct
    {
        GUI::ConfigC::CoordinateOrderE eOrder;
        GUI::KeyC oAnswer;
        bool bConfirmed;
        const char* pszText;
    } aCases[] = {
        {GUI::ConfigC::CO_EastingFirst, GUI::KeyC::Function(5), true, "The element ends at E 10.000, N 20.000. Is that right?"},
        {GUI::ConfigC::CO_NorthingFirst, GUI::KeyC::Function(0), false, "The element ends at N 20.000, E 10.000. Is that right?"},
    };
    for (const auto& oCase : aCases)
    {
        GUI::ConfigC::Instance()->SetCoordinateOrder(oCase.eOrder);
        // Function(5) confirms and Function(0) declines; the answer is set before the call that
        // asks.
        m_vecAnswers = {oCase.oAnswer};
        m_vecMessages.clear();
        EXPECT_EQ(oCase.bConfirmed, m_poModel->ConfirmElementEndPoint());
        // The message number is the same in both orders; the order shows in the text alone.
        EXPECT_EQ(std::vector<long>{6141}, m_vecMessages);
        EXPECT_EQ(oCase.pszText, m_vecTexts.back());
    }
    // A vertical element: its height only.
    m_poModel->m_eDesignState = CVE::DES_Vertical;
    // The same line is now read as a profile element: its Y of 20 is the height, and its X is not
    // mentioned.
    m_vecMessages.clear();
    EXPECT_TRUE(m_poModel->ConfirmElementEndPoint());
    EXPECT_EQ(std::vector<long>{6144}, m_vecMessages);
    EXPECT_EQ("The element ends at the height 20.000. Is that right?", m_vecTexts.back());
    // Switched off: nothing asked.
    m_poConfig->m_bConfirmEndPoint = false;
    m_vecMessages.clear();
    EXPECT_TRUE(m_poModel->ConfirmElementEndPoint());
    EXPECT_TRUE(m_vecMessages.empty());
}

// An abandoned edit: the copy becomes the element it was made from again, by its kind.
TEST_F(ModelElementsTest, TheCopyIsMadeLikeTheElementAgainByItsKind)
{
    const GMP::Point3DC oStart = Element(1)->GetStartPoint();
    // The copy ends 5 m east and 5 m north of the element's start, so the end checked below can
    // come only from the element itself.
    EditElement(1, new GMP::LineC(oStart, GMP::Point3DC(oStart.GetX() + 5.0, oStart.GetY() + 5.0)));
    // 0 means the copy was made again; the refusals further down return 1.
    EXPECT_EQ(0, m_poModel->ConnectSegmentCopyToPrevious());
    EXPECT_NEAR(0.0, m_poModel->m_pSegmentCopy->GetEndPoint().GetDistance2D(Element(1)->GetEndPoint()), 1e-9);

    for (unsigned short nRow : {2, 3, 4})
    {
        // The clone has the element's own kind, which is what the model goes by when it makes the
        // copy again.
        std::unique_ptr<GMP::SegmentC> poCopy(static_cast<GMP::SegmentC*>(Element(nRow)->CloneGeometry()));
        const GMP::Point3DC oEnd = Element(nRow)->GetEndPoint();
        if (auto* poArc = dynamic_cast<GMP::CircularArcC*>(poCopy.get()))
        {
            // Row 3 is an arc of radius 300; the copy gets radius 200 over a length of 50, so
            // leaving it unchanged would miss the end point.
            ASSERT_EQ(0, poArc->Create(poArc->GetStartPoint(), poArc->GetStartDirection(), 200.0, 50.0, true));
        }
        else
        {
            // Emptied, the copy keeps its kind but has no geometry from which the end could be
            // found.
            poCopy->SetEmpty();
        }
        EditElement(nRow, poCopy.release());
        EXPECT_EQ(0, m_poModel->ConnectSegmentCopyToPrevious()) << nRow;
        EXPECT_NEAR(0.0, m_poModel->m_pSegmentCopy->GetEndPoint().GetDistance2D(oEnd), 1e-3) << nRow;
        EXPECT_EQ(Element(nRow)->GetGeometryType(), m_poModel->m_pSegmentCopy->GetGeometryType());
    }
    // Nothing reported so far, so the two reports counted below belong to the two refusals.
    EXPECT_EQ(0u, UTL::GetAssertionCount());

    // A copy of another kind than the element, and a parabola outside the profile: refused.
    EditElement(3, new GMP::LineC(oStart, GMP::Point3DC(1.0, 1.0)));
    // Row 3 is an arc and the copy a line, so there is nothing to make again by kind.
    EXPECT_EQ(1, m_poModel->ConnectSegmentCopyToPrevious());
    EditElement(1, new GMP::Parabola2C());
    EXPECT_EQ(1, m_poModel->ConnectSegmentCopyToPrevious());
    EXPECT_EQ(2u, UTL::GetAssertionCount());
    // Cleared so that the count at the end of the test starts from zero.
    UTL::ClearAssertionReports();

    // An element being inserted stays where it starts.
    m_poModel->m_bSegmentInserted = true;
    // The same mismatch of a line on row 3 that was refused above is accepted once the element
    // counts as inserted.
    EditElement(3, new GMP::LineC(GMP::Point3DC(7.0, 8.0), GMP::Point3DC(9.0, 9.0)));
    EXPECT_EQ(0, m_poModel->ConnectSegmentCopyToPrevious());
    EXPECT_TRUE(m_poModel->m_pSegmentCopy->GetStartPoint().GetDistance2D(GMP::Point3DC(7.0, 8.0)) < 1e-12);

    // The profile's parabola.
    m_poModel->m_bSegmentInserted = false;
    m_poModel->m_eDesignState = CVE::DES_Vertical;
    CVE::SegmentListIteratorC oProfile(m_poModel->m_pCenterLine->GetVerticalAlignment(), m_poModel);
    // A borrowed pointer to a local list, which is gone before TearDown runs; it is put back to
    // the plan's list below.
    m_poModel->m_poSegmentListIter = &oProfile;
    ASSERT_TRUE(oProfile.SetSelectedId(2));
    const GMP::SegmentC* poCrest = m_poModel->m_pCenterLine->GetVerticalAlignment()->GetSegment(1);
    // The kind refused in the horizontal state is accepted in the vertical one, and this parabola
    // starts without values.
    m_poModel->m_pSegmentCopy.reset(new GMP::Parabola2C());
    EXPECT_EQ(0, m_poModel->ConnectSegmentCopyToPrevious());
    EXPECT_NEAR(0.0, m_poModel->m_pSegmentCopy->GetEndPoint().GetDistance2D(poCrest->GetEndPoint()), 1e-9);
    m_poModel->m_poSegmentListIter = m_poList.get();
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ModelElementsTest, TheElementBeforeGivesItsEndDirectionAndRadius)
{
    // A start value of -1 shows that the call writes 0 into the radius even when it returns false.
    double dRadius = -1.0;
    bool bClockwise = false;
    // Row 0 stands before the first element, so there is neither a direction nor a radius to take
    // over.
    ASSERT_TRUE(m_poList->SetSelectedId(0));
    EXPECT_EQ(0.0, m_poModel->GetPreviousSegmentDirection());
    EXPECT_FALSE(m_poModel->GetPreviousSegmentRadius(dRadius, bClockwise));
    EXPECT_EQ(0.0, dRadius);
    ASSERT_TRUE(m_poList->SetSelectedId(1));
    EXPECT_FALSE(m_poModel->GetPreviousSegmentRadius(dRadius, bClockwise));
    // The element before is the selected row itself: with row 3 selected, the values are those of
    // Element(3), an arc of radius 300 to the right.
    ASSERT_TRUE(m_poList->SetSelectedId(3));
    EXPECT_TRUE(m_poModel->GetPreviousSegmentRadius(dRadius, bClockwise));
    EXPECT_NEAR(300.0, dRadius, 1e-9);
    EXPECT_TRUE(bClockwise);
    EXPECT_NEAR(m_poModel->m_pCenterLine->GetSegmentDirection(Element(3), false), m_poModel->GetPreviousSegmentDirection(),
                1e-12);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ModelElementsTest, AJobPointIsBroughtIntoTheGridInsideATransaction)
{
    ODM::DbConnectionC oConnection;
    oConnection.Open(Info::eLocalMemory);
    ODM::DbDatabaseC oJob(&oConnection);
    oJob.OpenJob(StringC(L"Points"), ODM::DbDatabaseC::OM_OpenOrCreate);
    ODM::DbPointS oGrid;
    oGrid.m_strId = L"G";
    oGrid.m_dEast = 10.0;
    oGrid.m_dNorth = 20.0;
    oGrid.m_dHeight = 3.0;
    const ODM::DbObjectC oGridPoint = oJob.StorePoint(oGrid);
    // Same numbers as the grid point, with another id and coordinate kind, so the kind alone
    // decides whether a conversion is needed.
    ODM::DbPointS oGeodetic = oGrid;
    oGeodetic.m_strId = L"W";
    oGeodetic.m_nCoordSystemKind = SensorData::PositionC::CK_Geodetic;
    const ODM::DbObjectC oGeodeticPoint = oJob.StorePoint(oGeodetic);

    SensorData::PositionC oResult;
    // Without an open transaction the read is refused and reported as an assertion, with no
    // message to the user.
    EXPECT_FALSE(m_poModel->ReadJobCoordinateSystem(oGridPoint, oResult, true));
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(0);
    ASSERT_TRUE(m_poModel->ReadJobCoordinateSystem(oGridPoint, oResult, true));
    EXPECT_EQ(10.0, oResult.GetEast());
    EXPECT_EQ(SensorData::PositionC::HK_Orthometric, oResult.GetHeightKind());
    CVT::ConverterC::SetFailureCode(21);
    EXPECT_FALSE(m_poModel->ReadJobCoordinateSystem(oGeodeticPoint, oResult, false));
    // Comparing the whole list also shows that the earlier calls gave no message. Code 21 leads to
    // 5512, code 12 below to 5511.
    EXPECT_EQ(std::vector<long>{5512}, m_vecMessages);
    CVT::ConverterC::SetFailureCode(12);
    EXPECT_FALSE(m_poModel->ReadJobCoordinateSystem(oGeodeticPoint, oResult, false));
    EXPECT_EQ(5511, m_vecMessages.back());
    oTransaction.Commit();
}
} // namespace
} // namespace AlidorTest
