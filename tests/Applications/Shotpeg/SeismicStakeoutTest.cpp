// The seismic stake-out's controller and line settings on hand-made jobs: the next point of
// the line by its prefix, the reload of the zones by the distance walked, the zone texts, the
// annotations only into the point the store wrote, a store that cannot test the zones, and
// the line settings' checks.
#include "ABL/AppSystemInfoC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABL/PointStoreC.h"
#include "ABL/SystemStateC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MapDialogC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "RSC/BitmapManagerC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTechnicalPointGenResultAccessorC.h"
#include "GMP/GeometryFileC.h"
#include "SES_CircleZone.h"
#include "SES_ConfigModel.h"
#include "SES_DefaultLineWidthDialog.h"
#include "SES_LineSettingsDialog.h"
#include "SES_ShotpegController.h"
#include "SES_ShotpegDialog.h"
#include "SES_PolygonZone.h"
#include "SES_SeismicBitmap.h"
#include "SES_SeismicOffsetPageDialog.h"
#include "SES_SeismicStakePageDialog.h"
#include "SES_ShotpegModel.h"
#include "SES_ZonesDataFile.h"
#include "SES_ZonesListIterator.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>

namespace
{
namespace fs = std::filesystem;
using Info = ABL::AppSystemInfoC;

class KeptApplicationC : public GUI::ApplicationC
{
public:
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        m_lClosedId = lCtrlId;
        m_lClosedWith = lExitCode;
    }
    long m_lClosedId = -1;
    long m_lClosedWith = 0;
};

class SeismicStakeoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/sesstake-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oRoot.string()));
        m_oConnection.Open(ODM::DEV_LocalMemory);
        for (const wchar_t* pszJob : {L"Meas", L"Line"})
            m_oConnection.CreateJob(ODM::JobInfoC(StringC(pszJob), ODM::DEV_LocalMemory));
        m_oMeas.Attach(&m_oConnection);
        m_oMeas.OpenJob(StringC(L"Meas"));
        m_oMeas.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Camp"),
                                        "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 "
                                        "+units=m");
        m_oLine.Attach(&m_oConnection);
        m_oLine.OpenJob(StringC(L"Line"));
        Info::Instance()->SetJob(Info::JM_MeasJob, &m_oMeas, m_oMeas.GetJobInfo(), ODM::DEV_LocalMemory);
        Info::Instance()->SetJob(Info::JM_DataJob, &m_oLine, m_oLine.GetJobInfo(), ODM::DEV_LocalMemory);
        m_poConfig = new SES::ConfigModelC();
        m_poConfig->AddRef();
        m_poModel = new SES::ShotpegModelC(m_poConfig);
        m_poModel->AddRef();
        SES::ZonesDataFileC::Instance()->SetModel(m_poModel);
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back(oBox.GetMessageNumber());
            m_strLastBox = oBox.GetText();
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(m_unAnswer));
        });
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        GUI::AppManagerC::Instance().DeleteApplications();
        SES::ZonesDataFileC::DestroyInstance();
        m_poModel->Release();
        m_poConfig->Release();
        Info::Instance()->ClearJob(Info::JM_MeasJob);
        Info::Instance()->ClearJob(Info::JM_DataJob);
        m_oMeas.Close();
        m_oLine.Close();
        fs::remove_all(m_oRoot);
    }

    SES::ShotpegControllerC* Start()
    {
        m_poApplication = new KeptApplicationC();
        auto* poController = new SES::ShotpegControllerC(m_poConfig, m_poModel);
        m_poApplication->AddController(3, poController, true);
        GUI::AppManagerC::Instance().StartApplication(m_poApplication, 16000);
        return poController;
    }
    static ODM::DbObjectC Store(ODM::DbDatabaseC& oJob, const wchar_t* pszId, double dEast, double dNorth,
                                unsigned long ulFlags = 0, short nClass = 0)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = 400.0;
        oPoint.m_ulFlags = ulFlags;
        oPoint.m_nPointClass = nClass;
        return oJob.StorePoint(oPoint);
    }
    static SensorData::PositionC Grid(double dEast, double dNorth)
    {
        return SensorData::PositionC(dEast, dNorth, 400.0, 3, SensorData::PositionC::CK_Grid);
    }
    StringC Annotation(const ODM::DbObjectC& oPoint, short nAnnotation) const
    {
        ODM::DbTechnicalPointGenResultAccessorC oAccessor(oPoint.GetDatabase());
        oAccessor.AttachPoint(oPoint);
        StringC strText;
        oAccessor.GetPointAnnotation(nAnnotation, strText);
        return strText;
    }

    fs::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oMeas;
    ODM::DbDatabaseC m_oLine;
    SES::ConfigModelC* m_poConfig = nullptr;
    SES::ShotpegModelC* m_poModel = nullptr;
    KeptApplicationC* m_poApplication = nullptr;
    std::vector<long> m_vecBoxes;
    StringC m_strLastBox;
    unsigned short m_unAnswer = 0;
};

TEST(SeismicZoneTextTest, LongTextsAreCut)
{
    const struct
    {
        size_t nChars;
        const wchar_t* pszShown;
    } aCases[] = {{23, L"AAAAAAAAAAAAAAAAAAAAAAA"}, {24, L"AAAAAAAAAAAAAAAAAAAA..."}, {0, L""}};
    for (const auto& oCase : aCases)
        EXPECT_EQ(StringC(oCase.pszShown), SES::ShotpegControllerC::ShortenZoneText(StringC(std::wstring(oCase.nChars, L'A').c_str())))
            << oCase.nChars;
}

