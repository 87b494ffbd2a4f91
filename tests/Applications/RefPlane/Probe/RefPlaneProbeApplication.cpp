// The reference-plane test application on the measurement job: a page that shows the
// settings the plane definition takes from the configuration (SHIFT F2 opens it) and, after
// F1, the management of the points of a new plane from job points, and its fit; F2 stores
// that plane in the job under the name typed on the page; SHIFT F1 lists the job's planes;
// F3 runs the define-plane wizard and the page names the active plane it leaves; SHIFT F3
// edits the active plane, as does a wizard that chose a plane it cannot compute. The
// station is the total station's set-up.
#include "ABL/AppSystemInfoC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "ABL/TpsSensorHelperI.h"
#include "GUI/ApplicationC.h"
#include "GUI/BaseCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ControllerC.h"
#include "GUI/FormatValue.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "REP_ConfigController.h"
#include "REP_ConfigModel.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_DefineRefPlaneWizzardController.h"
#include "REP_EditRefPlaneTabbedController.h"
#include "REP_ManagePointsPages.h"
#include "REP_ManagePointsTabbedController.h"
#include "REP_PlaneManageController.h"
#include "REP_RefPlaneModel.h"
#include "UTL/Report.h"

namespace
{
constexpr long APP_ID = 99004;
constexpr long DLG_Probe = 1;
constexpr long CTL_Config = 2;
constexpr long CTL_ManagePoints = 3;
// Line ids and controller ids may share a number, as 3 does here: lines are looked up in the
// dialog, controllers in the controller.
constexpr long LINE_Points = 3;
constexpr long LINE_StdDev = 4;
constexpr long LINE_PlaneName = 5;
constexpr long CTL_Planes = 4;
constexpr long CTL_Wizard = 5;
constexpr long CTL_Editor = 6;
constexpr long LINE_Tolerance = 1;
constexpr long LINE_LocalCoordSys = 2;
constexpr unsigned long K_CONF_TOK = 5116;

// Ours: the station of the total station's set-up, no measurement to the plane.
class ProbeRefPlaneModelC : public REP::RefPlaneModelC
{
public:
    using REP::RefPlaneModelC::RefPlaneModelC;
    GUI::ModelC* GetSurveyModel() override { return nullptr; }
    bool IsTaskAvailable(long) const override { return true; }
    ODM::DbObjectC GetStationPoint() override
    {
        const boost::shared_ptr<ABL::TpsSensorHelperI> spHelper = ABL::TpsSensorHelperI::Get();
        // With no helper, or one that is not valid, the station is a default-constructed object;
        // the model's users must be ready for a null point.
        return spHelper != nullptr && spHelper->IsValid() ? spHelper->GetStationPoint() : ODM::DbObjectC();
    }
    SensorData::PositionC GetStationPosition() override
    {
        const boost::shared_ptr<ABL::TpsSensorHelperI> spHelper = ABL::TpsSensorHelperI::Get();
        return spHelper != nullptr ? spHelper->GetStationPosition() : SensorData::PositionC();
    }
    bool IsPositionWithoutOffsets() override { return true; }
};

// One page and one child controller for each key. The key handlers put a child under its fixed id
// and activate it; when it closes, control comes back through OnActiveControllerClosed, which
// takes over the result and removes the child. Plane definitions made with F1 have their own
// model, while the wizard and the editor work on the application model.
class ProbeControllerC : public GUI::ControllerC
{
public:
    ProbeControllerC()
        : m_oApplicationModel(ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob))
    {
        // The stored settings become the last-used configuration, as at an application's
        // start.
        REP::ConfigControllerC oLoad;
        m_poDialog = new GUI::StandardDialogC();
        // The lines must be on the page before ShowSettings runs at the end, since it uses the
        // result of GetCtrl without a null check.
        m_poDialog->SetTitle(StringC(L"Reference planes"));
        m_poDialog->AddCtrl(Line(LINE_Tolerance, L"Tolerance"));
        m_poDialog->AddCtrl(Line(LINE_LocalCoordSys, L"Local coordinates"));
        m_poDialog->AddCtrl(Line(LINE_Points, L"Points in use"));
        m_poDialog->AddCtrl(Line(LINE_StdDev, L"Std. dev."));
        auto* poName = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_PlaneName);
        poName->SetLabel(StringC(L"Plane name"));
        m_poDialog->AddCtrl(poName);
        GUI::FKeyDef oPoints;
        oPoints.strLable = StringC(L"POINTS");
        SetFunctionKey(GUI::FKEY_F1, oPoints);
        GUI::FKeyDef oStore;
        oStore.strLable = StringC(L"STORE");
        SetFunctionKey(GUI::FKEY_F2, oStore);
        GUI::FKeyDef oPlanes;
        oPlanes.strLable = StringC(L"PLANES");
        SetFunctionKey(GUI::FKEY_SHIFT_F1, oPlanes);
        GUI::FKeyDef oDefine;
        oDefine.strLable = StringC(L"DEFINE");
        SetFunctionKey(GUI::FKEY_F3, oDefine);
        GUI::FKeyDef oEdit;
        oEdit.strLable = StringC(L"EDIT");
        SetFunctionKey(GUI::FKEY_SHIFT_F3, oEdit);
        AddDialog(DLG_Probe, m_poDialog, true);
        SetFunctionKey(GUI::FKEY_SHIFT_F2, GUI::TextKey(0, K_CONF_TOK));
        ShowSettings();
    }

    void OnShiftF2Pressed() override
    {
        // The second condition runs only when the id is free, so a configuration page that still
        // exists is activated again and not built twice.
        if (GetController(CTL_Config) == nullptr && !AddController(CTL_Config, new REP::ConfigControllerC()))
        {
            UTL_ASSERT_TEXT("AddController(CTL_Config, new ConfigControllerC())");
            return;
        }
        SetActiveController(CTL_Config, IsActive());
    }

    // A new plane from job points.
    void OnF1Pressed() override
    {
        if (m_oApplicationModel.GetDatabase() == nullptr)
        {
            m_poDialog->SetMessageLine(StringC(L"no measurement job"));
            return;
        }
        auto* poModel = new REP::DefineReferencePlaneModelC(m_oApplicationModel.GetDatabase(), &m_oApplicationModel);
        // The handler keeps the model beyond the life of the pages that edit it: F2 stores it
        // after they have been removed.
        m_oPlaneModel.SetModel(poModel);
        poModel->SetItemVal(REP::DefineReferencePlaneModelC::MI_METHOD,
                            static_cast<short>(REP::DefineReferencePlaneModelC::METHOD_JobPoints));
        poModel->TakeLocalCoordSysFromConfig();
        auto* poManage = new REP::ManagePointsTabbedControllerC(poModel);
        poManage->GetPointsPage()->ShowPointSourceKeys(true, false);
        // Frees the id first, so that pages from an earlier F1 cannot stand in the way of the new
        // ones.
        RemoveController(CTL_ManagePoints);
        if (!AddController(CTL_ManagePoints, poManage))
        {
            UTL_ASSERT_TEXT("AddController(CTL_ManagePoints, poManage)");
            return;
        }
        SetActiveController(CTL_ManagePoints, IsActive());
    }

    // The plane whose points were accepted last, under the name on the page; the name is
    // checked first, and a store the job refuses says so.
    void OnF2Pressed() override
    {
        auto* poModel = dynamic_cast<REP::DefineReferencePlaneModelC*>(m_oPlaneModel.GetModel());
        // Before the first F1 the handler has no model and the cast gives null. A model alone is
        // not enough either: pages left with back keep their model but clear the flag.
        if (poModel == nullptr || !m_bAccepted)
        {
            m_poDialog->SetMessageLine(StringC(L"no points accepted"));
            return;
        }
        // The static cast relies on the constructor having added a ComboLineCtrlC under this id;
        // change the two together.
        const auto* poName = static_cast<GUI::ComboLineCtrlC*>(m_poDialog->GetCtrl(LINE_PlaneName));
        // The name has to be in the model first, because CheckPlaneId takes no argument and judges
        // what the model holds.
        poModel->SetItemVal(REP::DefineReferencePlaneModelC::MI_PLANE_ID, poName->GetStringInputCtrl()->GetString());
        if (!poModel->CheckPlaneId())
        {
            return;
        }
        if (!poModel->StorePlane())
        {
            m_poDialog->SetMessageLine(StringC(L"not stored"));
            return;
        }
        // Cleared only after a successful store. A refused name or store leaves the points
        // accepted, so F2 can be pressed again with another name, while F2 after a store reports
        // that no points are accepted.
        m_bAccepted = false;
        m_poDialog->SetMessageLine(StringC(L"stored: ") + poModel->GetPlaneId());
    }

    void OnF3Pressed() override
    {
        RemoveController(CTL_Wizard);
        // The wizard gets the application model itself, so the page can name the active plane from
        // that model once the wizard has closed.
        if (!AddController(CTL_Wizard, new REP::DefineRefPlaneWizzardControllerC(&m_oApplicationModel)))
        {
            UTL_ASSERT_TEXT("AddController(CTL_Wizard, new DefineRefPlaneWizzardControllerC(poModel))");
            return;
        }
        SetActiveController(CTL_Wizard, IsActive());
    }

    void OnShiftF3Pressed() override
    {
        // The editor works on the active plane, so without one the page says so and no controller
        // is built.
        if (m_oApplicationModel.GetPlaneFeature().IsNull())
        {
            m_poDialog->SetMessageLine(StringC(L"no active plane"));
            return;
        }
        RemoveController(CTL_Editor);
        if (!AddController(CTL_Editor,
                           new REP::EditRefPlaneTabbedControllerC(&m_oApplicationModel, m_oApplicationModel.GetDatabase())))
        {
            UTL_ASSERT_TEXT("AddController(CTL_Editor, new EditRefPlaneTabbedControllerC(poModel, poDatabase))");
            return;
        }
        SetActiveController(CTL_Editor, IsActive());
    }

    void OnShiftF1Pressed() override
    {
        RemoveController(CTL_Planes);
        if (!AddController(CTL_Planes, new REP::PlaneManageControllerC(m_oApplicationModel.GetDatabase())))
        {
            UTL_ASSERT_TEXT("AddController(CTL_Planes, new PlaneManageControllerC(poDatabase))");
            return;
        }
        SetActiveController(CTL_Planes, IsActive());
    }

    // The order matters: results are read from the closing child while it is still registered,
    // then the base class handles the closing, then the child is removed and the page is brought
    // up to date and shown. A restart into the editor comes last.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        if (lCtrlId == CTL_Planes && lExitCode == GUI::EC_KEY_CONT)
        {
            // Must happen before RemoveController below, after which the id no longer leads to the
            // table. If the cast fails, the name is left empty.
            const auto* poPlanes = dynamic_cast<const REP::PlaneManageControllerC*>(GetController(lCtrlId));
            m_poDialog->SetMessageLine(StringC(L"chosen: ") + (poPlanes ? poPlanes->GetSelectedPlane() : StringC()));
        }
        if (lCtrlId == CTL_Wizard || lCtrlId == CTL_Editor)
        {
            // With exit code 7 and an active plane W1 the wizard's line reads "wizard 7, active
            // plane: W1". The code is a long, as %ld needs.
            m_poDialog->SetMessageLine(StringC::Format(lCtrlId == CTL_Wizard ? L"wizard %ld, active plane: "
                                                                             : L"editor %ld, active plane: ",
                                                       lExitCode) +
                                       m_oApplicationModel.GetPlaneId());
        }
        GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        if (lCtrlId == CTL_ManagePoints)
        {
            // Leaving with another code than continue still calls ShowFit, since that call also
            // withdraws an earlier acceptance.
            ShowFit(lExitCode == GUI::EC_KEY_CONT);
        }
        RemoveController(lCtrlId);
        // The closed child may have been the configuration, so the settings lines are read again
        // whichever child it was.
        ShowSettings();
        SetActiveDialog(DLG_Probe, true);
        // Runs after the page has been activated; the other way round, the page would be activated
        // over the editor just opened. If the wizard left no active plane, the handler ends with
        // its message.
        if (lCtrlId == CTL_Wizard && lExitCode == REP::DefineRefPlaneWizzardControllerC::EC_KEY_EDIT)
        {
            OnShiftF3Pressed();
        }
    }

