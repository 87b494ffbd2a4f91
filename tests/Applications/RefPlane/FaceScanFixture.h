/*
 * Sets up a simulated total station in front of a stored wall and gives tests the means to scan it
 * and read back the results. SetUp stores the wall as a plane, loads it into the total station's
 * model and covers it with panels. A test then chooses a rectangle with Area, calls Start, lets
 * virtual time pass with Wait or WaitWhileScanning and collects the points with Stored. The
 * instrument, the clock and the application manager are shared singletons, so TearDown closes the
 * application and resets the instrument for the next test.
 */
#pragma once
#include "ABL/PointStoreC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "ModelFixture.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbTableRecords.h"
#include "REP_ScanningPntsResultAccessor.h"
#include "REP_TPS_FaceScanTabbedController.h"
#include "REP_TPS_RefPlaneModel.h"
#include "REP_TPS_ScanConfigurator.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/NamedEntry.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

// Keeps its children's exit codes.
class ScanHostApplicationC : public GUI::ApplicationC
{
public:
    // The base class is not called, so an ending child only leaves its code here; TearDown closes
    // the application.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override { m_vecExits.push_back(lExitCode); }
    std::vector<long> m_vecExits;
};

// A wall 10 m north of the instrument (the plane y = 10, its front to the south), panels on
// it that reflectorless sights meet, and the total station's model on a grid scan of it.
class FaceScanFixture : public ModelFixture
{
protected:
    // The instrument's height above the station, which stands at height 0; Sight measures its
    // vertical angles from there.
    static constexpr double EYE = 0.5;
    static constexpr long CTL_Scan = 7;

    void SetUp() override
    {
        ModelFixture::SetUp();
        // Time then moves on through Wait, so a scan of a minute takes no real minute.
        GUI::ClockC::Instance().SetVirtual(true);
        TPI::SimulatedInstrumentC::Instance().Reset();
        TPI::OrlaCoreFacade::ClearRecords();
        SensorData::PositionC oStation(0.0, 0.0, 0.0, 3, SensorData::PositionC::CK_Grid);
        oStation.SetHeightKind(SensorData::PositionC::HK_Orthometric);
        TPI::InstrumentSetupC::SetCurrent(oStation, static_cast<float>(EYE), 0.0);
        REP::ConfigModelC::GetLastUsedConfigModel()->SetFaceScanDistance(0.05);
        AddPoints({{-10, 10, 0}, {10, 10, 0}, {10, 10, 10}, {-10, 10, 10}});
        // Halfway between the instrument and the wall, so the positive side faces the instrument.
        m_poModel->SetPositiveSidePointRef(StorePoint(L"Front", 0, 5, 5));
        m_poModel->SetItemVal(REP::DefineReferencePlaneModelC::MI_PLANE_ID, StringC(L"Wall"));
        ASSERT_TRUE(m_poModel->StorePlane());
        m_poTps = new REP::TPS::RepTpsRefPlaneModelC(m_poDb.get());
        // The handler holds the model from here on; TearDown lets go of it by setting null.
        m_oTps.SetModel(m_poTps);
        ASSERT_TRUE(m_poTps->LoadPlane(m_poModel->GetPlaneRecordRef()));
        AddPanel(0.0);
    }
    void TearDown() override
    {
        // Null in tests that never call Start. The application is closed and its events are
        // dispatched while the model still exists, because the scan's controller was built on that
        // model.
        if (m_poApp != nullptr)
        {
            m_poApp->Close(GUI::EC_KEY_QUIT);
            GUI::AppManagerC::Instance().DispatchEvents();
        }
        UTL::ClearNamedEntries();
        m_oTps.SetModel(nullptr);
        TPI::SimulatedInstrumentC::Instance().Reset();
        ModelFixture::TearDown();
    }