// Only the points whose ids begin with the prefix are candidates; staked and skipped ones are
// passed over when asked; of two at one distance the first in the query order stays.
TEST_F(SeismicStakeoutTest, TheNearestPointOfTheLine)
{
    Store(m_oLine, L"2120", 100.0, 100.0);
    Store(m_oLine, L"1210", 110.0, 100.0);
    Store(m_oLine, L"121", 120.0, 100.0);
    Store(m_oLine, L"120", 130.0, 100.0);
    Store(m_oLine, L"125", 101.0, 100.0, 0x08);
    Store(m_oLine, L"126", 101.0, 100.0, 0, 30);
    Store(m_oLine, L"127", 99.5, 100.0, 0, 95);
    m_poModel->m_bUseLinePrefix = true;
    m_poModel->m_strLinePrefix = StringC(L"12");
    SES::ShotpegControllerC* poController = Start();
    const struct
    {
        double dEast;
        bool bSkip;
        const wchar_t* pszFound;
    } aCases[] = {
        {100.0, true, L"1210"},  // 2120 nearer but of another line
        {100.0, false, L"127"},  // the finished points taken when not skipped
        {125.0, true, L"121"},   // 121 and 120 both 5 m away: the first of the query
        {200.0, true, L"120"},
    };
    for (const auto& oCase : aCases)
    {
        StringC strId;
        EXPECT_TRUE(poController->FindNearestPoint(Grid(oCase.dEast, 100.0), oCase.bSkip, false, strId)) << oCase.dEast;
        EXPECT_EQ(StringC(oCase.pszFound), strId) << oCase.dEast << " " << oCase.bSkip;
    }
    StringC strId;
    SensorData::PositionC oNone;
    EXPECT_FALSE(poController->FindNearestPoint(oNone, true, false, strId)) << "no position, no point";
    m_poModel->m_strLinePrefix = StringC(L"9");
    EXPECT_FALSE(poController->FindNearestPoint(Grid(100.0, 100.0), true, false, strId));
}

// The zones are loaded again once the surveyor has moved 0.75 × the radius (here the load
// fails, there being no zone file: message 8002 and back to the line settings).
TEST_F(SeismicStakeoutTest, TheZonesAreReloadedByTheDistanceWalked)
{
    SES::ShotpegControllerC* poController = Start();
    m_poConfig->m_dZoneRadius = 1000.0;
    m_poModel->m_bReloadZones = false;
    m_poModel->m_oZonesLoadPosition = Grid(0.0, 0.0);
    poController->LoadZonesAround(Grid(0.0, 749.999), false);
    EXPECT_TRUE(m_vecBoxes.empty()) << "not far enough";
    poController->LoadZonesAround(Grid(450.0, 600.0), false);
    EXPECT_EQ(std::vector<long>{8002}, m_vecBoxes) << "750 m away";
    GUI::AppManagerC::Instance().AdvanceClock(10);
    EXPECT_EQ(3, m_poApplication->m_lClosedId);
    EXPECT_EQ(GUI::EC_KEY_ESC, m_poApplication->m_lClosedWith);
}

// 500 zones within the radius of 5000 m where at most 200 are kept: the radius shrinks to
// 2000 m, is kept so, and the surveyor is told (8005).
TEST_F(SeismicStakeoutTest, TooManyZonesShrinkTheRadius)
{
    const std::string strCache = (m_oRoot / "many.xnz").string();
    {
        GMP::GeometryFileC oFile;
        oFile.Attach(strCache);
        oFile.Create();
        oFile.AppendRecord(GMP::GeometryRecordC(2));
        for (int n = 0; n < 500; ++n)
        {
            SES::CircleZoneC oCircle;
            oCircle.CreateCircle(GMP::Point3DC(300.0 * (n % 25), 300.0 * (n / 25)), 5.0);
            GMP::GeometryRecordC oRecord(3);
            oCircle.StoreToRecord(oRecord);
            oFile.AppendRecord(oRecord);
        }
        oFile.Close();
    }
    SES::ZonesDataFileC::Instance()->GetCacheFile().Attach(strCache);
    SES::ShotpegControllerC* poController = Start();
    ASSERT_EQ(5000.0, m_poConfig->m_dZoneRadius);
    ASSERT_EQ(200, m_poConfig->m_nMaxZones);
    poController->LoadZonesAround(Grid(3600.0, 2850.0), true);
    EXPECT_EQ(std::vector<long>{8005}, m_vecBoxes);
    EXPECT_DOUBLE_EQ(2000.0, m_poConfig->m_dZoneRadius);
    ASSERT_NE(nullptr, m_poModel->m_pZoneGraphicsLayer);
    EXPECT_LT(m_poModel->m_pZoneGraphicsLayer->GetDrawingCount(), 500u) << "loaded again within 2000 m";
    EXPECT_EQ(nullptr, m_poModel->m_pProgressDialog);
}

// A store inside zones asks first, naming the point and the zone (8001) or the point only
// (8011 for several); F1 goes back, SHIFT F6 quits, and neither stores. A zone of a zone
// file is named by its number and type, one of a shapefile by its attribute alone.
TEST_F(SeismicStakeoutTest, AStoreInsideZonesAsksFirst)
{
    SES::ShotpegControllerC* poController = Start();
    ABL::GraphicsLayerC oZones(SES::ShotpegControllerC::LAYER_Zones);
    const struct
    {
        const wchar_t* pszName;
        const wchar_t* pszType;
        double dWest;
    } aZones[] = {{L"A", L"Pond", -10.0}, {L"B", L"", -5.0}, {L"C", L"", 20.0}};
    for (const auto& oZone : aZones)
    {
        GMP::RefCountPtrC<SES::PolygonZoneC> spZone(new SES::PolygonZoneC());
        spZone->SetRing({GMP::Point2DC(oZone.dWest, -10.0), GMP::Point2DC(oZone.dWest + 20.0, -10.0),
                         GMP::Point2DC(oZone.dWest + 20.0, 10.0), GMP::Point2DC(oZone.dWest, 10.0)});
        spZone->m_strName = StringC(oZone.pszName);
        spZone->m_strType = StringC(oZone.pszType);
        oZones.AddCurve(0, GUI::MapDialogC::MC_Fix, GMP::RefCountPtrC<GMP::CurveC>(spZone.Get()),
                        GUI::CurveDrawingInfoC(GUI::CAP_No, GUI::SOLID_PATTERN, GUI::LIGHTGREEN, 3));
    }
    m_poModel->m_pZoneGraphicsLayer = &oZones;
    m_poModel->SetStakePtId(StringC(L"L12007"));
    const unsigned long ulPoints = m_oMeas.GetPointCount();
    const struct
    {
        short nFileType;
        double dEast;
        unsigned short unKey;
        long lBox;
        const wchar_t* pszText;
        long lClosedWith;
    } aCases[] = {
        {SES::ShotpegModelC::ZONE_FILE_TYPE_Zones, -8.0, 0, 8001,
         L"L12007 lies in the exclusion zone A_Pond. Store it anyway?", 0},
        {SES::ShotpegModelC::ZONE_FILE_TYPE_Shapefile, -8.0, 0, 8001,
         L"L12007 lies in the exclusion zone Pond. Store it anyway?", 0},
        {SES::ShotpegModelC::ZONE_FILE_TYPE_Shapefile, 0.0, 0, 8011,
         L"L12007 lies in several exclusion zones. Store it anyway?", 0},
        {SES::ShotpegModelC::ZONE_FILE_TYPE_Shapefile, 0.0, 11, 8011,
         L"L12007 lies in several exclusion zones. Store it anyway?", GUI::EC_KEY_QUIT},
    };
    for (const auto& oCase : aCases)
    {
        m_vecBoxes.clear();
        m_poModel->m_eZoneFileType = oCase.nFileType;
        m_unAnswer = oCase.unKey;
        m_poModel->SetPositionRecord(Grid(oCase.dEast, 0.0));
        EXPECT_FALSE(poController->StoreMeasurement());
        EXPECT_EQ(std::vector<long>{oCase.lBox}, m_vecBoxes) << oCase.dEast;
        EXPECT_EQ(StringC(oCase.pszText), m_strLastBox);
        GUI::AppManagerC::Instance().AdvanceClock(10);
        EXPECT_EQ(oCase.lClosedWith, m_poApplication->m_lClosedWith);
        EXPECT_EQ(ulPoints, m_oMeas.GetPointCount());
    }
    m_vecBoxes.clear();
    m_poModel->SetPositionRecord(Grid(50.0, 0.0));
    poController->StoreMeasurement();
    EXPECT_TRUE(m_vecBoxes.empty() || m_vecBoxes.front() != 8001) << "outside every zone nothing is asked";
    m_poModel->m_pZoneGraphicsLayer = nullptr;
    UTL::ClearAssertionReports();
}

