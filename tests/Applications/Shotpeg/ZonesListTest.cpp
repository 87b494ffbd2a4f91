// The zones list: the zones of the cache in its order, the zones at a stopped store or at the
// point to stake in zone-id order, its search, its limit and the model's hold on it.
#include "ABLMap/GraphicsLayerC.h"
#include "GMP/LineC.h"
#include "GUI/AppManagerC.h"
#include "GUI/MessageDialogC.h"
#include "SES_CircleZone.h"
#include "SES_ConfigModel.h"
#include "SES_PolygonData.h"
#include "SES_RectangleZone.h"
#include "SES_ShotpegModel.h"
#include "SES_ZonesDataFile.h"
#include "SES_ZonesListIterator.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
class ZonesListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::SetReportSink([this](const std::string& strLine) { m_vecReports.push_back(strLine); });
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back(oBox.GetMessageNumber());
            m_vecTexts.push_back(oBox.GetText().ToUtf8());
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
        m_poConfig = new SES::ConfigModelC();
        m_poConfig->AddRef();
        m_poModel = new SES::ShotpegModelC(m_poConfig);
        m_poModel->AddRef();
        SES::ZonesDataFileC::Instance()->SetModel(m_poModel);
        m_oDir = std::filesystem::temp_directory_path() / ("zoneslist-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_oDir);
        SES::ZonesDataFileC::Instance()->GetCacheFile().Attach((m_oDir / "zones.xnz").string());
    }
    void TearDown() override
    {
        SES::ZonesDataFileC::DestroyInstance();
        m_poModel->m_pZoneGraphicsLayer = nullptr;
        m_poModel->Release();
        m_poConfig->Release();
        std::filesystem::remove_all(m_oDir);
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        UTL::SetReportSink(nullptr);
    }
    static GMP::RefCountPtrC<GMP::CurveC> Circle(double dX, const wchar_t* pszName)
    {
        auto* poCircle = new SES::CircleZoneC();
        EXPECT_TRUE(poCircle->CreateCircle(GMP::Point3DC(dX, 0.0), 5.0));
        poCircle->m_strName = pszName;
        poCircle->m_strType = L"Well";
        return GMP::RefCountPtrC<GMP::CurveC>(poCircle);
    }
    void WriteCache()
    {
        GMP::GeometryFileC& oFile = SES::ZonesDataFileC::Instance()->GetCacheFile();
        ASSERT_EQ(GMP::GMP_S_OK, oFile.Create());
        ASSERT_EQ(GMP::GMP_S_OK, oFile.AppendRecord(GMP::GeometryRecordC(2)));
        GMP::GeometryRecordC oCircle(3);
        ASSERT_TRUE(dynamic_cast<SES::CircleZoneC&>(*Circle(0.0, L"1")).StoreToRecord(oCircle));
        ASSERT_EQ(GMP::GMP_S_OK, oFile.AppendRecord(oCircle));
        SES::RectangleZoneC oRectangle;
        const GMP::Point3DC aCorners[] = {{20, 0}, {30, 0}, {30, 10}, {20, 10}};
        for (int i = 0; i < 4; ++i)
            oRectangle.AddSegment(GMP::LineC(aCorners[i], aCorners[(i + 1) % 4]));
        oRectangle.m_strName = L"0";
        GMP::GeometryRecordC oRecord(4);
        ASSERT_TRUE(oRectangle.StoreToRecord(oRecord));
        ASSERT_EQ(GMP::GMP_S_OK, oFile.AppendRecord(oRecord));
        SES::PolygonDataC oChunk;
        const GMP::Point3DC aRing[] = {{50, 0}, {60, 0}, {55, 10}};
        for (int i = 0; i < 3; ++i)
            oChunk.AddSegment(GMP::LineC(aRing[i], aRing[(i + 1) % 3]));
        oChunk.m_strName = L"2";
        oChunk.m_dBufferDistance = 1.0;
        GMP::GeometryRecordC oPolygon(7);
        ASSERT_TRUE(oChunk.StoreToRecord(oPolygon));
        ASSERT_EQ(GMP::GMP_S_OK, oFile.AppendRecord(oPolygon));
        ASSERT_EQ(GMP::GMP_S_OK, oFile.Close());
    }
    std::vector<std::wstring> Ids(const SES::ZonesListIteratorC& oList) const
    {
        std::vector<std::wstring> vecIds;
        for (unsigned short n = 0; n < oList.GetItemCount(); ++n)
            vecIds.push_back(oList.GetRowDataAt(n)->m_strZoneId.GetWStr());
        return vecIds;
    }

    SES::ConfigModelC* m_poConfig = nullptr;
    SES::ShotpegModelC* m_poModel = nullptr;
    std::filesystem::path m_oDir;
    std::vector<std::string> m_vecReports;
    std::vector<long> m_vecBoxes;
    std::vector<std::string> m_vecTexts;
};

// Without zones at a position, every zone of the cache in its order, a buffered polygon
// before its outline.
TEST_F(ZonesListTest, EveryZoneOfTheCache)
{
    WriteCache();
    m_poConfig->m_bInnerPolygonZones = true;
    SES::ZonesListIteratorC oList(m_poModel);
    EXPECT_TRUE(oList.IsValid());
    EXPECT_EQ((std::vector<std::wstring>{L"1", L"0", L"2", L""}), Ids(oList));
    const wchar_t* apszKinds[] = {L"Circle", L"Rectangle", L"Polygon", L"Inner polygon"};
    for (unsigned short n = 0; n < 4; ++n)
        EXPECT_EQ(std::wstring(apszKinds[n]), oList.GetRowDataAt(n)->m_strKind.GetWStr()) << n;
    EXPECT_EQ(std::wstring(L"Well"), oList.GetRowDataAt(0)->m_pZone->m_strType.GetWStr());
    EXPECT_TRUE(m_vecBoxes.empty());

    // A reload keeps the current zone current.
    ASSERT_TRUE(oList.SetSelectedId(2));
    oList.Refresh(true);
    EXPECT_EQ(2, oList.GetSelectedId());
    EXPECT_EQ(std::wstring(L"2"), oList.GetElementStr().GetWStr());
}

