// The PI list: rows equal within 0.0001, keys along the PI polygon with exact and prefix
// search, rows inserted and deleted at both ends, PVIs shifted with their stations, and the
// list check before any conversion.
#include "PIFixture.h"

namespace AlidorTest
{
namespace
{
using CVE::PIRowDataC;

// Each case copies one base row, makes a single change and states whether IsEqual should still
// hold. The table shows which fields take part: coordinates, type, method, entry flag, exit length
// and end radius do. Chainage, station text, key, element index and the neighbour flag do not.
TEST(PIRowDataTest, RowsAreEqualWithinTheTenthOfAMillimetreAndWhateverTheirTexts)
{
    struct CaseS
    {
        const char* pszName;
        // The lambdas in the table capture nothing, so they convert to a plain function pointer.
        void (*pfnChange)(PIRowDataC&);
        bool bEqual;
    };
    // The numbers sit on both sides of the 0.0001 limit. A northing moved by 0.00009 still
    // compares equal, while 0.001, or an exit length of 0.0002 against 0, does not.
    const CaseS aCases[] = {
        {"northing by 0.00009", [](PIRowDataC& oRow) { oRow.m_dNorthing += 0.00009; }, true},
        {"northing by 0.001", [](PIRowDataC& oRow) { oRow.m_dNorthing += 0.001; }, false},
        {"chainage only", [](PIRowDataC& oRow) { oRow.m_dChainage += 10.0; }, true},
        {"texts and index", [](PIRowDataC& oRow) {
             oRow.m_strStation = StringC(L"x");
             oRow.m_strKey = StringC(L"y");
             oRow.m_nElementIndex = 7;
             oRow.m_bNeighbourChanged = true;
         }, true},
        {"exit length", [](PIRowDataC& oRow) { oRow.m_dLengthOut = 0.0002; }, false},
        {"type", [](PIRowDataC& oRow) { oRow.m_eType = CVE::PIE_Curve; }, false},
        {"method", [](PIRowDataC& oRow) { oRow.m_eMethod = CVE::PIM_Radius; }, false},
        {"entry flag", [](PIRowDataC& oRow) { oRow.m_bEntry = true; }, false},
        {"end radius", [](PIRowDataC& oRow) { oRow.m_dEndRadius = 250.0; }, false},
    };
    PIRowDataC oRow;
    oRow.m_dEasting = 100.0;
    oRow.m_dNorthing = 200.0;
    EXPECT_TRUE(PIRowDataC::IsEqual(oRow, oRow));
    for (const CaseS& oCase : aCases)
    {
        // A fresh copy for each case keeps one change from adding to the next.
        PIRowDataC oOther(oRow);
        oCase.pfnChange(oOther);
        EXPECT_EQ(oCase.bEqual, PIRowDataC::IsEqual(oRow, oOther)) << oCase.pszName;
    }
    // IsEqual passes over the key, so comparing with a default row cannot show that Reset cleared
    // it. The key therefore gets its own check below.
    PIRowDataC oReset(oRow);
    oReset.m_strKey = StringC(L"k");
    oReset.Reset();
    EXPECT_TRUE(PIRowDataC::IsEqual(PIRowDataC(), oReset));
    EXPECT_TRUE(oReset.m_strKey.IsEmpty());
}

TEST_F(PIListTest, KeysRunAlongThePolygonAndFindRowsExactlyOrByPrefix)
{
    // The legs measure 100, 100 and 50 (30 east and 40 north), so the keys run 0, 100, 200 and 250
    // along the polygon.
    CVE::PIListIteratorC& oList = ListOf({Row(0.0, 0.0), Row(0.0, 100.0), Row(100.0, 100.0), Row(130.0, 140.0)});
    // The working copy holds no elements in this test. The rows have to outlive this call, which
    // with false renews the keys but does not read the plan again.
    oList.Refresh(false);
    EXPECT_EQ(StringC(L"0+000.000"), oList.GetPIRowAt(0)->m_strKey);
    EXPECT_EQ(StringC(L"0+200.000"), oList.GetPIRowAt(2)->m_strKey);
    EXPECT_EQ(StringC(L"0+250.000"), oList.GetPIRowAt(3)->m_strKey);

    EXPECT_TRUE(oList.SearchName(StringC(L"0+200.000"), false));
    EXPECT_EQ(2, oList.GetSelectedId());
    // The text is the beginning of row 2's key but not the whole of it, so the exact search fails.
    // A failed exact search leaves the current row where it was.
    EXPECT_FALSE(oList.SearchName(StringC(L"0+200.00"), false));
    EXPECT_EQ(2, oList.GetSelectedId());
    // Among the keys that begin with the text the smallest wins.
    EXPECT_TRUE(oList.SearchName(StringC(L"0+2"), true));
    EXPECT_EQ(2, oList.GetSelectedId());
    // No key begins with 9. A prefix search still reports success then, and the first row becomes
    // current.
    EXPECT_TRUE(oList.SearchName(StringC(L"9"), true));
    EXPECT_EQ(0, oList.GetSelectedId());
    EXPECT_EQ(StringC(L"0+000.000"), oList.GetElementStr());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The northings label the rows, so the order of the list can be read from them after rows have
// gone in at the front, in the middle and at the end.
TEST_F(PIListTest, RowsGoInAfterTheCurrentRowAndDeletingKeepsANeighbourCurrent)
{
    CVE::PIListIteratorC& oList = OpenList();
    EXPECT_TRUE(oList.IsEmpty());
    // An empty list answers with chainage zero and raises no error.
    EXPECT_EQ(0.0, oList.GetCurrentChainage(true));
    oList.InsertRow(Row(0.0, 0.0));
    EXPECT_EQ(0, oList.GetSelectedId());
    EXPECT_TRUE(oList.IsModified());
    oList.InsertRow(Row(0.0, 300.0));
    oList.SetSelectedId(0);
    // With row 0 current, the new row lands between northings 0 and 300 and becomes current
    // itself, which is why the selection reads 1.
    oList.InsertRow(Row(0.0, 100.0));
    EXPECT_EQ(1, oList.GetSelectedId());
    oList.SetSelectedId(2);
    oList.InsertRow(Row(0.0, 400.0));
    ASSERT_EQ(4, oList.GetItemCount());
    const auto Northings = [&] {
        std::vector<double> vecNorthings;
        for (unsigned short i = 0; i < oList.GetItemCount(); ++i)
        {
            vecNorthings.push_back(oList.GetPIRowAt(i)->m_dNorthing);
        }
        return vecNorthings;
    };
    EXPECT_EQ((std::vector<double>{0.0, 100.0, 300.0, 400.0}), Northings());

    // The row just added at index 3 is current and also last, so the selection falls back to index
    // 2.
    ASSERT_TRUE(oList.DeleteSelected());
    EXPECT_EQ(2, oList.GetSelectedId());
    oList.SetSelectedId(1);
    // Deleting northing 100 at index 1 moves 300 up into its place. The index stays at 1 and now
    // means the following row.
    ASSERT_TRUE(oList.DeleteSelected());
    EXPECT_EQ(1, oList.GetSelectedId());
    EXPECT_EQ(300.0, oList.GetCurrentPIRow()->m_dNorthing);
    oList.SetSelectedId(0);
    // Two rows are left, 0 and 300. After the first deletion 300 is row 0 and current, so the
    // second deletion empties the list without a new selection.
    ASSERT_TRUE(oList.DeleteSelected());
    ASSERT_TRUE(oList.DeleteSelected());
    EXPECT_TRUE(oList.IsEmpty());
    EXPECT_EQ(0, oList.GetSelectedId());
    // The count is cleared first so that the single report expected below can come from nothing
    // but the deletion on an empty list.
    UTL::ClearAssertionReports();
    EXPECT_FALSE(oList.DeleteSelected());
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}

TEST_F(PIListTest, APlanListShiftsItsPIsAndAProfileListItsChainagesWithTheirStations)
{
    CVE::PIListIteratorC& oPlan = ListOf({Row(10.0, 20.0), Row(30.0, 40.0)});
    oPlan.Translate(1.5, -2.0);
    EXPECT_DOUBLE_EQ(11.5, oPlan.GetPIRowAt(0)->m_dEasting);
    EXPECT_DOUBLE_EQ(38.0, oPlan.GetPIRowAt(1)->m_dNorthing);

    // The list takes its kind from the model's copy, so the profile copy has to be in place before
    // OpenList is called.
    m_oModel.m_pAlignmentCopy = std::make_unique<GTK::GtkReference2DC>(4, true);
    // OpenList replaces the list the fixture owns. The reference oPlan is dead from here on and
    // must not be used again.
    CVE::PIListIteratorC& oProfile = OpenList();
    for (double dChainage : {100.0, 180.0})
    {
        PIRowDataC* poRow = Row(0.0, 0.0);
        poRow->m_dChainage = dChainage;
        poRow->m_dElevation = 50.0;
        oProfile.InsertRow(poRow);
    }
    // In a profile the two shifts go to chainage and elevation: 180 + 20 gives 200 and 50 + 1.25
    // gives 51.25. Station value and station text follow, and the easting stays at zero.
    oProfile.Translate(20.0, 1.25);
    EXPECT_DOUBLE_EQ(200.0, oProfile.GetPIRowAt(1)->m_dChainage);
    EXPECT_DOUBLE_EQ(51.25, oProfile.GetPIRowAt(1)->m_dElevation);
    EXPECT_DOUBLE_EQ(200.0, oProfile.GetPIRowAt(1)->m_dStation);
    EXPECT_EQ(StringC(L"0+200.000"), oProfile.GetPIRowAt(1)->m_strStation);
    EXPECT_EQ(0.0, oProfile.GetPIRowAt(1)->m_dEasting);
}

// A PVI's key is its station text: the profile's list finds its rows by station, exactly
// or by prefix, and keeps the row of the same station current when it reads the profile anew.
TEST_F(PIListTest, AProfileListFindsItsPVIsByTheirStations)
{
    m_oModel.m_pAlignmentCopy = std::make_unique<GTK::GtkReference2DC>(4, true);
    CVE::PIListIteratorC& oProfile = OpenList();
    for (double dChainage : {0.0, 180.0, 1250.5})
    {
        PIRowDataC* poRow = Row(0.0, 0.0);
        poRow->m_dChainage = dChainage;
        // The raised middle PVI makes a real change of grade, 4 up over the first 180 and 4 down
        // over the next 1070.5.
        poRow->m_dElevation = dChainage == 180.0 ? 54.0 : 50.0;
        oProfile.InsertRow(poRow);
    }
    // The stations become 20, 200 and 1270.5. The searches below must find these new texts, and
    // 0+180.000 must no longer be found.
    oProfile.Translate(20.0, 0.0);
    oProfile.Refresh(false);
    EXPECT_TRUE(oProfile.SearchName(StringC(L"0+200.000"), false));
    EXPECT_EQ(1, oProfile.GetSelectedId());
    EXPECT_EQ(StringC(L"0+200.000"), oProfile.GetElementStr());
    EXPECT_FALSE(oProfile.SearchName(StringC(L"0+180.000"), false));
    EXPECT_TRUE(oProfile.SearchName(StringC(L"1+"), true));
    EXPECT_EQ(2, oProfile.GetSelectedId());
    EXPECT_EQ(StringC(L"1+270.500"), oProfile.GetElementStr());
    EXPECT_TRUE(oProfile.SearchName(StringC(L"0+0"), true));
    EXPECT_EQ(0, oProfile.GetSelectedId());

    oProfile.Translate(-20.0, 0.0);
    CVE::PIListResultC oResult;
    // The rows have to be written to the profile before Refresh(true), because that call replaces
    // them with what it reads there.
    ASSERT_EQ(CVE::PIListResultC::RES_Ok, oProfile.BuildAlignment(oResult).m_eResult);
    oProfile.SetSelectedId(1);
    oProfile.Refresh(true);
    ASSERT_EQ(3, oProfile.GetItemCount());
    EXPECT_EQ(1, oProfile.GetSelectedId());
    EXPECT_EQ(StringC(L"0+180.000"), oProfile.GetElementStr());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(PIListTest, TheListCheckNamesTheRowThatStopsIt)
{
    struct CaseS
    {
        const char* pszName;
        std::vector<CVE::PIElementTypeE> vecTypes;
        std::int32_t eCode;
        unsigned short nIndex;
    };
    const CaseS aCases[] = {
        {"one row", {CVE::PIE_None}, CVE::PIListResultC::RES_OneRow, 0},
        {"both ends curved", {CVE::PIE_Curve, CVE::PIE_None, CVE::PIE_Curve}, CVE::PIListResultC::RES_FirstNotPlain, 0},
        {"last curved", {CVE::PIE_None, CVE::PIE_None, CVE::PIE_Curve}, CVE::PIListResultC::RES_LastNotPlain, 2},
        {"two plain", {CVE::PIE_None, CVE::PIE_None}, CVE::PIListResultC::RES_Ok, 0},
    };
    // The one case that succeeds stands last in the table. Its BuildAlignment fills the working
    // copy, and an OpenList after it would start with the rows read from there instead of an empty
    // list.
    for (const CaseS& oCase : aCases)
    {
        CVE::PIListIteratorC& oList = OpenList();
        double dNorthing = 0.0;
        for (CVE::PIElementTypeE eType : oCase.vecTypes)
        {
            // An inserted row becomes current, so the next one goes in behind it and the rows keep
            // the order of the table.
            oList.InsertRow(Row(0.0, dNorthing, eType, 100.0));
            dNorthing += 100.0;
        }
        CVE::PIListResultC oResult;
        oList.BuildAlignment(oResult);
        EXPECT_EQ(oCase.eCode, oResult.m_eResult) << oCase.pszName;
        EXPECT_EQ(oCase.nIndex, oResult.m_nIndex) << oCase.pszName;
    }
    UTL::ClearAssertionReports();
    CVE::PIListResultC oResult;
    // A list without rows is treated as an internal error with an assertion, unlike a list of one
    // row, which gets a result code of its own.
    EXPECT_EQ(CVE::PIListResultC::RES_Internal, ListOf({}).BuildAlignment(oResult).m_eResult);
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}

TEST_F(PIListTest, PVIsMustAdvanceByATenthOfAMillimetre)
{
    m_oModel.m_pAlignmentCopy = std::make_unique<GTK::GtkReference2DC>(4, true);
    // The first pair advances by 0.00005, less than the 0.0001 required, and stops at the order
    // check. The second advances by 0.001 and gets past it, so the next complaint is about the
    // curved last row.
    for (const auto& [dSecond, eCode] : {std::pair{100.00005, CVE::PIListResultC::RES_ChainageOrder},
                                         std::pair{100.001, CVE::PIListResultC::RES_LastNotPlain}})
    {
        CVE::PIListIteratorC& oList = OpenList();
        for (double dChainage : {100.0, dSecond, dSecond + 50.0})
        {
            // The third chainage, near 150, is the one above 140, so the last row is curved in
            // both cases. That gives the second case a definite result to reach and shows that
            // chainage order is reported ahead of the row types.
            PIRowDataC* poRow = Row(0.0, 0.0, dChainage > 140.0 ? CVE::PIE_Curve : CVE::PIE_None);
            poRow->m_dChainage = dChainage;
            oList.InsertRow(poRow);
        }
        CVE::PIListResultC oResult;
        oList.BuildAlignment(oResult);
        EXPECT_EQ(eCode, oResult.m_eResult) << dSecond;
    }
}
} // namespace
} // namespace AlidorTest