// Inside a zone the message comes on every second tick, the symbol stays on; with the inside
// test off the warning symbol shows that the zones are not tested.
TEST_F(SeismicStakeoutTest, TheTicksInsideAZone)
{
    SES::ShotpegControllerC* poController = Start();
    ABL::GraphicsLayerC oZones(SES::ShotpegControllerC::LAYER_Zones);
    ABL::GraphicsLayerC oInside(SES::ShotpegControllerC::LAYER_InsideZones);
    GMP::RefCountPtrC<SES::PolygonZoneC> spZone(new SES::PolygonZoneC());
    spZone->SetRing({GMP::Point2DC(-10.0, -10.0), GMP::Point2DC(10.0, -10.0), GMP::Point2DC(10.0, 10.0),
                     GMP::Point2DC(-10.0, 10.0)});
    spZone->m_strName = StringC(L"QuarryNorthEastExtension");
    oZones.AddCurve(0, GUI::MapDialogC::MC_Fix, GMP::RefCountPtrC<GMP::CurveC>(spZone.Get()),
                    GUI::CurveDrawingInfoC(GUI::CAP_No, GUI::SOLID_PATTERN, GUI::LIGHTGREEN, 3));
    m_poModel->m_pZoneGraphicsLayer = &oZones;
    m_poModel->m_pInsideZoneGraphicsLayer = &oInside;
    m_poModel->m_bReloadZones = false;
    m_poModel->m_oZonesLoadPosition = Grid(0.0, 0.0);
    m_poConfig->m_dZoneRadius = 1e6;
    m_poModel->SetPositionRecord(Grid(1.0, 1.0));
    std::vector<bool> vecShown;
    for (int n = 0; n < 5; ++n)
    {
        GUI::ClearInfoMessage();
        poController->OnTimer();
        vecShown.push_back(!GUI::GetInfoMessage().IsEmpty());
    }
    EXPECT_EQ((std::vector<bool>{true, false, true, false, true}), vecShown);
    GUI::ClearInfoMessage();
    m_poModel->SetPositionRecord(Grid(50.0, 1.0));
    poController->OnTimer();
    m_poModel->SetPositionRecord(Grid(1.0, 1.0));
    poController->OnTimer();
    EXPECT_EQ(StringC(L"Inside the exclusion zone QuarryNorthEastExten..."), GUI::GetInfoMessage())
        << "a name of 24 characters cut; the message again on entering";
    EXPECT_EQ(1u, oInside.GetDrawingCount()) << "drawn red";
    const GUI::MultiTextValueCtrlC* poLine = poController->GetMapTextCtrl();
    ASSERT_NE(nullptr, poLine);
    EXPECT_EQ(RSC::BitmapManagerC::SEISMIC, poLine->GetItem(SES::ShotpegControllerC::ITEM_ZoneLine)->lBitmap);
    EXPECT_TRUE(poController->GetSeismicStakePage()->GetInsideZoneBitmap()->IsSymbolOn());

    m_poConfig->m_bCheckInsideZone = false;
    poController->OnTimer();
    EXPECT_EQ(RSC::BitmapManagerC::WARNING_SEISMIC, poLine->GetItem(SES::ShotpegControllerC::ITEM_ZoneLine)->lBitmap);
    EXPECT_TRUE(poController->GetSeismicStakePage()->GetZoneCheckOffBitmap()->IsSymbolOn());
    EXPECT_FALSE(poController->GetSeismicStakePage()->GetInsideZoneBitmap()->IsSymbolOn());
    EXPECT_EQ(0u, oInside.GetDrawingCount()) << "no zone drawn red while none is tested";
}

// The line's azimuth at the chosen point: to the next point of the list, from the one before
// at its end, 0 for a point alone.
TEST_F(SeismicStakeoutTest, TheAzimuthOfTheLine)
{
    Store(m_oLine, L"L1", 0.0, 0.0);
    Store(m_oLine, L"L2", 0.0, 10.0);
    Store(m_oLine, L"L3", 10.0, 10.0);
    SES::ShotpegControllerC* poController = Start();
    SES::SeismicStakePageDialogC* poPage = poController->GetSeismicStakePage();
    ASSERT_NE(nullptr, poPage);
    ABL::DataManagementPointCtrlC* poLine = poPage->GetPointCtrlPtr();
    const struct
    {
        const wchar_t* pszPoint;
        double dAzimuth;
    } aCases[] = {{L"L1", 0.0}, {L"L2", std::numbers::pi / 2}, {L"L3", std::numbers::pi / 2}};
    for (const auto& oCase : aCases)
    {
        ASSERT_TRUE(poLine->SelectPoint(StringC(oCase.pszPoint), false));
        m_poModel->m_dLineAzimuth = -1.0;
        poPage->ComputeLineAzimuth();
        EXPECT_NEAR(oCase.dAzimuth, m_poModel->m_dLineAzimuth, 1e-12) << oCase.pszPoint;
    }
    ODM::DbPointFilterS oAlone;
    oAlone.m_strId = StringC(L"L3*");
    poLine->SetPointFilter(oAlone);
    poLine->ReloadList();
    poPage->ComputeLineAzimuth();
    EXPECT_EQ(0.0, m_poModel->m_dLineAzimuth);
}

