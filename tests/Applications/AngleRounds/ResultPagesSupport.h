/*
 * Drives result controllers by key presses and reads back what they show as plain strings. Measure
 * fills the model and the job, StartView or Start puts a controller into a holder application,
 * Press feeds it keys, and Table, Cell and Row read the innermost view. The controllers work on
 * the same model the test holds, so a test can change the model directly and compare the cells
 * with the model's own results. Measure comes before the start of a view that needs data, and a
 * changed use of sets or targets needs a new Calculate unless a key press does it.
 */
#pragma once
// A measured series of three targets in the measurement job, each observation on a job
// point of its own, and an application that runs one result controller: its keys, the
// table shown and the boxes answered.
#include "../../Platform/ABLTPS/TpsTestSupport.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ConfigC.h"
#include "GUI/EditAngleCtrlC.h"
#include "GUI/EditDistanceCtrlC.h"
#include "GUI/FormatValue.h"
#include "GUI/ListMultiColCtrlC.h"
#include "GUI/TabbedDialogC.h"
#include "GUI/TableDialogC.h"
#include "ODM/DbPointS.h"
#include "SetsTestSupport.h"
#include "SOA_ViewResultControllerC.h"
#include "TBL/StationSetupC.h"

#include <cmath>

#include <map>

namespace ResultPages
{
using namespace SetsSupport;

// The caption of an enabled key, "-" for none.
inline std::string Caption(const GUI::FunctionKeyI& oKeys, unsigned short unIndex)
{
    GUI::FKeyDef oDef;
    // The definition is read only after the lookup succeeded. A key that exists but is disabled
    // gives "-" just like one that does not exist.
    return oKeys.GetFunctionKey(unIndex, oDef) && oDef.bEnabled ? oDef.strLable.ToUtf8() : "-";
}
// Every index contributes an entry, so the place in the string tells the key: three keys with only
// the second enabled as "Set" would give "- Set -".
inline std::string Keys(const GUI::FunctionKeyI& oKeys)
{
    std::string strKeys;
    for (unsigned short un = 0; un < GUI::FunctionKeyI::FKEY_COUNT; ++un)
    {
        strKeys += (un == 0 ? "" : " ") + Caption(oKeys, un);
    }
    return strKeys;
}
constexpr long CTL_View = 40;

class HolderApplicationC : public GUI::ApplicationC
{
public:
    // Only notes the code, without calling the base class or closing the application, so a test
    // can still read the list through m_poApplication.
    void OnActiveControllerClosed(long, long lExitCode) override { m_vlExitCodes.push_back(lExitCode); }
    // Told to the fixture, which outlives the application.
    bool Close(long lExitCode) override
    {
        m_pvlClosedWith->push_back(lExitCode);
        return GUI::ApplicationC::Close(lExitCode);
    }
    std::vector<long> m_vlExitCodes;
    // Start sets this before the application runs; Close writes through it without a check.
    std::vector<long>* m_pvlClosedWith = nullptr;
};

class ResultPagesTest : public TpsJobFixture
{
protected:
    void SetUp() override
    {
        TpsJobFixture::SetUp();
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        // Cleared after the texts are loaded, so that the assertion counts in the tests begin at
        // zero.
        UTL::ClearAssertionReports();
        m_vstrBoxes.clear();
        m_vlClosedWith.clear();
        m_mapPoints.clear();
        GUI::ConfigC::Instance()->SetAngleUnit(GUI::ConfigC::AU_Gon);
        m_poConfig = new SOA::ConfigModelC();
        m_poModel = new SOA::SetsModelC(m_poConfig);
        // The holder takes the model here and gives it up in TearDown; the raw pointers of the
        // fixture are not deleted.
        m_oHolder.SetModel(m_poModel);
        // Stands in for the surveyor: a box is noted as its number, a blank and its text, then
        // answered with the first key it offers. A box therefore needs at least one key.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) -> std::optional<GUI::KeyC> {
            m_vstrBoxes.push_back(std::to_string(oBox.GetMessageNumber()) + " " + oBox.GetText().ToUtf8());
            return GUI::KeyC::Function(oBox.GetKeys().front().unIndex);
        });
    }
    void TearDown() override
    {
        // The applications go first, while the model their controllers use is still held. The
        // answer function captures this fixture and is taken out before the fixture ends.
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        m_oHolder.SetModel(nullptr);
        TpsJobFixture::TearDown();
    }
    // Three targets in three sets, directions 0.3 rad apart, distances 50 m per target,
    // seen from the station ST; each observation on a job point of its own at the place
    // the sight puts it, the first one the target's point, and computed.
    void Measure(int eMethod = SOA::MM_A1A2B1B2, unsigned short unSets = 3)
    {
        ASSERT_TRUE(TBL::StationSetupC::Apply(StringC(L"ST"), STATION, INSTRUMENT_HEIGHT, ORIENTATION));
        MeasureSets(*m_poModel, *m_poConfig, eMethod, 3, unSets, [](unsigned short t, unsigned short s) {
            // The set offset is multiplied by the target number so that it survives the reduction
            // to the first target. Target 3 in set 2 is sighted at 0.9006 and target 1 at 0.3002,
            // which leaves 0.6004; an offset equal for all targets would cancel out.
            return SightS{0.3 * t + 0.0001 * s * t, 1.5 + 0.0001 * s, 50.0 * t + 0.001 * s};
        });
        m_poModel->CreateApplSettings();
        for (unsigned short t = 1; t <= 3; ++t)
        {
            SOA::TargetS& oTarget = *m_poModel->GetTarget(t);
            oTarget.m_bMeasureDist = true;
            oTarget.m_bUseDist = true;
            for (unsigned short s = 1; s <= m_poModel->GetSetCount(); ++s)
            {
                ODM::DbPointS oPoint;
                oPoint.m_strId = oTarget.m_strPointId;
                // The small offsets per set are left out, so a target's points coincide in all
                // sets. Target 1 lies 50 * sin(1.5) = 49.875 m away in direction 0.5, at about
                // east 1023.91 and north 2043.77.
                oPoint.m_dEast = STATION.GetEast() + 50.0 * t * std::sin(1.5) * std::sin(0.3 * t + ORIENTATION);
                oPoint.m_dNorth = STATION.GetNorth() + 50.0 * t * std::sin(1.5) * std::cos(0.3 * t + ORIENTATION);
                oPoint.m_dHeight = 100.0;
                const ODM::DbObjectC oStored = m_oJob.StorePoint(oPoint);
                ASSERT_TRUE(m_poModel->SetUniqueId(oStored.GetId(), t, s));
                m_mapPoints[std::make_pair(t, s)] = oStored;
            }
            oTarget.m_ulUniqueId = m_mapPoints[std::make_pair(t, static_cast<unsigned short>(1))].GetId();
        }
        // Angles and distances are computed separately; a test that changes the use of one kind
        // repeats that calculation.
        ASSERT_TRUE(m_poModel->Calculate(SOA::CALC_Angle));
        ASSERT_TRUE(m_poModel->Calculate(SOA::CALC_Distance));
    }
    size_t Count(const char* pszName) const
    {
        return m_oJob.ListRecords(m_poModel->GetApplSettings(), pszName, nullptr).size();
    }
    // The events are dispatched before returning, so the caller finds the view already open. The
    // typed pointer is handed back for the caller's convenience and is not to be deleted there.
    template <class ControllerT> ControllerT* Start(ControllerT* poController)
    {
        m_poApplication = new HolderApplicationC();
        m_poApplication->m_pvlClosedWith = &m_vlClosedWith;
        EXPECT_TRUE(m_poApplication->AddController(CTL_View, poController, true));
        GUI::AppManagerC::Instance().StartApplication(m_poApplication, 99090);
        GUI::AppManagerC::Instance().DispatchEvents();
        return poController;
    }
    SOA::ViewResultControllerC* StartView(unsigned long unMode)
    {
        // The mode is set on the model beforehand, since the controller gets no mode of its own.
        m_poModel->SetViewMode(unMode);
        return Start(new SOA::ViewResultControllerC(nullptr, m_poModel));
    }
    static bool Press(const GUI::KeyC& oKey)
    {
        const bool bTaken = GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
        return bTaken;
    }
    // The index counts from zero: PressF(0) is F1, PressF(2) is F3 and PressF(3) is F4.
    static bool PressF(unsigned short unIndex) { return Press(GUI::KeyC::Function(unIndex)); }
    // The shown table of the active controller's view.
    GUI::ListMultiColCtrlC* Table() const
    {
        GUI::ControllerC* poActive = m_poApplication->GetActiveController();
        // A view can open another controller on top of itself, as the sets view does for the
        // targets of a set, so the chain is followed to its end.
        while (poActive != nullptr && poActive->GetActiveController() != nullptr)
        {
            poActive = poActive->GetActiveController();
        }
        // Gives null without an active controller or when the shown dialog is not a table dialog.
        auto* poDialog = poActive == nullptr ? nullptr : dynamic_cast<GUI::TableDialogC*>(GUI::TabbedDialogC::GetShownDialog(poActive->GetActiveDialog()));
        return poDialog == nullptr ? nullptr : poDialog->GetTable();
    }
    // Needs a shown table, for Table() is not checked here. The column comes first, whereas Row
    // takes the row first.
    std::string Cell(short nColumn, short nRow) const { return Table()->GetCellText(nColumn, nRow).ToUtf8(); }
    // The cells are joined in the order of the columns asked for, for example "2|No|-----".
    std::string Row(short nRow, std::initializer_list<short> lColumns) const
    {
        std::string strRow;
        for (const short nColumn : lColumns)
        {
            strRow += (strRow.empty() ? "" : "|") + Cell(nColumn, nRow);
        }
        return strRow;
    }
    // Expected angles go through the edit control's own formatting, so the tests do not spell out
    // digits or units.
    static std::string Angle(double dRadians) { return GUI::EditAngleCtrlC::Value2String(dRadians, -1, true).ToUtf8(); }
    static std::string Dist(double dMetres) { return GUI::EditDistanceCtrlC::Value2String(dMetres, true).ToUtf8(); }

    SOA::ConfigModelC* m_poConfig = nullptr;
    SOA::SetsModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHolder;
    HolderApplicationC* m_poApplication = nullptr;
    std::vector<std::string> m_vstrBoxes;
    std::vector<long> m_vlClosedWith;
    std::map<std::pair<unsigned short, unsigned short>, ODM::DbObjectC> m_mapPoints;
    // Inline, so that the header can define the member for several test files without a duplicate
    // definition.
    static inline const SensorData::PositionC STATION{1000.0, 2000.0, 100.0, 3, SensorData::PositionC::CK_Grid};
    static constexpr float INSTRUMENT_HEIGHT = 1.6F;
    static constexpr double ORIENTATION = 0.2;
};
} // namespace ResultPages
