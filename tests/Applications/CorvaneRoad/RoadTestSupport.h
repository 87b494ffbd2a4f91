#pragma once
#include <optional>
// Builders and fakes shared by the tests of the road objects: straight stringlines, a
// road layer of them, a set-out method whose answer a test chooses, and a configuration
// of the test's own that holds them.
#include "../Corvane/CorvaneTestSupport.h"

#include "ABL/SystemStateC.h"
#include "Common/ConfigSetArchiveC.h"
#include "CV_Crosssection.h"
#include "CV_JobSelectionInfo.h"
#include "CV_ObjectWizardModel.h"
#include "CV_Layer.h"
#include "CV_ModelManager.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadModel.h"
#include "CV_TpsRoadModel.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutValueItems.h"
#include "CV_SlopeModel.h"
#include "CV_StringlineModel.h"
#include "CV_XSlopeModel.h"
#include "GMP/LineC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "TBL/SurveyModelC.h"
#include "SensorData/PositionC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <unistd.h>
#include <string>
#include <vector>

namespace RoadTest
{
// A stringline parallel to the easting axis at an offset (positive right, i.e. south),
// its plan cut into elements at the given distances, at a constant height or with the
// profile cut at its own distances.
inline GMP::RefCountPtrC<CV::RoadStringlineC> MakeLine(std::uint32_t ulId, double dOffset, double dLength,
                                                       double dHeight, const std::vector<double>& vecHzCuts = {},
                                                       const std::vector<double>& vecVtCuts = {})
{
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
    spLine->SetUniqueId(ulId);
    spLine->SetStringlineName("L" + std::to_string(ulId));
    std::vector<double> vecHz = vecHzCuts;
    vecHz.push_back(dLength);
    double dFrom = 0.0;
    for (const double dTo : vecHz)
    {
        EXPECT_TRUE(spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(dFrom, -dOffset), GMP::Point3DC(dTo, -dOffset))));
        dFrom = dTo;
    }
    std::vector<double> vecVt = vecVtCuts;
    vecVt.push_back(dLength);
    dFrom = 0.0;
    for (const double dTo : vecVt)
    {
        EXPECT_TRUE(spLine->AddVerticalElement(GMP::LineC(GMP::Point3DC(dFrom, dHeight), GMP::Point3DC(dTo, dHeight))));
        dFrom = dTo;
    }
    return spLine;
}

// The normal line of the lines above at an easting: from the point on the easting axis,
// to the right (south), 10 m long.
inline GMP::LineC NormalAt(double dEasting)
{
    GMP::LineC oLine;
    EXPECT_EQ(GMP::GMP_S_OK, oLine.Create(GMP::Point3DC(dEasting, 0.0), -M_PI / 2.0, 10.0));
    return oLine;
}

// A layer of the lines; the first id names its centreline (0: none).
inline GMP::RefCountPtrC<CV::RoadLayerC> MakeLayer(const std::vector<GMP::RefCountPtrC<CV::RoadStringlineC>>& vecLines,
                                                   std::uint32_t ulCentrelineId)
{
    GMP::RefCountPtrC<CV::RoadLayerC> spLayer(new CV::RoadLayerC());
    spLayer->SetName(StringC(L"Layer"));
    for (const auto& spLine : vecLines)
    {
        EXPECT_TRUE(spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spLine.Get())));
    }
    spLayer->SetCentrelineId(ulCentrelineId);
    if (ulCentrelineId != 0)
    {
        spLayer->SetCentreline(CV::ElementIdentityC(ulCentrelineId, CV::ElementIdentityC::SD_RoadJob));
    }
    return spLayer;
}

// A set-out method whose chainage answer the test sets; command 5005 runs the hook.
class StepMethodC : public CV::SetoutMethodI
{
public:
    explicit StepMethodC(long lId)
    {
        SetInfoPageConfig(new CV::InfoPageConfigC(lId, 0));
        // The cross-slope methods keep the reference shift, the slope methods their slope
        // and hinge values too: their models hold them.
        const bool bCrossSlope = lId == 3 || lId == 503;
        const bool bSlope = lId == 2 || lId == 502 || lId == 4 || lId == 504 || lId == 8 || lId == 509;
        if (bSlope)
        {
            SetModel(new CV::SlopeModelC());
        }
        else
        {
            SetModel(bCrossSlope ? static_cast<CV::SetoutModelC*>(new CV::XSlopeModelC()) : new CV::StringlineModelC());
        }
    }
    void ComputeActualValues() override { ++m_nActualValues; }
    void Reset() override
    {
        ++m_nResets;
        CV::SetoutMethodI::Reset();
    }
    long OnChainageChanged(bool) override
    {
        ++m_nChainageCalls;
        return m_lResult;
    }
    void OnCommand(long lCommandId, long) override
    {
        m_vecCommands.push_back(lCommandId);
        if (lCommandId == 5005 && m_fnRecompute)
        {
            m_fnRecompute();
        }
    }
    // The reflector's place away from its plumb position, when the test gives one.
    bool AdjustPositioningPoint(const GMP::Point3DC&, GMP::Point3DC& oCorrection) override
    {
        if (!m_oCorrection)
        {
            return false;
        }
        oCorrection = *m_oCorrection;
        return true;
    }
    long m_lResult = 0;
    int m_nChainageCalls = 0;
    int m_nActualValues = 0;
    int m_nResets = 0;
    std::vector<long> m_vecCommands;
    std::function<void()> m_fnRecompute;
    std::optional<GMP::Point3DC> m_oCorrection;
};

struct BoxS
{
    long lKind;
    long lNumber;
    std::string strText;
};