// The annotations go into the point the store wrote: with none written, nothing; a point
// stored later by another program is never annotated.
TEST_F(SeismicStakeoutTest, AnnotationsGoOnlyIntoTheStoredPoint)
{
    SES::ShotpegControllerC* poController = Start();
    const ODM::DbObjectC oOther = Store(m_oMeas, L"Other", 10.0, 10.0);
    poController->WriteZoneAnnotation(StringC(L"Well"));
    poController->WriteLineWidthAnnotation();
    EXPECT_EQ(StringC(), Annotation(oOther, 1));
    EXPECT_EQ(StringC(), Annotation(oOther, 3));
    EXPECT_EQ(0, m_poModel->m_nPointsSinceReminder);
    const ODM::DbObjectC oStored = Store(m_oMeas, L"L12001", 20.0, 20.0);
    ASSERT_TRUE(poController->StorePointResult(oStored));
    Store(m_oMeas, L"Later", 30.0, 30.0);
    poController->WriteZoneAnnotation(StringC(L"0_Well 1_Quarry 2_Pipeline_Gas"));
    m_poModel->m_dDefaultLineWidth = 2.5;
    poController->WriteLineWidthAnnotation();
    EXPECT_EQ(StringC(L"0_Well 1_Quarry 2_Pi..."), Annotation(oStored, 1));
    EXPECT_EQ(StringC(L"2.500"), Annotation(oStored, 3));
    EXPECT_EQ(1, m_poModel->m_nPointsSinceReminder);
    // The width and its attribute up to 23 characters are written; one of 24 is not, and
    // does not count.
    m_poModel->m_bLineWidthAttribute = true;
    m_poModel->m_strLineWidthAttribute = StringC(L"abcdefghijklmnopq");
    UTL::ClearAssertionReports();
    poController->WriteLineWidthAnnotation();
    EXPECT_EQ(StringC(L"2.500 abcdefghijklmnopq"), Annotation(oStored, 3));
    EXPECT_EQ(2, m_poModel->m_nPointsSinceReminder);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    m_poModel->m_strLineWidthAttribute = StringC(L"abcdefghijklmnopqr");
    poController->WriteLineWidthAnnotation();
    EXPECT_EQ(StringC(L"2.500 abcdefghijklmnopq"), Annotation(oStored, 3));
    EXPECT_EQ(2, m_poModel->m_nPointsSinceReminder);
    UTL::ClearAssertionReports();
}

// By points every 2: the width asked for at the first stored point and at every second one
// after; every point gets the width, the one asked for once the question closes. Switched off,
// no width is written at all.
TEST_F(SeismicStakeoutTest, TheLineWidthReminder)
{
    SES::ShotpegControllerC* poController = Start();
    m_poModel->SetPositionRecord(Grid(5.0, 5.0));
    m_poModel->m_bLineWidthReminder = true;
    m_poModel->m_nLineWidthReminderType = 0;
    m_poModel->m_nLineWidthReminderPoints = 2;
    std::vector<bool> vecAsked;
    std::vector<ODM::DbObjectC> vecPoints;
    for (int n = 0; n < 5; ++n)
    {
        vecPoints.push_back(Store(m_oMeas, (L"S" + std::to_wstring(n)).c_str(), 5.0, 5.0));
        ASSERT_TRUE(poController->StorePointResult(vecPoints.back()));
        poController->CheckLineWidthReminder();
        vecAsked.push_back(poController->IsLineWidthReminderOpen());
        if (vecAsked.back())
        {
            EXPECT_EQ(StringC(), Annotation(vecPoints.back(), 3)) << "written once the width is confirmed";
            poController->OnActiveControllerClosed(SES::ShotpegControllerC::CTL_DefaultLineWidth, GUI::EC_KEY_CONT);
        }
        EXPECT_EQ(StringC(L"2.000"), Annotation(vecPoints.back(), 3)) << n;
    }
    EXPECT_EQ((std::vector<bool>{true, false, true, false, true}), vecAsked);

    m_poModel->m_bLineWidthReminder = false;
    const ODM::DbObjectC oQuiet = Store(m_oMeas, L"Q", 5.0, 5.0);
    ASSERT_TRUE(poController->StorePointResult(oQuiet));
    poController->CheckLineWidthReminder();
    EXPECT_EQ(StringC(), Annotation(oQuiet, 3));
}

// By distance: asked again once the surveyor is more than the distance from where it was
// asked last.
TEST_F(SeismicStakeoutTest, TheLineWidthReminderByDistance)
{
    SES::ShotpegControllerC* poController = Start();
    m_poModel->m_bLineWidthReminder = true;
    m_poModel->m_nLineWidthReminderType = 1;
    m_poModel->m_dLineWidthReminderDistance = 30.0;
    const struct
    {
        double dEast;
        bool bAsked;
    } aCases[] = {{0.0, true}, {30.0, false}, {30.01, true}, {50.0, false}};
    for (const auto& oCase : aCases)
    {
        m_poModel->SetPositionRecord(Grid(oCase.dEast, 0.0));
        ASSERT_TRUE(poController->StorePointResult(Store(m_oMeas, L"D", oCase.dEast, 0.0)));
        poController->CheckLineWidthReminder();
        EXPECT_EQ(oCase.bAsked, poController->IsLineWidthReminderOpen()) << oCase.dEast;
        if (poController->IsLineWidthReminderOpen())
            poController->OnActiveControllerClosed(SES::ShotpegControllerC::CTL_DefaultLineWidth, GUI::EC_KEY_CONT);
    }
}

// Where the position cannot be brought into the grid the zones cannot be tested: the
// surveyor reads why, and nothing is stored.
TEST_F(SeismicStakeoutTest, AStoreThatCannotTestTheZonesStoresNothing)
{
    SES::ShotpegControllerC* poController = Start();
    const unsigned long ulPoints = m_oMeas.GetPointCount();
    EXPECT_FALSE(poController->StoreMeasurement());
    ASSERT_EQ(1u, m_vecBoxes.size()) << "the converter's error shown";
    EXPECT_EQ(ulPoints, m_oMeas.GetPointCount());
}

