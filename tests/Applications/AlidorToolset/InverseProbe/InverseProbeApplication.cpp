// The inverse's test application, standing where an element editor starts it: the
// direction and horizontal distance last taken over, F2 the inverse between two points of
// the measurement job (--meas-job NAME), F3 the inverses stored in the job.
#include "CVE_COG_InverseController.h"
#include "CVE_COG_InverseModel.h"
#include "CVE_COG_LastInverseController.h"
#include "CVE_COG_LastInverseModel.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ControllerC.h"
#include "GUI/StandardDialogC.h"

namespace
{
// The ids under which the two child controllers are added; the same id comes back in
// OnActiveControllerClosed.
constexpr long CTL_Inverse = 2;
constexpr long CTL_LastInverse = 3;
constexpr long LINE_Direction = 1;
constexpr long LINE_Distance = 2;

// Shows two lines and starts the two inverse controllers as children. Values travel one way: when
// a child closes, its model is read and the bearing and distance are put into the lines.
class InverseProbeControllerC : public GUI::ControllerC
{
public:
    InverseProbeControllerC() : m_poDialog(new GUI::StandardDialogC())
    {
        m_poDialog->SetTitle(StringC(L"Element"));
        m_poDialog->AddCtrl(Line(GUI::ComboLineCtrlC::IC_AngleAz, LINE_Direction, L"Direction"));
        m_poDialog->AddCtrl(Line(GUI::ComboLineCtrlC::IC_Distance, LINE_Distance, L"Distance"));
        AddDialog(1, m_poDialog, true);
        SetFunctionKey(GUI::FKEY_F2, {StringC(L"INV"), 0xFFFF, true, this});
        SetFunctionKey(GUI::FKEY_F3, {StringC(L"LAST"), 0xFFFF, true, this});
    }

    // The child is created only when none is held under its id, so a second press never adds
    // another one beside it.
    void OnF2Pressed() override
    {
        if (GetController(CTL_Inverse) == nullptr)
        {
            AddController(CTL_Inverse, new CVE_COG::InverseControllerC(), false);
        }
        SetActiveController(CTL_Inverse, true);
    }
    void OnF3Pressed() override
    {
        if (GetController(CTL_LastInverse) == nullptr)
        {
            AddController(CTL_LastInverse, new CVE_COG::LastInverseControllerC(), false);
        }
        SetActiveController(CTL_LastInverse, true);
    }
    // The type of the closed child's model tells which of the two it was; a missing controller or
    // model gives null and nothing is taken. The inverse hands over its values on any exit except
    // ESC, the list only on CONT, because leaving the list in another way chooses no row. The base
    // class gets the call last, after the values have been read.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        GUI::ModelC* poModel = GetController(lCtrlId) != nullptr ? GetController(lCtrlId)->GetModel() : nullptr;
        if (auto* poInverse = dynamic_cast<CVE_COG::InverseModelC*>(poModel); poInverse && lExitCode != GUI::EC_KEY_ESC)
        {
            Take(poInverse->m_dBearing, poInverse->m_dHorizDist);
        }
        if (auto* poList = dynamic_cast<CVE_COG::LastInverseModelC*>(poModel); poList && lExitCode == GUI::EC_KEY_CONT)
        {
            Take(poList->m_dTakenBearing, poList->m_dTakenHorizDist);
        }
        GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    }

private:
    static GUI::ComboLineCtrlC* Line(short nKind, long lId, const wchar_t* pszLabel)
    {
        auto* poLine = new GUI::ComboLineCtrlC(nKind, lId);
        poLine->SetLabel(StringC(pszLabel));
        // The lines can't take the focus, so they are there for display and change through Take.
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        return poLine;
    }
    // Each line is asked for the input control that fits the kind it was built with, IC_AngleAz
    // for the direction and IC_Distance for the distance. A change of kind in the constructor
    // needs the same change here.
    void Take(double dBearing, double dDistance)
    {
        static_cast<GUI::ComboLineCtrlC*>(m_poDialog->GetCtrl(LINE_Direction))->GetAngleAzInputCtrl()->SetValue(dBearing);
        static_cast<GUI::ComboLineCtrlC*>(m_poDialog->GetCtrl(LINE_Distance))->GetDistanceInputCtrl()->SetValue(dDistance);
    }

    // Kept after AddDialog so that Take can reach the lines by their ids.
    GUI::StandardDialogC* m_poDialog;
};

class InverseProbeApplicationC : public GUI::ApplicationC
{
public:
    InverseProbeApplicationC() { AddController(1, new InverseProbeControllerC(), true); }
};
} // namespace

// C linkage keeps the name unmangled and the default visibility exports it, so the entry can be
// found as Start99120 in the built library. The number in the name is the one passed to
// RunApplication; the two have to agree.
extern "C" __attribute__((visibility("default"))) int Start99120(int nArg1, int nArg2)
{
    return ABL::RunApplication(new InverseProbeApplicationC(), new ABL::DefaultExecuteTesterC(), 99120, nArg1, nArg2);
}