private:
    static GUI::BaseCtrlC* Line(long lId, const wchar_t* pszLabel)
    {
        auto* poLine = new GUI::BaseCtrlC(lId, StringC(pszLabel));
        // These lines only display values, so the focus passes them by and stays with the name
        // input.
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        return poLine;
    }

    void ShowSettings()
    {
        const REP::ConfigModelC* poConfig = REP::ConfigModelC::GetLastUsedConfigModel();
        // Without a configuration the two lines keep the text they have.
        if (poConfig == nullptr)
        {
            return;
        }
        m_poDialog->GetCtrl(LINE_Tolerance)->SetText(GUI::FormatLength(poConfig->GetPlaneDefTolerance(), 0));
        m_poDialog->GetCtrl(LINE_LocalCoordSys)->SetText(StringC(poConfig->GetUseLocalCoordSys() ? L"yes" : L"no"));
    }

    // The fit of the points managed last; nothing when they were left with back.
    void ShowFit(bool bAccepted)
    {
        const auto* poModel = dynamic_cast<const REP::DefineReferencePlaneModelC*>(m_oPlaneModel.GetModel());
        // Set before the early return below, so that a visit left with back also clears the flag.
        // After F1 with continue and F1 with back, F2 therefore stores nothing.
        m_bAccepted = bAccepted && poModel != nullptr;
        long lPoints = 0;
        // If one of these conditions holds, both lines keep the figures of the last fit shown.
        if (!bAccepted || poModel == nullptr || !poModel->GetItemVal(REP::DefineReferencePlaneModelC::MI_NO_POINTS, lPoints))
        {
            return;
        }
        m_poDialog->GetCtrl(LINE_Points)->SetText(StringC::Format(L"%ld", lPoints));
        // A fit without a standard deviation empties the line, so the value of an earlier plane
        // does not remain beside the new point count.
        m_poDialog->GetCtrl(LINE_StdDev)
            ->SetText(poModel->HasDefPntsStdDev() ? GUI::FormatLength(poModel->GetDefPntsStdDev(), 0) : StringC());
    }

    // Handed by address to the plane models, the wizard and the editor, so they and the page share
    // one active plane and one job database.
    ProbeRefPlaneModelC m_oApplicationModel;
    GUI::ModelHandlerC m_oPlaneModel;
    // True from leaving the points pages with continue until the plane is stored or a later visit
    // ends without continue.
    bool m_bAccepted = false;
    GUI::StandardDialogC* m_poDialog;
};

class ProbeApplicationC : public GUI::ApplicationC
{
public:
    ProbeApplicationC() { AddController(1, new ProbeControllerC(), true); }
};
} // namespace

// C linkage and default visibility keep the plain name findable in the shared library, even when
// it is built with hidden symbols. The number in the name is the same as APP_ID.
extern "C" __attribute__((visibility("default"))) int Start99004(int nArg1, int nArg2)
{
    return ABL::RunApplication(new ProbeApplicationC(), new ABL::DefaultExecuteTesterC(), APP_ID, nArg1, nArg2);
}