TEST_F(SeismicStakeoutTest, TheLineSettingsCheck)
{
    Store(m_oLine, L"L12001", 0.0, 0.0);
    Store(m_oLine, L"L13001", 0.0, 10.0);
    Store(m_oLine, L"L12002", 10.0, 0.0);
    auto* poDialog = new SES::LineSettingsDialogC();
    ASSERT_TRUE(poDialog->SetModel(m_poModel));
    m_poApplication = new KeptApplicationC();
    auto* poScreen = new GUI::ControllerC();
    poScreen->AddDialog(1, poDialog, true);
    m_poApplication->AddController(2, poScreen, true);
    GUI::AppManagerC::Instance().StartApplication(m_poApplication, 16000);
    m_poModel->m_vecLinePoints = {99};
    EXPECT_TRUE(poDialog->CheckInput()) << "without a prefix no query";
    EXPECT_TRUE(m_poModel->m_vecLinePoints.empty());
    auto* poUse = dynamic_cast<GUI::CheckBoxCtrlC*>(poDialog->GetCtrl(SES::LineSettingsDialogC::LINE_UseLinePrefix));
    auto* poPrefix = dynamic_cast<GUI::ComboLineCtrlC*>(poDialog->GetCtrl(SES::LineSettingsDialogC::LINE_LinePrefix));
    ASSERT_TRUE(poUse != nullptr && poPrefix != nullptr);
    poUse->SetChecked(true);
    EXPECT_FALSE(poDialog->CheckInput());
    EXPECT_EQ(std::vector<long>{66}, m_vecBoxes) << "the prefix is required";
    poPrefix->GetStringInputCtrl()->SetString(StringC(L"L14"));
    EXPECT_FALSE(poDialog->CheckInput());
    EXPECT_EQ((std::vector<long>{66, 8012}), m_vecBoxes) << "no point begins with it";
    poPrefix->GetStringInputCtrl()->SetString(StringC(L"L12"));
    EXPECT_TRUE(poDialog->CheckInput());
    EXPECT_EQ(2u, m_poModel->m_vecLinePoints.size());

    // The reminder's two lines swapped back and forth keep both values.
    auto* poType = dynamic_cast<GUI::ComboLineCtrlC*>(poDialog->GetCtrl(SES::LineSettingsDialogC::LINE_ReminderType));
    ASSERT_NE(nullptr, poType);
    poDialog->GetShownReminderCtrl()->GetIntegerInputCtrl()->SetValue(7.0);
    poType->GetComboBoxInputCtrl()->SetSelectedId(1);
    poDialog->SwapReminderCtrl();
    ASSERT_NE(nullptr, poDialog->GetShownReminderCtrl()->GetDistanceInputCtrl()) << "the distance shown";
    poDialog->GetShownReminderCtrl()->GetDistanceInputCtrl()->SetValue(55.0);
    poType->GetComboBoxInputCtrl()->SetSelectedId(0);
    poDialog->SwapReminderCtrl();
    ASSERT_NE(nullptr, poDialog->GetShownReminderCtrl()->GetIntegerInputCtrl()) << "the points shown again";
    poDialog->StoreCtrls();
    EXPECT_EQ(7, m_poModel->m_nLineWidthReminderPoints);
    EXPECT_EQ(55.0, m_poModel->m_dLineWidthReminderDistance);
}

// The attribute after the width is kept only while it is asked for.
TEST_F(SeismicStakeoutTest, TheAttributeIsEmptiedWhenNotAsked)
{
    m_poModel->m_bLineWidthAttribute = true;
    m_poModel->m_strLineWidthAttribute = StringC(L"gravel");
    SES::DefaultLineWidthDialogC oDialog(m_poModel);
    ASSERT_NE(nullptr, oDialog.GetAttributeCtrl());
    oDialog.UpdateCtrls();
    EXPECT_EQ(StringC(L"gravel"), oDialog.GetAttributeCtrl()->GetStringInputCtrl()->GetString());
    dynamic_cast<GUI::CheckBoxCtrlC*>(oDialog.GetCtrl(SES::DefaultLineWidthDialogC::LINE_UseAttribute))->SetChecked(false);
    oDialog.StoreCtrls();
    EXPECT_FALSE(m_poModel->m_bLineWidthAttribute);
    EXPECT_TRUE(m_poModel->m_strLineWidthAttribute.IsEmpty());
}
// A model holding its zones lists is freed with its last reference, and the lists with it:
// a list that counted its model would keep both for ever.
TEST_F(SeismicStakeoutTest, AModelHoldingItsZonesListsIsFreedWithItsLastReference)
{
    const long lHeld = m_poConfig->GetRefCount();
    auto* poModel = new SES::ShotpegModelC(m_poConfig);
    poModel->AddRef();
    poModel->m_poStakeZonesIter = new SES::ZonesListIteratorC(poModel);
    poModel->m_poZonesListIter = new SES::ZonesListIteratorC(poModel);
    EXPECT_EQ(lHeld + 1, m_poConfig->GetRefCount());
    poModel->Release();
    EXPECT_EQ(lHeld, m_poConfig->GetRefCount()) << "the model let its configuration go";
}

