// The reference-plane test application: a page that shows the settings the plane
// definition takes from the configuration, which SHIFT F2 opens.
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "GUI/ApplicationC.h"
#include "GUI/BaseCtrlC.h"
#include "GUI/ControllerC.h"
#include "GUI/FormatValue.h"
#include "GUI/StandardDialogC.h"
#include "REP_ConfigController.h"
#include "REP_ConfigModel.h"
#include "UTL/Report.h"

namespace
{
constexpr long APP_ID = 99004;
constexpr long DLG_Probe = 1;
constexpr long CTL_Config = 2;
constexpr long LINE_Tolerance = 1;
constexpr long LINE_LocalCoordSys = 2;
constexpr unsigned short FKEY_SHIFT_F2 = 7;
constexpr unsigned long K_CONF_TOK = 5116;

class ProbeControllerC : public GUI::ControllerC
{
public:
    ProbeControllerC()
    {
        // The stored settings become the last-used configuration, as at an application's
        // start.
        REP::ConfigControllerC oLoad;
        m_poDialog = new GUI::StandardDialogC();
        m_poDialog->SetTitle(StringC(L"Reference planes"));
        m_poDialog->AddCtrl(Line(LINE_Tolerance, L"Tolerance"));
        m_poDialog->AddCtrl(Line(LINE_LocalCoordSys, L"Local coordinates"));
        AddDialog(DLG_Probe, m_poDialog, true);
        SetFunctionKey(FKEY_SHIFT_F2, GUI::TextKey(0, K_CONF_TOK));
        ShowSettings();
    }

    void OnShiftF2Pressed() override
    {
        if (GetController(CTL_Config) == nullptr && !AddController(CTL_Config, new REP::ConfigControllerC()))
        {
            UTL_ASSERT_TEXT("AddController(CTL_Config, new ConfigControllerC())");
            return;
        }
        SetActiveController(CTL_Config, IsActive());
    }

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        RemoveController(lCtrlId);
        ShowSettings();
        SetActiveDialog(DLG_Probe, true);
    }

private:
    static GUI::BaseCtrlC* Line(long lId, const wchar_t* pszLabel)
    {
        auto* poLine = new GUI::BaseCtrlC(lId, StringC(pszLabel));
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        return poLine;
    }

    void ShowSettings()
    {
        const REP::ConfigModelC* poConfig = REP::ConfigModelC::GetLastUsedConfigModel();
        if (poConfig == nullptr)
        {
            return;
        }
        m_poDialog->GetCtrl(LINE_Tolerance)->SetText(GUI::FormatLength(poConfig->GetPlaneDefTolerance(), 0));
        m_poDialog->GetCtrl(LINE_LocalCoordSys)->SetText(StringC(poConfig->GetUseLocalCoordSys() ? L"yes" : L"no"));
    }

    GUI::StandardDialogC* m_poDialog;
};

class ProbeApplicationC : public GUI::ApplicationC
{
public:
    ProbeApplicationC() { AddController(1, new ProbeControllerC(), true); }
};
} // namespace

extern "C" __attribute__((visibility("default"))) int Start99004(int nArg1, int nArg2)
{
    return ABL::RunApplication(new ProbeApplicationC(), new ABL::DefaultExecuteTesterC(), APP_ID, nArg1, nArg2);
}
