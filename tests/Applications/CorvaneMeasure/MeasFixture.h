#pragma once
// The measuring controller on a road of straight lines (the road tests' fixture), run in
// an application of its own with the simulated instrument set up in a measurement job.
#include "JobFixture.h"

#include "CV_MeasController.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "TBL/StationSetupC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"

namespace MeasTest
{
// The measuring controller with plain pages of its own, or with the measuring pages.
class TestMeasControllerC : public CV::MeasControllerC
{
public:
    explicit TestMeasControllerC(bool bMeasuringPages = false)
        : CV::MeasControllerC(false), m_bMeasuringPages(bMeasuringPages)
    {
    }
    GUI::BaseDialogC* CreatePageDialog(long lPageId) override
    {
        if (m_bMeasuringPages)
        {
            return CV::MeasControllerC::CreatePageDialog(lPageId);
        }
        auto* poPage = new GUI::StandardDialogC();
        poPage->SetTitle(StringC::Format(L"page %ld", lPageId));
        return poPage;
    }
    TBL::SurveyModelC* Survey() { return TBL::MeasurementC::GetSurveyModel(); }

private:
    bool m_bMeasuringPages;
};

class MeasFixture : public RoadTest::JobFixture
{
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        GUI::ClockC::Instance().SetVirtual(true);
        TPI::SimulatedInstrumentC::Instance().Reset();
        TPI::OrlaCoreFacade::ClearRecords();
        m_poMeasJob = &CreateJob(L"Meas");
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poMeasJob, m_poMeasJob->GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        // A road of three lines along the easting axis, 100 m long at height 100, centreline 2.
        m_spLayer = RoadTest::MakeLayer({RoadTest::MakeLine(1, -5.0, 100.0, 100.0), RoadTest::MakeLine(2, 0.0, 100.0, 100.0),
                                         RoadTest::MakeLine(3, 5.0, 100.0, 100.0)},
                                        2);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
        // A task has its lines (the stringline's, the cross slope's two): the measuring
        // controller names them in the job.
        ObjectWizard()->SetSelectedLayer(0);
        const std::pair<long, CV::ObjectWizardModelC::LineKindE> aLines[] = {
            {2, CV::ObjectWizardModelC::LINE_Mid}, {1, CV::ObjectWizardModelC::LINE_LftXSlope}, {3, CV::ObjectWizardModelC::LINE_RgtXSlope}};
        for (const auto& [lId, eKind] : aLines)
        {
            ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(lId, CV::ElementIdentityC::SD_RoadJob), eKind);
        }
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().DispatchEvents();
        TPI::SimulatedInstrumentC::Instance().Reset();
        JobFixture::TearDown();
    }
    // Starts an application whose controller 2000 is the measuring controller.
    TestMeasControllerC* StartController(bool bMeasuringPages = false)
    {
        auto* poApplication = new GUI::ApplicationC();
        m_poController = new TestMeasControllerC(bMeasuringPages);
        EXPECT_TRUE(poApplication->AddController(CV::BaseMeasControllerC::CTL_ID_ROAD_TABBED, m_poController, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10051);
        GUI::AppManagerC::Instance().DispatchEvents();
        return m_poController;
    }
    static void SetUpStation(double dE, double dN, double dH, float fIh)
    {
        TBL::StationSetupC::Apply(StringC(L"ST1"), SensorData::PositionC(dE, dN, dH, 3, SensorData::PositionC::CK_Grid), fIh,
                                  0.0);
    }
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }
    GUI::TabbedDialogC* Tabbed() const { return m_poController->GetTabbedDialog(); }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
    ODM::DbDatabaseC* m_poMeasJob = nullptr;
    TestMeasControllerC* m_poController = nullptr;
};
} // namespace MeasTest
