// A test application of the sets survey: the points of the measurement job given to the
// host (--meas-job), all but the station's, form a group in the order of their ids that is
// handed to the sets model as its targets, and measured in sets; or the next of them is taught with the
// point survey. The start page takes the measuring method, the number of sets, the
// remeasure policy, the timer's interval and delay in seconds (0: no timer) and the angle
// tolerance of the check against the predictions (0: no check) and the messages' time-out
// setting (0 none, 1 one second, ...) and whether the results follow the sets (1) as the
// series drivers run them: the measured summary, then the calculation selection or the
// remeasure choice; F1 measures the sets, F2 teaches the next point, and the page shows
// what was measured. F3 stores the points as a new point group of the name on the page,
// F4 opens the catalogue of the job's groups, whose chosen group is handed over instead;
// F5 measures a series of the chosen group from the number-of-sets input, or by a timer
// when the configuration (SHIFT F2) monitors by one, with the stored configuration.
#include "SetsProbeGroupsController.h"

#include "SOA_CalculationSelectionControllerC.h"
#include "SOA_ConfigControllerC.h"
#include "SOA_ConfigModel.h"
#include "SOA_DefMonitTimerControllerC.h"
#include "SOA_MeasuredSummaryControllerC.h"
#include "SOA_PointListModel.h"
#include "SOA_PointSurveyController.h"
#include "SOA_RemeasureControllerC.h"
#include "SOA_SetsModel.h"
#include "SOA_SetsNumberInputControllerC.h"
#include "SOA_SetsSurveyController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/DateTime.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr long CTL_Start = 1;
constexpr long CTL_PointSurvey = 41;
constexpr long CTL_SetsSurvey = 42;
constexpr long CTL_MeasSummary = 43;
constexpr long CTL_Remeasure = 44;
constexpr long CTL_CalcSelect = 45;
constexpr long CTL_Groups = 46;
constexpr long CTL_Series = 47;
constexpr long CTL_Config = 48;
constexpr unsigned long RV_MeasSummary = 6;
constexpr long EC_Compute = 101;
constexpr double SECONDS_PER_DAY = 86400.0;

enum LineE : long
{
    LN_Method = 1,
    LN_Sets,
    LN_Remeasure,
    LN_Interval,
    LN_Delay,
    LN_Tolerance,
    LN_TimeOut,
    LN_Results,
    LN_Targets,
    LN_Complete,
    LN_StdDevHz,
    LN_StdDevV,
    LN_Group
};

// The job points that become targets: every point but the station's, by id.
std::vector<ODM::DbPointS> ReadTargetPoints()
{
    std::vector<ODM::DbPointS> vPoints;
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    const TPI::InstrumentSetupC oSetup;
    if (poJob == nullptr)
    {
        return vPoints;
    }
    for (const ODM::DbPointS& oPoint : poJob->LoadPoints(ODM::DbPointFilterS()))
    {
        const bool bStation = oSetup.Get() != nullptr && oPoint.m_strId == oSetup.GetPointId();
        const bool bKnown = std::any_of(vPoints.begin(), vPoints.end(),
                                        [&](const ODM::DbPointS& o) { return o.m_strId == oPoint.m_strId; });
        if (!bStation && !bKnown)
        {
            vPoints.push_back(oPoint);
        }
    }
    std::sort(vPoints.begin(), vPoints.end(),
              [](const ODM::DbPointS& a, const ODM::DbPointS& b) { return a.m_strId.ToUtf8() < b.m_strId.ToUtf8(); });
    return vPoints;
}

