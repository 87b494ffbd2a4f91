// The tunnel's page titles by panel and method, the view and edit of a tunnel job's data,
// and the tunnel fields of the point record.
#include "CVN_PanelInfo.h"
#include "CVN_PointsAccessor.h"
#include "CVN_TunnelConfig.h"
#include "CVN_TunnelPanelInfoViewEdit.h"
#include "TunnelMethods.h"
#include "CV_ConfigContainer.h"

#include "Common/TextDatabaseC.h"
#include "KRT/LayerC.h"
#include "KRT/StringlineC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{
// The method and the check flag live in a container shared by the whole process, so what one test
// sets would reach the next. SetUp starts the assertion count at zero and TearDown puts the shared
// state back.
class TunnelPanelInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        // The empty sink swallows the report text. Reports are still counted, and the tests read
        // that count.
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        Tunnel()->GetSetoutMethodContainer()->SetActiveSetoutMethod(0);
        CV::ConfigContainerC::Instance()->SetCheckSetoutActive(false);
        UTL::SetReportSink(nullptr);
    }
    static CV::ConfigI* Tunnel() { return CV::ConfigContainerC::Instance()->FindConfig(CVN::CVN_DbAppl); }
};

TEST_F(TunnelPanelInfoTest, TheTunnelPagesTakeTheirTitlesByPanelAndMethod)
{
    // Each row sets the state a title depends on and names its text number. Panel 9 gives 752 for
    // method 51 but 788 for method 52, while panel 50 turns on the check flag alone: 1141 without
    // it, 1142 with it.
    const struct
    {
        unsigned long ulPanel;
        long lMethod;
        bool bCheck;
        unsigned long ulTok;
    } aCases[] = {{9, 51, false, 752},  {9, 52, false, 788},  {9, 551, true, 747},   {9, 552, true, 789},
                  {12, 51, false, 832}, {12, 52, false, 833}, {12, 552, true, 868},  {28, 0, false, 816},
                  {45, 0, false, 818},  {48, 51, false, 818}, {50, 0, false, 1141}, {50, 0, true, 1142},
                  {52, 0, false, 578}, {19, 552, true, 789}, {22, 52, false, 788}, {23, 551, true, 747},
                  {206, 0, false, 855}};
    ASSERT_NE(nullptr, dynamic_cast<CVN::PanelInfoC*>(Tunnel()->GetPanelInfo()));
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.ulPanel) + " " + std::to_string(oCase.lMethod));
        CV::ConfigContainerC::Instance()->SetCheckSetoutActive(oCase.bCheck);
        // Only a real method id has to activate. Rows with method 0 go on whatever the call
        // returns.
        ASSERT_TRUE(TunnelMethods::Activate(oCase.lMethod) || oCase.lMethod == 0);
        EXPECT_EQ(StringC(10040, oCase.ulTok), Tunnel()->GetPanelInfo()->GetTitle(oCase.ulPanel));
        // Without this, a text missing from the database could match an equally empty title and
        // the row would pass.
        EXPECT_FALSE(StringC(10040, oCase.ulTok).IsEmpty());
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelPanelInfoTest, TheTaskPageOfTheProfileCheckHasNoTitleAndSaysSo)
{
    CV::ConfigContainerC::Instance()->SetCheckSetoutActive(true);
    ASSERT_TRUE(TunnelMethods::Activate(551));
    // The same panel does have a title, 868, when the active check method is 552, so the gap
    // belongs to 551 and not to the panel.
    EXPECT_TRUE(Tunnel()->GetPanelInfo()->GetTitle(12).IsEmpty());
    // SetUp cleared the count, so the one assertion comes from this title lookup: the empty result
    // is reported, not returned silently.
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}