// Runs with a configuration of the test's own (application type 10130) whose methods
// are StepMethodC, the road model registered, and every message box recorded and
// answered from a list of function keys (F6 when the list is used up).
class RoadFixture : public ::testing::Test
{
protected:
    static constexpr long TEST_APPL_TYPE = 10130;

    void SetUp() override
    {
        UTL::ClearAssertionReports();
        GUI::AppManagerC::Instance().ClearFatalError();
        // No archive of an earlier run is read: the folder does not exist.
        ConfigSetArchiveC::SetSettingsFolder(
            (std::filesystem::temp_directory_path() / ("corvane-road-none-" + std::to_string(::getpid()))).string());
        ABL::SystemStateC::Instance()->SetPreselectedTask(0, {});
        m_poConfig = CreateConfig();
        for (const long lId : StepMethodIds())
        {
            m_poConfig->m_oMethods.AddSetoutMethod(new StepMethodC(lId));
        }
        ASSERT_TRUE(Container()->AddConfig(m_poConfig));
        ASSERT_TRUE(Container()->SetActiveConfig(TEST_APPL_TYPE));
        UseMethod(1);
        // The first road model stays registered for the whole run; the manager would refuse
        // another one and leave it to the caller.
        if (CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road) == nullptr)
        {
            CV::ModelManagerC::Instance()->AddModel(new CV::TpsRoadModelC(), CV::MODEL_Road);
        }
        m_poSurveyModel = new TBL::SurveyModelC();
        RoadModel()->SetSurveyModel(m_poSurveyModel);
        RoadModel()->AttachPosition();
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back({oBox.GetMessageKind(), oBox.GetMessageNumber(), oBox.GetText().ToUtf8()});
            const unsigned short unKey = m_vecAnswers.empty() ? 5 : m_vecAnswers.front();
            if (!m_vecAnswers.empty())
            {
                m_vecAnswers.erase(m_vecAnswers.begin());
            }
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(unKey));
        });
    }

    // The configuration the fixture runs with (it is registered and owned by the container).
    virtual CorvaneTest::FakeConfigC* CreateConfig() const { return new CorvaneTest::FakeConfigC(TEST_APPL_TYPE); }
    // The methods the fixture stands in for; a test of a real method leaves its ids out.
    virtual std::vector<long> StepMethodIds() const { return {1, 3, 7, 503, 507}; }

    void TearDown() override
    {
        RoadModel()->DetachPosition();
        GUI::ClockC::Instance().SetVirtual(false);
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        Container()->DestroyConfig(TEST_APPL_TYPE);
        Container()->SetActiveConfig(ODM::DbApplicationC::AT_Corvane);
        Container()->SetCheckSetoutActive(false);
        CV::JobSelectionInfoC::DeleteInstance();
        ABL::SystemStateC::Instance()->SetPreselectedTask(0, {});
        ObjectWizard()->Reset(0);
    }

    static CV::ConfigContainerC* Container() { return CV::ConfigContainerC::Instance(); }
    static CV::ObjectWizardModelC* ObjectWizard() { return Container()->GetActiveObjectWizardModel(); }
    static CV::RoadConfigModelC* RoadConfig() { return Container()->GetActiveRoadConfigModel(); }
    static CV::RoadModelC* RoadModel()
    {
        return dynamic_cast<CV::RoadModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road));
    }

    StepMethodC* UseMethod(long lId)
    {
        EXPECT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(lId));
        return static_cast<StepMethodC*>(m_poConfig->m_oMethods.GetActiveSetoutMethod());
    }
    static CV::SetoutModelC* SetoutModel() { return Container()->GetActiveSetoutModel(); }

    // The instrument delivers a grid position, from a tracking measurement or not.
    void FeedPosition(const GMP::Point3DC& oPosition, bool bTracking)
    {
        TPI::MeasDataC oMeasurement;
        oMeasurement.m_nMode = bTracking ? TPI::MeasDataC::MODE_Tracking : TPI::MeasDataC::MODE_Single;
        oMeasurement.m_unFlags = TPI::MeasDataC::FLAG_Position | TPI::MeasDataC::FLAG_Distance;
        m_poSurveyModel->OnSensorRecord(oMeasurement, SensorData::PositionC(oPosition.GetX(), oPosition.GetY(), oPosition.GetZ(), 3,
                                                                          SensorData::PositionC::CK_Grid));
    }

    CorvaneTest::FakeConfigC* m_poConfig = nullptr;
    TBL::SurveyModelC* m_poSurveyModel = nullptr;
    std::vector<unsigned short> m_vecAnswers;
    std::vector<BoxS> m_vecBoxes;
};

// Sets a road configuration item for the life of the object and puts the old value back.
template <typename T>
class ConfigItemScopeC
{
public:
    ConfigItemScopeC(CV::RoadConfigModelC* poModel, long lId, T value) : m_poModel(poModel), m_lId(lId)
    {
        m_bHad = m_poModel->GetItemVal(m_lId, m_old);
        EXPECT_TRUE(m_poModel->SetItemVal(m_lId, value));
    }
    ~ConfigItemScopeC()
    {
        if (m_bHad)
        {
            m_poModel->SetItemVal(m_lId, m_old);
        }
        else
        {
            m_poModel->SetItemEmpty(m_lId);
        }
    }
    ConfigItemScopeC(const ConfigItemScopeC&) = delete;
    ConfigItemScopeC& operator=(const ConfigItemScopeC&) = delete;

private:
    CV::RoadConfigModelC* m_poModel;
    long m_lId;
    T m_old{};
    bool m_bHad = false;
};
} // namespace RoadTest