class SetsProbeControllerC : public GUI::ControllerC
{
public:
    explicit SetsProbeControllerC(SOA::SetsModelC* poSetsModel) : m_poSetsModel(poSetsModel)
    {
        SetTitle(L"Sets probe");
        m_poDialog = new GUI::StandardDialogC();
        AddNumberLine(LN_Method, L"Method", GUI::ComboLineCtrlC::IC_Integer, 0.0, 4.0, 0.0);
        AddNumberLine(LN_Sets, L"Sets", GUI::ComboLineCtrlC::IC_Integer, 1.0, 200.0, 2.0);
        AddNumberLine(LN_Remeasure, L"Remeasure", GUI::ComboLineCtrlC::IC_Integer, 0.0, 2.0, 1.0);
        AddNumberLine(LN_Interval, L"Interval s", GUI::ComboLineCtrlC::IC_Integer, 0.0, 86400.0, 0.0);
        AddNumberLine(LN_Delay, L"Delay s", GUI::ComboLineCtrlC::IC_Integer, 0.0, 86400.0, 0.0);
        AddNumberLine(LN_Tolerance, L"Tolerance", GUI::ComboLineCtrlC::IC_Angle, 0.0, 0.1, 0.0);
        AddNumberLine(LN_TimeOut, L"Time-out", GUI::ComboLineCtrlC::IC_Integer, 0.0, 4.0, 0.0);
        AddNumberLine(LN_Results, L"Results", GUI::ComboLineCtrlC::IC_Integer, 0.0, 1.0, 0.0);
        AddNumberLine(LN_Targets, L"Targets", GUI::ComboLineCtrlC::IC_Integer, 0.0, 200.0, 0.0, false);
        AddNumberLine(LN_Complete, L"Complete sets", GUI::ComboLineCtrlC::IC_Integer, 0.0, 200.0, 0.0, false);
        AddNumberLine(LN_StdDevHz, L"s Hz", GUI::ComboLineCtrlC::IC_Angle, 0.0, 1.0, 0.0, false);
        AddNumberLine(LN_StdDevV, L"s V", GUI::ComboLineCtrlC::IC_Angle, 0.0, 1.0, 0.0, false);
        auto* poGroup = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LN_Group);
        poGroup->SetLabel(StringC(L"Group"));
        m_poDialog->AddCtrl(poGroup);
        AddDialog(1, m_poDialog, true);
        GUI::FKeyDef oKey;
        oKey.strLable = L"SETS";
        SetFunctionKey(GUI::FKEY_F1, oKey);
        oKey.strLable = L"TEACH";
        SetFunctionKey(GUI::FKEY_F2, oKey);
        oKey.strLable = L"STORE";
        SetFunctionKey(GUI::FKEY_F3, oKey);
        oKey.strLable = L"GROUPS";
        SetFunctionKey(GUI::FKEY_F4, oKey);
        oKey.strLable = L"SERIES";
        SetFunctionKey(GUI::FKEY_F5, oKey);
        oKey.strLable = L"CONF";
        SetFunctionKey(GUI::FKEY_SHIFT_F2, oKey);
    }

    void OnF1Pressed() override
    {
        const std::vector<ODM::DbPointS> vPoints = ReadTargetPoints();
        if (!m_bTaught && !m_bGroupChosen)
        {
            HandOver(vPoints);
        }
        ApplySettings();
        if (m_bTaught)
        {
            m_poSetsModel->SetLearning(false);
        }
        m_poSetsModel->SetSetsToMeasure(static_cast<unsigned short>(Value(LN_Sets)));
        StartChild(CTL_SetsSurvey, [this]() { return new SOA::SetsSurveyControllerC(m_poSetsModel); });
    }

    // Teaches the next job point that is no target yet.
    void OnF2Pressed() override
    {
        const std::vector<ODM::DbPointS> vPoints = ReadTargetPoints();
        const auto itPoint = std::find_if(vPoints.begin(), vPoints.end(), [this](const ODM::DbPointS& oPoint) {
            return m_poSetsModel->FindTarget(oPoint.m_strId) == 0;
        });
        if (itPoint == vPoints.end())
        {
            m_poDialog->SetMessageLine(L"Every point is a target.");
            return;
        }
        if (!m_bTaught)
        {
            m_poSetsModel->Reset();
            m_poSetsModel->GetConfigModel()->m_eMeasMethod = static_cast<int>(Value(LN_Method));
            // The teach-in measurements are the first set.
            m_poSetsModel->GetConfigModel()->m_bUseLearnedAsSet = true;
            m_poSetsModel->CreateApplSettings();
            m_bTaught = true;
        }
        SOA::LearningTargetS& oTaught = m_poSetsModel->GetLearningTarget();
        oTaught.m_strPointId = itPoint->m_strId;
        oTaught.m_ulUniqueId = itPoint->m_ulUniqueId;
        oTaught.m_bIsTargetFromDB = true;
        oTaught.m_bTeachRequest = true;
        StartChild(CTL_PointSurvey, [this]() { return new SOA::PointSurveyControllerC(m_poSetsModel); });
    }

    // The job's points, all but the station's, stored as a new group of the page's name.
    void OnF3Pressed() override
    {
        SOA::PointsListsModelC oGroup(m_poSetsModel);
        oGroup.GetListInfo().strName = GroupName();
        FillGroup(oGroup, ReadTargetPoints());
        switch (oGroup.SaveList(false))
        {
        case SOA::PointsListsModelC::SL_Ok:
            m_poDialog->SetMessageLine(StringC::Format(L"Group %ls stored with %u points.", GroupName().GetWStr(),
                                                       static_cast<unsigned>(oGroup.GetPoints().size())));
            break;
        case SOA::PointsListsModelC::SL_NameExists:
            m_poDialog->SetMessageLine(L"A group of that name is stored already.");
            break;
        case SOA::PointsListsModelC::SL_NoName:
            m_poDialog->SetMessageLine(L"The group needs a name.");
            break;
        default:
            m_poDialog->SetMessageLine(L"The group was not stored.");
            break;
        }
    }

    void OnF4Pressed() override
    {
        StartChild(CTL_Groups, [this]() { return new SetsProbeGroupsControllerC(m_poSetsModel); });
    }

    // A series by number of the group chosen in the catalogue, read afresh.
    void OnF5Pressed() override
    {
        auto* poGroup = new SOA::PointsListsModelC(m_poSetsModel);
        if (!m_bGroupChosen || !poGroup->LoadList(m_poSetsModel->GetPointGroup()))
        {
            delete poGroup;
            m_poDialog->SetMessageLine(L"Choose a group first (F4).");
            return;
        }
        // The series measures with the stored configuration, which its SHIFT F2 changes.
        if (m_poSetsModel->GetTimerMonitor())
        {
            StartChild(CTL_Series, [poGroup]() { return new SOA::DefMonitTimerControllerC(poGroup); });
            return;
        }
        StartChild(CTL_Series, [poGroup]() { return new SOA::SetsNumberInputControllerC(poGroup); });
    }

    // The configuration, as the management of the groups offers it before a series.
    void OnShiftF2Pressed() override
    {
        StartChild(CTL_Config, [this]() { return new SOA::ConfigControllerC(m_poSetsModel); });
    }

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        if (lCtrlId == CTL_Groups)
        {
            ChosenGroup(lExitCode);
            return;
        }
        if (lCtrlId == CTL_Config)
        {
            GUI::ControllerC::OnControllerActivated();
            return;
        }
        if (lCtrlId == CTL_Series)
        {
            RemoveController(CTL_Series);
            m_poDialog->SetMessageLine(StringC::Format(L"Series ended with %ld.", lExitCode));
            ShowResults();
            GUI::ControllerC::OnControllerActivated();
            return;
        }
        // The survey controllers stay for the next run.
        if (lCtrlId != CTL_SetsSurvey && lCtrlId != CTL_PointSurvey)
        {
            RemoveController(lCtrlId);
        }
        if (Value(LN_Results) > 0.0 && RunResults(lCtrlId, lExitCode))
        {
            return;
        }
        m_poDialog->SetMessageLine(StringC::Format(L"%ls ended with %ld.", ChildName(lCtrlId), lExitCode));
        ShowResults();
        GUI::ControllerC::OnControllerActivated();
    }