TEST_F(TunnelPanelInfoTest, TheViewOfATunnelJobCountsItsProfilesBesideTheCentreline)
{
    auto* poViewEdit = dynamic_cast<CVN::TunnelPanelInfoViewEditC*>(Tunnel()->GetPanelInfoViewEdit());
    ASSERT_NE(nullptr, poViewEdit);
    StringC strText;
    EXPECT_EQ(StringC(10040, 817), poViewEdit->GetNumLinesLabel(strText));
    EXPECT_EQ(StringC(10040, 479), poViewEdit->GetEditText(strText, nullptr));
    EXPECT_EQ(StringC(10040, 477), poViewEdit->GetChainagePageTitle(strText, nullptr));
    EXPECT_FALSE(poViewEdit->HasLayerPage());
    EXPECT_TRUE(poViewEdit->GetViewFlag());
    EXPECT_FALSE(poViewEdit->ShowLinesPage());
    EXPECT_EQ(0u, poViewEdit->GetLineCount(nullptr));
    KRT::LayerC oLayer;
    // The count is read before a line is added, so the four passes see 0, 1, 2 and 3 lines and
    // expect 0, 0, 1 and 2. One line is taken off for the centreline, and an empty layer stays at
    // 0 instead of wrapping round below it.
    for (const unsigned long ulExpected : {0UL, 0UL, 1UL, 2UL})
    {
        EXPECT_EQ(ulExpected, poViewEdit->GetLineCount(&oLayer)) << oLayer.GetStringlineCount();
        GMP::RefCountPtrC<KRT::StringlineC> spLine(new KRT::StringlineC());
        // The current count plus one gives the lines the ids 1 to 4, so no id comes twice.
        spLine->SetUniqueId(static_cast<std::uint32_t>(oLayer.GetStringlineCount() + 1));
        ASSERT_TRUE(oLayer.AddStringline(spLine));
    }
}

TEST(TunnelPointRecordTest, EachTunnelFieldIsWrittenByItsSetterAndAbsentOtherwise)
{
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path oRoot =
        std::filesystem::temp_directory_path() / ("tunnelpoints_" + std::to_string(::getpid()));
    std::filesystem::remove_all(oRoot);
    std::filesystem::create_directories(oRoot);
    ODM::DbStorageC::SetDataRoot(oRoot.string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    {
        // The inner block ends the database's life before its folder is deleted and before the
        // connection it points to goes.
        ODM::DbDatabaseC oDb(&oConnection);
        oDb.OpenJob(StringC(L"Tunnel"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ODM::DbPointS oRoadPoint;
        oRoadPoint.m_strId = L"R1";
        const ODM::DbObjectC oByRoad = oDb.StorePoint(oRoadPoint);
        CV::DbPointsAccessorC oRoad;
        oRoad.Attach(oByRoad);
        // The road's value differs from 0.0, so the tunnel accessor would show it if both used the
        // same field.
        oRoad.SetDeltaHeight(0.01);
        CVN::PointsAccessorC oReadBack;
        oReadBack.Attach(oByRoad);
        EXPECT_EQ(0.0, oReadBack.GetDeltaTunnelSurf()) << "a point the road stored";

        ODM::DbPointS oTunnelPoint;
        oTunnelPoint.m_strId = L"T1";
        const ODM::DbObjectC oByTunnel = oDb.StorePoint(oTunnelPoint);
        CVN::PointsAccessorC oTunnel;
        oTunnel.Attach(oByTunnel);
        oTunnel.SetDeltaTunnelSurf(-0.034);
        oTunnel.SetActDistAlogProf(12.5);
        oTunnel.SetJumboHzAngCorr(0.002);
        oTunnel.SetScanMode(L"Tilted");
        EXPECT_EQ(-0.034, oTunnel.GetDeltaTunnelSurf());
        // The raw record is read by field name, which pins the stored names as well as the values.
        const ODM::DbGenericResultC oRecord = oDb.FindRecord(oByTunnel, "CVPoints");
        ODM::DbVariantC oValue;
        ASSERT_TRUE(oRecord.GetField("_ActDistAlogProf", oValue));
        EXPECT_EQ(12.5, oValue.GetDouble());
        ASSERT_TRUE(oRecord.GetField("_ScanMode", oValue));
        EXPECT_EQ(std::wstring(L"Tilted"), std::wstring(oValue.GetWText()));
        // The horizontal jumbo correction was set above and the vertical one was not: writing one
        // of the pair must not create the other.
        for (const char* pszAbsent : {"_ActHosRotPntCtl", "_ActVosRotPntCtl", "_ReflectorRad", "_DistAlongProf",
                                      "_ProfileOffset", "_JumboVtAngCorr", "_ChainLimit"})
            EXPECT_FALSE(oRecord.GetField(pszAbsent, oValue)) << pszAbsent;
    }
    std::filesystem::remove_all(oRoot);
}
} // namespace
