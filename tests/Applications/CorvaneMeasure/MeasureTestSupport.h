#pragma once
// The road fixture with every stake and check method id, and what the measuring pages'
// lines show.
#include "../CorvaneRoad/RoadTestSupport.h"

#include "Common/TextDatabaseC.h"
#include "CV_CrownModel.h"
#include "GUI/ApplicationC.h"
#include "GUI/BaseCtrlC.h"
#include "ODM/DbApplicationC.h"

#include <string>
#include <vector>

namespace MeasureTest
{
// A road text as the screen shows it.
inline std::string Text(unsigned long ulToken)
{
    return StringC(ODM::DbApplicationC::AT_Corvane, ulToken).ToUtf8();
}

inline std::string Shown(const GUI::BaseCtrlC& oCtrl)
{
    return oCtrl.GetShownText().ToUtf8();
}

// Records the event ids a subject announces.
struct AnnouncementsS
{
    void OnEvent(long lEventId, long) { vlEvents.push_back(lEventId); }
    std::vector<long> vlEvents;
};

class MeasureFixture : public RoadTest::RoadFixture
{
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        // The fixture registers 1, 3, 7, 503 and 507.
        for (const long lId : {2L, 4L, 5L, 6L, 8L, 501L, 502L, 504L, 505L, 506L, 508L, 509L})
        {
            auto* poMethod = new RoadTest::StepMethodC(lId);
            // The crown methods keep the cross-slope differences.
            if (lId == 5 || lId == 505)
            {
                poMethod->SetModel(new CV::CrownModelC());
            }
            m_poConfig->m_oMethods.AddSetoutMethod(poMethod);
        }
        // A straight centreline of 200 m from chainage 0 along the easting axis.
        auto spLayer = RoadTest::MakeLayer({RoadTest::MakeLine(1, 0.0, 200.0, 100.0)}, 1);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(0));
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        ObjectWizard()->GetData()->m_oLayerCollection.Clear();
        RoadFixture::TearDown();
    }
    // A page of the measuring controller, shown by an application of its own.
    template <class PageT> static PageT* ShowPage(long lPageId)
    {
        auto* poPage = new PageT();
        auto* poController = new GUI::ControllerC();
        poController->AddDialog(lPageId, poPage, true);
        auto* poApplication = new GUI::ApplicationC();
        EXPECT_TRUE(poApplication->AddController(2000, poController, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10051);
        return poPage;
    }
    // Every item of the active method is announced as changed.
    static void NotifyAll() { SetoutModel()->GetNotifier().Notify(5001, 0); }
};
} // namespace MeasureTest