// A point to stake inside several zones is asked about (8010): F1 stakes it, F2 goes on to
// the next point of the line (tested anew), SHIFT F6 quits. Asked while the line width is asked for,
// the question waits until the width is given.
TEST_F(SeismicStakeoutTest, APointToStakeInsideZonesIsAskedAbout)
{
    const ODM::DbObjectC oFirst = Store(m_oLine, L"L1", 0.0, 0.0);
    const ODM::DbObjectC oSecond = Store(m_oLine, L"L2", 10.0, 0.0);
    SES::ShotpegControllerC* poController = Start();
    SES::SeismicStakePageDialogC* poPage = poController->GetSeismicStakePage();
    ASSERT_NE(nullptr, poPage);
    m_poModel->m_poStakeZonesIter = new SES::ZonesListIteratorC(m_poModel);
    const struct
    {
        unsigned short unKey;
        bool bZonesKept;
        bool bNext;
        long lClosedWith;
    } aCases[] = {{0, false, false, 0}, {1, false, true, 0}, {11, true, false, GUI::EC_KEY_QUIT}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.unKey);
        ASSERT_TRUE(poPage->GetPointCtrlPtr()->SelectPoint(StringC(L"L1"), false));
        m_poModel->SetStakePtId(StringC(L"L1"));
        m_vecBoxes.clear();
        m_poApplication->m_lClosedWith = 0;
        m_unAnswer = oCase.unKey;
        m_poModel->m_vecDesignPtZones = {0, 1};
        poController->ControlInsideZone();
        EXPECT_EQ(std::vector<long>{8010}, m_vecBoxes);
        EXPECT_EQ(StringC(L"L1 lies in 2 exclusion zones."), m_strLastBox);
        GUI::AppManagerC::Instance().AdvanceClock(10);
        EXPECT_EQ(oCase.bZonesKept, !m_poModel->m_vecDesignPtZones.empty());
        EXPECT_EQ(oCase.bNext ? oSecond : oFirst, poPage->GetPointCtrlPtr()->GetSelectedPoint());
        EXPECT_EQ(oCase.lClosedWith, m_poApplication->m_lClosedWith);
    }

    m_vecBoxes.clear();
    m_unAnswer = 0;
    m_poModel->SetPositionRecord(Grid(5.0, 5.0));
    m_poModel->m_bLineWidthReminder = true;
    m_poModel->m_nLineWidthReminderType = 0;
    m_poModel->m_nLineWidthReminderPoints = 1;
    ASSERT_TRUE(poController->StorePointResult(Store(m_oMeas, L"S", 5.0, 5.0)));
    poController->CheckLineWidthReminder();
    ASSERT_TRUE(poController->IsLineWidthReminderOpen());
    m_poModel->m_vecDesignPtZones = {0, 1};
    poController->AnnounceZoneControl();
    GUI::AppManagerC::Instance().AdvanceClock(10);
    EXPECT_TRUE(m_vecBoxes.empty()) << "not over the width's question";
    EXPECT_TRUE(poController->IsControlInsideZonePending());
    poController->OnActiveControllerClosed(SES::ShotpegControllerC::CTL_DefaultLineWidth, GUI::EC_KEY_CONT);
    GUI::AppManagerC::Instance().AdvanceClock(10);
    EXPECT_EQ(std::vector<long>{8010}, m_vecBoxes) << "asked once the width is given";
    EXPECT_FALSE(poController->IsControlInsideZonePending());
    UTL::ClearAssertionReports();
}
// The store question's other keys: F3 skips to the next point of the line, F4 opens the
// zones and, once they close, asks again; neither stores.
TEST_F(SeismicStakeoutTest, TheStoreQuestionSkipsOrShowsTheZones)
{
    Store(m_oLine, L"L12007", 0.0, 30.0);
    const ODM::DbObjectC oSecond = Store(m_oLine, L"L12008", 10.0, 30.0);
    SES::ShotpegControllerC* poController = Start();
    ABL::GraphicsLayerC oZones(SES::ShotpegControllerC::LAYER_Zones);
    GMP::RefCountPtrC<SES::PolygonZoneC> spZone(new SES::PolygonZoneC());
    spZone->SetRing({GMP::Point2DC(-10.0, -10.0), GMP::Point2DC(10.0, -10.0), GMP::Point2DC(10.0, 10.0),
                     GMP::Point2DC(-10.0, 10.0)});
    spZone->m_strName = StringC(L"Well");
    oZones.AddCurve(0, GUI::MapDialogC::MC_Fix, GMP::RefCountPtrC<GMP::CurveC>(spZone.Get()),
                    GUI::CurveDrawingInfoC(GUI::CAP_No, GUI::SOLID_PATTERN, GUI::LIGHTGREEN, 3));
    m_poModel->m_pZoneGraphicsLayer = &oZones;
    m_poModel->SetPositionRecord(Grid(1.0, 1.0));
    SES::SeismicStakePageDialogC* poPage = poController->GetSeismicStakePage();
    ASSERT_NE(nullptr, poPage);
    ASSERT_TRUE(poPage->GetPointCtrlPtr()->SelectPoint(StringC(L"L12007"), false));
    m_poModel->SetStakePtId(StringC(L"L12007"));
    const unsigned long ulPoints = m_oMeas.GetPointCount();

    m_unAnswer = 2;
    EXPECT_FALSE(poController->StoreMeasurement());
    EXPECT_EQ(std::vector<long>{8001}, m_vecBoxes);
    EXPECT_EQ(StringC(L"L12007 lies in the exclusion zone Well. Store it anyway?"), m_strLastBox);
    EXPECT_EQ(oSecond, poPage->GetPointCtrlPtr()->GetSelectedPoint()) << "F3 goes on to the next point";

    m_vecBoxes.clear();
    m_unAnswer = 3;
    EXPECT_FALSE(poController->StoreMeasurement());
    EXPECT_NE(nullptr, poController->GetController(SES::ShotpegControllerC::CTL_StakeInsideZone)) << "the zones shown";
    EXPECT_EQ(std::vector<long>{0}, m_poModel->m_vecStoreInsideZones);
    m_unAnswer = 0;
    poController->OnActiveControllerClosed(SES::ShotpegControllerC::CTL_StakeInsideZone, GUI::EC_KEY_ESC);
    GUI::AppManagerC::Instance().AdvanceClock(10);
    EXPECT_EQ(nullptr, poController->GetController(SES::ShotpegControllerC::CTL_StakeInsideZone));
    EXPECT_EQ((std::vector<long>{8001, 8001}), m_vecBoxes) << "asked again once the zones close";
    EXPECT_EQ(ulPoints, m_oMeas.GetPointCount());
    m_poModel->m_pZoneGraphicsLayer = nullptr;
    UTL::ClearAssertionReports();
}
// The offsets from the point to stake along and across the line's azimuth, and the plan
// distance to the reference point F4 takes: the first measured point of the measurement
// job, none where it has no plan position or there is none; a grid point as it stands.
TEST_F(SeismicStakeoutTest, TheOffsetsAndTheReferencePoint)
{
    SES::ShotpegControllerC* poController = Start();
    SES::SeismicOffsetPageDialogC* poPage = poController->GetOffsetPage();
    ASSERT_NE(nullptr, poPage);
    m_poModel->SetDesignPos(Grid(100.0, 200.0));
    m_poModel->SetPositionRecord(Grid(104.0, 203.0));
    const struct
    {
        double dAzimuth;
        double dAlong;
        double dAcross;
    } aCases[] = {{0.0, 3.0, 4.0}, {std::numbers::pi / 2, 4.0, -3.0}, {std::numbers::pi, -3.0, -4.0}};
    for (const auto& oCase : aCases)
    {
        m_poModel->m_dLineAzimuth = oCase.dAzimuth;
        poController->ComputeLineOffsets();
        ASSERT_TRUE(m_poModel->m_bLineOffsetsValid);
        EXPECT_NEAR(oCase.dAlong, m_poModel->m_dAlongLine, 1e-9) << oCase.dAzimuth;
        EXPECT_NEAR(oCase.dAcross, m_poModel->m_dAcrossLine, 1e-9) << oCase.dAzimuth;
        EXPECT_NEAR(5.0, m_poModel->m_dLineOffsetDistance, 1e-9) << "3 m north and 4 m east";
    }
    EXPECT_FALSE(m_poModel->m_bRefPointDistanceValid) << "no reference point";

    poPage->OnF4Pressed();
    EXPECT_FALSE(m_poModel->m_bRefPointValid) << "F4 without a measured point";
    ODM::DbPointS oHeightOnly;
    oHeightOnly.m_strId = StringC(L"H");
    oHeightOnly.m_dHeight = 400.0;
    oHeightOnly.m_nDimension = 1;
    oHeightOnly.m_nPointClass = ABL::PointStoreC::CLASS_Measured;
    Store(m_oMeas, L"Skipped", 101.0, 201.0, 0, 30);
    const ODM::DbObjectC oHeight = m_oMeas.StorePoint(oHeightOnly);
    poPage->OnF4Pressed();
    EXPECT_EQ(oHeight, poPage->GetRefPointCtrl()->GetSelectedPoint()) << "the first measured point";
    EXPECT_FALSE(m_poModel->m_bRefPointValid) << "a point of one coordinate is no reference";
    m_oMeas.DeletePoint(oHeight);
    ODM::DbPointS oGrid;
    oGrid.m_strId = StringC(L"R");
    oGrid.m_dEast = 104.0;
    oGrid.m_dNorth = 200.0;
    oGrid.m_nCoordSystemKind = SensorData::PositionC::CK_Grid;
    oGrid.m_nPointClass = ABL::PointStoreC::CLASS_Measured;
    m_oMeas.StorePoint(oGrid);
    poPage->OnF4Pressed();
    ASSERT_TRUE(m_poModel->m_bRefPointValid);
    EXPECT_EQ(104.0, m_poModel->m_oRefPointPosition.GetEast()) << "a grid point is not converted again";
    poController->ComputeLineOffsets();
    ASSERT_TRUE(m_poModel->m_bRefPointDistanceValid);
    EXPECT_NEAR(3.0, m_poModel->m_dRefPointDistance, 1e-9);
    UTL::ClearAssertionReports();
}
// The offsets page stands first; the stake page keeps its number and gets its help page,
// also once the dialog is shown again; the title is fixed.
TEST_F(SeismicStakeoutTest, TheOffsetsPageStandsFirst)
{
    SES::ShotpegControllerC* poController = Start();
    SES::ShotpegDialogC* poDialog = poController->GetShotpegDialog();
    ASSERT_NE(nullptr, poDialog);
    for (int nShown = 0; nShown < 2; ++nShown)
    {
        SCOPED_TRACE(nShown);
        ASSERT_GE(poDialog->GetPageCount(), 2);
        EXPECT_EQ(poController->GetOffsetPage(), poDialog->GetPage(0));
        EXPECT_EQ(StringC(L"Offsets"), poDialog->GetPageTitle(0));
        const GUI::BaseDialogC* poStake = poDialog->FindPage(1);
        ASSERT_NE(nullptr, poStake);
        EXPECT_EQ(poController->GetSeismicStakePage(), poStake);
        EXPECT_EQ(poStake, poDialog->GetPage(1));
        EXPECT_EQ(695, poStake->GetHelpId());
        EXPECT_EQ(StringC(L"Seismic Stake Out"), poDialog->GetTitle());
        poDialog->OnDialogActivated();
    }
    UTL::ClearAssertionReports();
}
// A status bitmap always shows its frame and its symbol only while on; the page redraws the
// one whose symbol is on, both while both are off, neither while both are on.
TEST_F(SeismicStakeoutTest, TheStatusBitmapsByTheirSymbols)
{
    const struct
    {
        long lBitmap;
        bool bOn;
        std::vector<int> vecDrawn;
    } aBitmaps[] = {{RSC::BitmapManagerC::SEISMIC, false, {428}},
                    {RSC::BitmapManagerC::SEISMIC, true, {428, 839}},
                    {RSC::BitmapManagerC::NO_BITMAP, true, {428}}};
    for (const auto& oCase : aBitmaps)
    {
        SES::SeismicBitmapC oBitmap(0, oCase.lBitmap);
        oBitmap.SetSymbolOn(oCase.bOn);
        oBitmap.Draw();
        std::vector<int> vecDrawn;
        for (const auto& oDrawn : oBitmap.GetDrawnBitmaps())
        {
            vecDrawn.push_back(oDrawn.nIndex);
            EXPECT_EQ(SES::SeismicBitmapC::SIZE / 2, oDrawn.nX) << "centred";
        }
        EXPECT_EQ(oCase.vecDrawn, vecDrawn) << oCase.lBitmap << " " << oCase.bOn;
    }

    SES::ShotpegControllerC* poController = Start();
    SES::SeismicStakePageDialogC* poPage = poController->GetSeismicStakePage();
    ASSERT_NE(nullptr, poPage);
    SES::SeismicBitmapC* poInside = poPage->GetInsideZoneBitmap();
    SES::SeismicBitmapC* poCheckOff = poPage->GetZoneCheckOffBitmap();
    ASSERT_TRUE(poInside != nullptr && poCheckOff != nullptr);
    const struct
    {
        bool bInside;
        bool bCheckOff;
        bool bInsideDrawn;
        bool bCheckOffDrawn;
    } aStates[] = {{false, false, true, true}, {true, false, true, false}, {false, true, false, true}, {true, true, false, false}};
    for (const auto& oState : aStates)
    {
        poInside->SetSymbolOn(oState.bInside);
        poCheckOff->SetSymbolOn(oState.bCheckOff);
        const unsigned long ulInside = poInside->GetPaintCount();
        const unsigned long ulCheckOff = poCheckOff->GetPaintCount();
        poPage->UpdateCtrls();
        EXPECT_EQ(oState.bInsideDrawn, poInside->GetPaintCount() > ulInside) << oState.bInside << oState.bCheckOff;
        EXPECT_EQ(oState.bCheckOffDrawn, poCheckOff->GetPaintCount() > ulCheckOff) << oState.bInside << oState.bCheckOff;
    }
    UTL::ClearAssertionReports();
}
// The job refusing an annotation: the surveyor reads the database's error, the point keeps
// no half-written annotation and a width not written does not count for the reminder.
TEST_F(SeismicStakeoutTest, AnAnnotationTheJobRefusesIsReported)
{
    SES::ShotpegControllerC* poController = Start();
    const ODM::DbObjectC oStored = Store(m_oMeas, L"L12001", 20.0, 20.0);
    ASSERT_TRUE(poController->StorePointResult(oStored));
    for (const char* pszOperation : {"Begin", "Commit"})
    {
        SCOPED_TRACE(pszOperation);
        m_vecBoxes.clear();
        ODM::DbFaultC::FailAt(pszOperation);
        poController->WriteZoneAnnotation(StringC(L"0_Well"));
        EXPECT_EQ(1u, m_vecBoxes.size()) << "the error shown";
        EXPECT_EQ(StringC(), Annotation(oStored, 1));
        ODM::DbFaultC::FailAt(pszOperation);
        poController->WriteLineWidthAnnotation();
        EXPECT_EQ(StringC(), Annotation(oStored, 3));
        EXPECT_EQ(0, m_poModel->m_nPointsSinceReminder);
        ODM::DbFaultC::Clear();
    }
    poController->WriteZoneAnnotation(StringC(L"0_Well"));
    EXPECT_EQ(StringC(L"0_Well"), Annotation(oStored, 1)) << "written once the job takes it";
    UTL::ClearAssertionReports();
}
// The next point of the line: by id the nearest unstaked point to the last stored position,
// else the next entry of the line's list.
TEST_F(SeismicStakeoutTest, TheNextPointByIdOrByTheList)
{
    const ODM::DbObjectC oFirst = Store(m_oLine, L"L1", 0.0, 0.0);
    const ODM::DbObjectC oSecond = Store(m_oLine, L"L2", 10.0, 0.0);
    const ODM::DbObjectC oThird = Store(m_oLine, L"L3", 20.0, 0.0);
    m_poModel->m_bUseLinePrefix = true;
    m_poModel->m_strLinePrefix = StringC(L"L");
    SES::ShotpegControllerC* poController = Start();
    SES::SeismicStakePageDialogC* poPage = poController->GetSeismicStakePage();
    ASSERT_NE(nullptr, poPage);
    m_poModel->SetLastPos(Grid(19.0, 1.0));
    // The setting's answer: 0 yes, 1 no.
    const struct
    {
        long lById;
        ODM::DbObjectC oNext;
    } aCases[] = {{0, oThird}, {1, oSecond}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lById);
        ASSERT_TRUE(poPage->GetPointCtrlPtr()->SelectPoint(StringC(L"L1"), false));
        ASSERT_EQ(oFirst, poPage->GetPointCtrlPtr()->GetSelectedPoint());
        m_poModel->GetConfigModel()->SetNextPointById(oCase.lById);
        EXPECT_TRUE(poController->SelectNextPoint());
        EXPECT_EQ(oCase.oNext, poPage->GetPointCtrlPtr()->GetSelectedPoint());
    }
    UTL::ClearAssertionReports();
}