TEST_F(ZonesListTest, ACacheThatCannotBeReadIsTold)
{
    m_vecTexts.clear();
    SES::ZonesListIteratorC oList(m_poModel);
    EXPECT_FALSE(oList.IsValid());
    EXPECT_TRUE(oList.IsEmpty());
    EXPECT_EQ(std::vector<long>{8002}, m_vecBoxes) << "the stake-out's message";
    EXPECT_EQ(std::vector<std::string>{"The exclusion zones could not be loaded."}, m_vecTexts);
}

// The zones at a stopped store are copies of the layer's zones in zone-id order; without
// them the zones at the point to stake, taken from the stake-out's list.
TEST_F(ZonesListTest, TheZonesAtAPosition)
{
    ABL::GraphicsLayerC oLayer(100);
    const GUI::CurveDrawingInfoC oPen(GUI::CAP_No, 0, GUI::LIGHTGREEN, 3);
    for (const auto* pszName : {L"7", L"10", L"3"})
        oLayer.AddCurve(0, 0, Circle(0.0, pszName), oPen);
    m_poModel->m_pZoneGraphicsLayer = &oLayer;
    m_poModel->m_vecStoreInsideZones = {0, 1, 2};
    SES::ZonesListIteratorC oStopped(m_poModel);
    EXPECT_EQ((std::vector<std::wstring>{L"10", L"3", L"7"}), Ids(oStopped)) << "ordered as texts";
    oLayer.RemoveAll();
    EXPECT_EQ(std::wstring(L"10"), oStopped.GetRowDataAt(0)->m_pZone->m_strName.GetWStr()) << "its own copies";

    m_poModel->m_vecStoreInsideZones.clear();
    m_poModel->m_poStakeZonesIter = &oStopped;
    m_poModel->m_vecDesignPtZones = {2, 0};
    SES::ZonesListIteratorC oAtPoint(m_poModel);
    EXPECT_EQ((std::vector<std::wstring>{L"10", L"7"}), Ids(oAtPoint));
    m_poModel->m_poStakeZonesIter = nullptr;
    EXPECT_TRUE(m_vecReports.empty());
}

TEST_F(ZonesListTest, SearchingAZone)
{
    m_poModel->m_vecStoreInsideZones = {0};
    ABL::GraphicsLayerC oLayer(100);
    m_poModel->m_pZoneGraphicsLayer = &oLayer;
    SES::ZonesListIteratorC oList(m_poModel);
    m_vecReports.clear();
    EXPECT_FALSE(oList.SearchName(StringC(L"1"), true)) << "an empty list";
    for (const auto* pszName : {L"12", L"110", L"20", L"12"})
        ASSERT_TRUE(oList.AddRowData(SES::ZonesListIteratorC::CreateRowDataFromExclusionZone(Circle(0, pszName)), false));
    EXPECT_EQ((std::vector<std::wstring>{L"110", L"12", L"12", L"20"}), Ids(oList));
    ASSERT_TRUE(oList.SearchName(StringC(L"1"), true));
    EXPECT_EQ(0, oList.GetSelectedId()) << "the smallest id beginning with the key";
    ASSERT_TRUE(oList.SearchName(StringC(L"9"), true));
    EXPECT_EQ(0, oList.GetSelectedId()) << "no match: the first row";
    EXPECT_TRUE(oList.SearchName(StringC(L"20"), false));
    EXPECT_EQ(3, oList.GetSelectedId());
    EXPECT_FALSE(oList.SearchName(StringC(L"2"), false));
    ASSERT_TRUE(oList.SetSelectedId(3));
    ASSERT_TRUE(oList.DeleteSelected());
    EXPECT_EQ(2, oList.GetSelectedId()) << "the last row went";
    EXPECT_TRUE(m_vecReports.empty());
}

TEST_F(ZonesListTest, AListHoldsAtMost65001Zones)
{
    m_poModel->m_vecStoreInsideZones = {0};
    ABL::GraphicsLayerC oLayer(100);
    m_poModel->m_pZoneGraphicsLayer = &oLayer;
    SES::ZonesListIteratorC oList(m_poModel);
    m_vecReports.clear();
    const auto spZone = Circle(0, L"1");
    for (size_t n = 0; n < 65001; ++n)
        ASSERT_TRUE(oList.AddRowData(SES::ZonesListIteratorC::CreateRowDataFromExclusionZone(spZone), true)) << n;
    EXPECT_FALSE(oList.AddRowData(SES::ZonesListIteratorC::CreateRowDataFromExclusionZone(spZone), true));
    EXPECT_EQ(1u, m_vecReports.size());
}

// The zone selection's list stays in the model until another list over the model ends; then
// it goes with it, so that the next zone selection builds its list anew.
TEST_F(ZonesListTest, TheModelDropsTheSelectionsList)
{
    WriteCache();
    m_poModel->m_poZonesListIter = new SES::ZonesListIteratorC(m_poModel);
    {
        SES::ZonesListIteratorC oStake(m_poModel);
    }
    EXPECT_EQ(nullptr, m_poModel->m_poZonesListIter);
    m_poModel->m_poZonesListIter = new SES::ZonesListIteratorC(m_poModel);
    delete m_poModel->m_poZonesListIter;
    EXPECT_EQ(nullptr, m_poModel->m_poZonesListIter);
    EXPECT_TRUE(m_vecReports.empty());
}
} // namespace