private:
    static const wchar_t* ChildName(long lCtrlId)
    {
        switch (lCtrlId)
        {
        case CTL_SetsSurvey: return L"Sets survey";
        case CTL_PointSurvey: return L"Point survey";
        case CTL_MeasSummary: return L"Measured summary";
        case CTL_Remeasure: return L"Remeasure choice";
        default: return L"Calculation selection";
        }
    }
    // What the series drivers start after a child; false when the probe's page shows again.
    bool RunResults(long lCtrlId, long lExitCode)
    {
        const bool bComplete = m_poSetsModel->AreAllSetCompleted();
        switch (lCtrlId)
        {
        case CTL_SetsSurvey:
            if (lExitCode != GUI::EC_KEY_CONT)
            {
                return false;
            }
            if (m_poSetsModel->GetRemeasureAllSets())
            {
                m_poSetsModel->RemeasureAllSets(false);
            }
            return ShowSummary();
        case CTL_MeasSummary:
            if (lExitCode != GUI::EC_KEY_CONT)
            {
                return false;
            }
            return bComplete ? SelectCalculation() : Start(CTL_Remeasure, new SOA::RemeasureControllerC(m_poSetsModel));
        case CTL_Remeasure:
            if (lExitCode == GUI::EC_KEY_CONT)
            {
                UTL_VERIFY(m_poSetsModel->RemeasureAllSets(true));
                return Start(CTL_SetsSurvey, new SOA::SetsSurveyControllerC(m_poSetsModel));
            }
            return lExitCode == EC_Compute ? Start(CTL_CalcSelect, new SOA::CalculationSelectionControllerC(m_poSetsModel))
                                           : lExitCode == GUI::EC_KEY_ESC && ShowSummary();
        case CTL_CalcSelect:
            return lExitCode == GUI::EC_KEY_ESC && ShowSummary();
        default:
            return false;
        }
    }
    bool ShowSummary()
    {
        m_poSetsModel->SetViewMode(RV_MeasSummary);
        return Start(CTL_MeasSummary, new SOA::MeasuredSummaryControllerC(m_poSetsModel));
    }
    bool SelectCalculation()
    {
        m_poSetsModel->SetCalcMode(1);
        return Start(CTL_CalcSelect, new SOA::CalculationSelectionControllerC(m_poSetsModel));
    }
    bool Start(long lId, GUI::ControllerC* poController)
    {
        if (GetController(lId) != nullptr)
        {
            delete poController;
        }
        else
        {
            UTL_VERIFY(AddController(lId, poController));
        }
        UTL_VERIFY(SetActiveController(lId, true));
        return true;
    }

    void AddNumberLine(long lId, const wchar_t* pszLabel, short nType, double dMin, double dMax, double dValue,
                       bool bInput = true)
    {
        auto* poLine = new GUI::ComboLineCtrlC(nType, lId);
        poLine->SetLabel(StringC(pszLabel));
        GUI::ComboLineNumberInputC* poInput = dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
        poInput->SetRange(dMin, dMax);
        if (bInput)
        {
            poInput->SetValue(dValue);
        }
        else
        {
            poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
            poInput->SetEmpty();
        }
        m_poDialog->AddCtrl(poLine);
    }
    GUI::ComboLineNumberInputC* Input(long lId) const
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(m_poDialog->GetCtrl(lId));
        return dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
    }
    double Value(long lId) const { return Input(lId)->GetValue(); }

    // The page's settings become the configuration's.
    void ApplySettings()
    {
        SOA::ConfigModelC& oConfig = *m_poSetsModel->GetConfigModel();
        oConfig.m_eMeasMethod = static_cast<int>(Value(LN_Method));
        oConfig.m_eReMeasure = static_cast<int>(Value(LN_Remeasure));
        oConfig.m_eTimeOut = static_cast<int>(Value(LN_TimeOut));
        oConfig.m_bUseTolerance = Value(LN_Tolerance) > 0.0;
        oConfig.m_dHzTolerance = Value(LN_Tolerance);
        oConfig.m_dVTolerance = Value(LN_Tolerance);
        const double dInterval = Value(LN_Interval) / SECONDS_PER_DAY;
        oConfig.m_bTimerMonitor = dInterval > 0.0;
        oConfig.m_dTimerInterval = dInterval;
        oConfig.m_dTimerStart = GUI::CurrentDate() + Value(LN_Delay) / SECONDS_PER_DAY;
        oConfig.m_dTimerEnd = oConfig.m_dTimerStart + SECONDS_PER_DAY;
    }
    StringC GroupName() const
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(m_poDialog->GetCtrl(LN_Group));
        return poLine->GetStringInputCtrl()->GetString();
    }
    static void FillGroup(SOA::PointsListsModelC& oGroup, const std::vector<ODM::DbPointS>& vPoints)
    {
        ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
        for (const ODM::DbPointS& oPoint : vPoints)
        {
            SOA::PointInfoC oMember;
            oMember.strPointId = oPoint.m_strId;
            oMember.refPoint = poJob->FindPointByUniqueId(oPoint.m_ulUniqueId);
            oGroup.GetPoints().push_back(oMember);
        }
    }
    // The catalogue closed: with continue its group's points are the targets.
    void ChosenGroup(long lExitCode)
    {
        RemoveController(CTL_Groups);
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            m_bGroupChosen = true;
            m_poSetsModel->GetConfigModel()->m_bUseLearnedAsSet = false;
            PrepareTargets();
            m_poDialog->SetMessageLine(StringC::Format(L"Group %ls handed over: %u targets.",
                                                       m_poSetsModel->GetPointGroupName().GetWStr(),
                                                       static_cast<unsigned>(m_poSetsModel->GetTargetCount())));
        }
        GUI::ControllerC::OnControllerActivated();
    }

    // The job points become a group, handed over as the targets: not new, their directions
    // predicted from the station.
    void HandOver(const std::vector<ODM::DbPointS>& vPoints)
    {
        m_poSetsModel->GetConfigModel()->m_bUseLearnedAsSet = false;
        SOA::PointsListsModelC oGroup(m_poSetsModel);
        FillGroup(oGroup, vPoints);
        if (oGroup.TransferToSetsModel())
        {
            PrepareTargets();
        }
    }
    void PrepareTargets()
    {
        // The targets of a group offer their measuring settings on the survey page.
        m_poSetsModel->SetTargetSettingsEditable(true);
        // The results of the sets take the targets' distances too.
        for (unsigned short unTarget = 1; Value(LN_Results) > 0.0 && unTarget <= m_poSetsModel->GetTargetCount(); ++unTarget)
        {
            m_poSetsModel->GetTarget(unTarget)->m_bMeasureDist = true;
            m_poSetsModel->GetTarget(unTarget)->m_bUseDist = true;
        }
    }

    template <class MakeT> void StartChild(long lId, MakeT fnMake)
    {
        if (GetController(lId) == nullptr)
        {
            UTL_VERIFY(AddController(lId, fnMake()));
        }
        UTL_VERIFY(SetActiveController(lId, true));
    }

    void ShowResults()
    {
        Input(LN_Targets)->SetValue(m_poSetsModel->GetTargetCount(SOA::TK_All));
        Input(LN_Complete)->SetValue(m_poSetsModel->GetCompleteSetCount());
        double dHz = -1.0;
        double dV = -1.0;
        m_poSetsModel->Calculate(SOA::CALC_Angle);
        if (m_poSetsModel->GetStdDev(dHz, SOA::OBS_HorizAngle, false) && dHz >= 0.0)
        {
            Input(LN_StdDevHz)->SetValue(dHz);
        }
        if (m_poSetsModel->GetStdDev(dV, SOA::OBS_VertAngle, false) && dV >= 0.0)
        {
            Input(LN_StdDevV)->SetValue(dV);
        }
    }

    SOA::SetsModelC* m_poSetsModel;
    GUI::StandardDialogC* m_poDialog;
    bool m_bTaught = false;
    bool m_bGroupChosen = false;
};

class SetsProbeApplicationC : public GUI::ApplicationC
{
public:
    SetsProbeApplicationC()
    {
        auto* poConfig = new SOA::ConfigModelC();
        poConfig->m_bUseLearnedAsSet = false;
        auto* poSetsModel = new SOA::SetsModelC(poConfig);
        poSetsModel->SetMonitoringAvailable(true);
        m_oModelHolder.SetModel(poSetsModel);
        AddController(CTL_Start, new SetsProbeControllerC(poSetsModel), true);
    }

private:
    GUI::ModelHandlerC m_oModelHolder;
};
} // namespace

extern "C" __attribute__((visibility("default"))) int Start99090(int nArg1, int nArg2)
{
    return ABL::RunApplication(new SetsProbeApplicationC(), new ABL::DefaultExecuteTesterC(), 99090, nArg1, nArg2);
}