// A move to the next point, or the next point chosen by id, tests the zones once, at the point
// it ends on: the point just stored that the move skips is not tested, and a point inside a
// zone is asked about once (8009), by its own id.
TEST_F(SeismicStakeoutTest, AMoveOrAChoiceByIdTestsTheZonesOnceWhereItEnds)
{
    // Points with a position to stake.
    const auto Store3D = [this](const wchar_t* pszId, double dEast) {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = 0.0;
        oPoint.m_dHeight = 400.0;
        oPoint.m_nDimension = 3;
        return m_oLine.StorePoint(oPoint);
    };
    // The page follows its points with the receiver the measuring system.
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_GNSS);
    Store3D(L"L1", 0.0);
    Store3D(L"L2", 10.0);
    const ODM::DbObjectC oThird = Store3D(L"L3", 20.0);
    m_poModel->m_bUseLinePrefix = true;
    m_poModel->m_strLinePrefix = StringC(L"L");
    SES::ShotpegControllerC* poController = Start();
    SES::SeismicStakePageDialogC* poPage = poController->GetSeismicStakePage();
    ASSERT_NE(nullptr, poPage);
    m_poModel->m_poStakeZonesIter = new SES::ZonesListIteratorC(m_poModel);
    for (const double dX : {10.0, 20.0})
    {
        auto* poCircle = new SES::CircleZoneC();
        ASSERT_TRUE(poCircle->CreateCircle(GMP::Point3DC(dX, 0.0), 2.0));
        poCircle->m_strName = StringC(dX < 15.0 ? L"W2" : L"W3");
        ASSERT_TRUE(m_poModel->m_poStakeZonesIter->AddRowData(
            SES::ZonesListIteratorC::CreateRowDataFromExclusionZone(GMP::RefCountPtrC<GMP::CurveC>(poCircle)), false));
    }
    m_poModel->m_bZoneFileInUse = true;
    m_poConfig->m_bZonesActive = true;
    m_unAnswer = 0;
    // By the list from L1 the move passes L2, stored last; by id it takes the point nearest
    // to the last store. From L2 with L3 stored last, the list's end, the move stops on L3 and
    // tests nothing: that point was tested when it was staked.
    const struct
    {
        long lById;
        const wchar_t* pszFrom;
        double dLastEast;
        std::vector<long> vecBoxes;
    } aCases[] = {{1, L"L1", 10.0, {8009}}, {0, L"L1", 19.0, {8009}}, {1, L"L2", 20.0, {}}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszFrom);
        SCOPED_TRACE(oCase.lById);
        m_poModel->SetLastPos(Grid(oCase.dLastEast, 0.0));
        ASSERT_TRUE(poPage->GetPointCtrlPtr()->SelectPoint(StringC(oCase.pszFrom), false));
        GUI::AppManagerC::Instance().AdvanceClock(10);
        m_poModel->GetConfigModel()->SetNextPointById(oCase.lById);
        m_vecBoxes.clear();
        m_strLastBox = StringC();
        EXPECT_TRUE(poController->SelectNextPoint());
        GUI::AppManagerC::Instance().AdvanceClock(10);
        EXPECT_EQ(oThird, poPage->GetPointCtrlPtr()->GetSelectedPoint());
        EXPECT_EQ(oCase.vecBoxes, m_vecBoxes);
        if (!oCase.vecBoxes.empty())
        {
            EXPECT_NE(std::wstring::npos, m_strLastBox.Std().find(L"L3")) << m_strLastBox.ToUtf8();
        }
    }
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_None);
    UTL::ClearAssertionReports();
}
} // namespace
