#pragma once
// The road fixture with every stake and check method, a configuration whose measuring and
// configuration screens are plain recording controllers, and a define controller shown by
// an application of its own.
#include "../CorvaneRoad/RoadTestSupport.h"

#include "CV_ControllerIds.h"
#include "CV_DefineController.h"
#include "CV_DefineDialog.h"
#include "CV_SelectElementModel.h"
#include "GUI/ApplicationC.h"
#include "GUI/InfoMessage.h"
#include "GUI/KeyC.h"
#include "UTL/Report.h"

#include <string>
#include <vector>

namespace DefineTest
{
// What the stand-in screens and dialogs saw, in order.
inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> s_vJournal;
    return s_vJournal;
}

// A measuring or configuration screen: it records its activations.
class ScreenC : public GUI::ControllerC
{
public:
    explicit ScreenC(std::string strName) : m_strName(std::move(strName))
    {
        AddDialog(1, new GUI::StandardDialogC(), true);
    }
    void Setup() override { Journal().push_back(m_strName + " setup"); }
    void OnControllerActivated() override
    {
        Journal().push_back(m_strName + " shown");
        GUI::ControllerC::OnControllerActivated();
    }
    std::string m_strName;
};

// The fixture's configuration with screens of its own for measuring and configuring.
class ScreensConfigC : public CorvaneTest::FakeConfigC
{
public:
    explicit ScreensConfigC(long lApplType) : FakeConfigC(lApplType) {}
    GUI::ControllerC* CreateMeasController() override { return new ScreenC("measuring"); }
    GUI::ControllerC* CreateConfigurationController() override { return new ScreenC("configuration"); }
};

// A define dialog of the layer line only.
class LayerDialogC : public CV::DefineDialogC
{
public:
    long GetCtrlLineId(unsigned short unIndex) override { return unIndex == 1 ? LINE_Layer : LINE_End; }
    void InitCtrl(long lLineId) override
    {
        ++m_nInits;
        CV::DefineDialogC::InitCtrl(lLineId);
    }
    int m_nInits = 0;
};

class FixtureBaseC : public RoadTest::RoadFixture
{
protected:
    CorvaneTest::FakeConfigC* CreateConfig() const override { return new ScreensConfigC(TEST_APPL_TYPE); }
    std::vector<long> StepMethodIds() const override
    {
        return {1, 2, 3, 4, 5, 6, 7, 8, 501, 502, 503, 504, 505, 506, 507, 508, 509};
    }
    void SetUp() override
    {
        RoadFixture::SetUp();
        Journal().clear();
        GUI::ClearInfoMessage();
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        ObjectWizard()->GetData()->m_oLayerCollection.Clear();
        RoadFixture::TearDown();
    }
    // Adds a straight layer of a centreline (id 1) and one more line (id 2) at 5 m.
    static void AddLayer(const char* pszName, bool bCentreline = true)
    {
        auto spLayer = RoadTest::MakeLayer({RoadTest::MakeLine(1, 0.0, 200.0, 100.0), RoadTest::MakeLine(2, 5.0, 200.0, 100.0)},
                                           bCentreline ? 1 : 0);
        spLayer->SetName(StringC::FromUtf8(pszName));
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
    }
    static bool Press(const GUI::KeyC& oKey)
    {
        const bool bTaken = GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
        return bTaken;
    }
    static GUI::ControllerC* Show(long lId, GUI::ControllerC* poController)
    {
        auto* poApplication = new GUI::ApplicationC();
        EXPECT_TRUE(poApplication->AddController(lId, poController, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10051);
        GUI::AppManagerC::Instance().DispatchEvents();
        return poController;
    }
    std::vector<long> BoxNumbers() const
    {
        std::vector<long> vlNumbers;
        for (const RoadTest::BoxS& oBox : m_vecBoxes)
        {
            vlNumbers.push_back(oBox.lNumber);
        }
        return vlNumbers;
    }
};
} // namespace DefineTest