    // Two panels covering the wall, that far in front of it.
    static void AddPanel(double dFront, double dX1 = -20, double dX2 = 20, double dZ1 = -5, double dZ2 = 20)
    {
        // A positive distance brings the panel nearer to the instrument: 0.05 puts it at y = 9.95.
        const double dY = 10.0 - dFront;
        TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
        // Panels are triangles; this one and the next share the diagonal from lower left to upper
        // right and so fill the rectangle.
        ASSERT_TRUE(oInstrument.AddPanel({{{dX1, dY, dZ1}, {dX2, dY, dZ1}, {dX2, dY, dZ2}}}));
        ASSERT_TRUE(oInstrument.AddPanel({{{dX1, dY, dZ1}, {dX2, dY, dZ2}, {dX1, dY, dZ2}}}));
    }
    // The direction (Hz, V) in which the instrument sees a place of the wall.
    static std::pair<double, double> Sight(double dX, double dZ)
    {
        double dHz = std::atan2(dX, 10.0);
        // Directions left of north come out negative and are turned into the range from 0 to a
        // full circle: for dX = -10, -45 degrees become 315.
        dHz += dHz < 0.0 ? 2.0 * std::numbers::pi : 0.0;
        // V counts from the zenith: a place at the instrument's own height, dZ = 0.5, gives 90
        // degrees, a higher one less.
        return {dHz, std::atan2(std::hypot(dX, 10.0), dZ - EYE)};
    }
    // A rectangle of the wall as the scan's area, with its spacings.
    REP::TPS::ScanConfiguratorC& Area(long lTask, double dX1, double dZ1, double dX2, double dZ2, double dSpacing)
    {
        // The task is set first, and the configurator is fetched from the model after that.
        m_poTps->SetTask(lTask);
        REP::TPS::ScanConfiguratorC& oConfigurator = *m_poTps->GetScanConfigurator();
        // Two opposite corners are enough for the area, in either order of height.
        for (const auto& [dX, dZ] : {std::pair(dX1, dZ1), std::pair(dX2, dZ2)})
        {
            const auto [dHz, dV] = Sight(dX, dZ);
            EXPECT_TRUE(oConfigurator.AddAreaPoint(dHz, dV));
        }
        oConfigurator.SetSpacing1(dSpacing);
        oConfigurator.SetSpacing2(dSpacing);
        return oConfigurator;
    }
    // The scan on the screen of an application of its own.
    REP::TPS::FaceScanTabbedControllerC* Start()
    {
        // Call Start once in a test: TearDown closes only the application held in m_poApp.
        m_poApp = new ScanHostApplicationC();
        GUI::AppManagerC::Instance().StartApplication(m_poApp, 10035);
        m_poScan = new REP::TPS::FaceScanTabbedControllerC(m_poTps);
        EXPECT_TRUE(m_poApp->AddController(CTL_Scan, m_poScan, true));
        GUI::AppManagerC::Instance().DispatchEvents();
        return m_poScan;
    }
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }
    // Until the scan leaves scanning, at most a minute.
    void WaitWhileScanning()
    {
        // At most 600 steps of 100 ms. The loop also ends quietly when the minute is up, so a test
        // that needs the scan finished has to check its state.
        for (int n = 0; n < 600 && m_poScan->GetScanState() == REP::TPS::FaceScanTabbedControllerC::SS_Scanning; ++n)
        {
            Wait(100);
        }
    }
    // The scan's points in the order they were stored, with their scanning records.
    struct StoredS
    {
        std::wstring strId;
        ODM::DbPointS oPoint;
        // False if the point has no scanning record; the numbers below are then just their initial
        // zeros, not results.
        bool bRecord = false;
        long lCounter = 0;
        double dDeltaD = 0.0;
        double dX = 0.0;
        double dZ = 0.0;
    };
    std::vector<StoredS> Stored() const
    {
        std::vector<StoredS> vecStored;
        for (const ODM::DbPointS& oPoint : *m_poDb->LoadAllPoints())
        {
            // Keeps the ids that begin with "Scan"; the wall's corners and the point in front of
            // it are in the same job and are passed over.
            if (oPoint.m_strId.Std().rfind(L"Scan", 0) != 0)
            {
                continue;
            }
            StoredS oStored{oPoint.m_strId.Std(), oPoint};
            const ODM::DbObjectC oRef = m_poDb->FindPoint(oPoint.m_strId);
            const ODM::DbGenericResultC oRecord =
                m_poDb->FindRecord(oRef, REP::ScanningPntsResultAccessorC().GetTableName());
            if (!oRecord.IsNull())
            {
                REP::ScanningPntsResultAccessorC oResults(m_poDb.get(), oRecord);
                oStored.bRecord = true;
                oStored.lCounter = oResults.GetCounter();
                oStored.dDeltaD = oResults.GetDeltaDFromPlane();
                oStored.dX = oResults.GetXCoordinate();
                oStored.dZ = oResults.GetZCoordinate();
            }
            vecStored.push_back(oStored);
        }
        return vecStored;
    }

    GUI::ModelHandlerC m_oTps;
    REP::TPS::RepTpsRefPlaneModelC* m_poTps = nullptr;
    ScanHostApplicationC* m_poApp = nullptr;
    REP::TPS::FaceScanTabbedControllerC* m_poScan = nullptr;
};
