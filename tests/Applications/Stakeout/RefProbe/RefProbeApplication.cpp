// The reference lines' and arcs' test application: a screen with a reference combo line of
// the measurement job's lines and one of its arcs (--meas-job NAME); ENTER on a line opens
// its table, where references are entered, edited and deleted, and F1 takes the one the
// table stands on.
#include "STO_ManageReferenceCtrl.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "GUI/ApplicationC.h"
#include "GUI/ControllerC.h"
#include "GUI/StandardDialogC.h"

namespace
{
constexpr long LINE_Lines = 1;
constexpr long LINE_Arcs = 2;

class RefProbeControllerC : public GUI::ControllerC
{
public:
    RefProbeControllerC()
    {
        auto* poDialog = new GUI::StandardDialogC();
        poDialog->SetTitle(StringC(L"References"));
        ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
        if (poJob == nullptr)
        {
            poDialog->SetMessageLine(StringC(L"no measurement job"));
        }
        else
        {
            m_poLines = new STO::ManageReferenceCtrlC(false, poJob, LINE_Lines);
            m_poArcs = new STO::ManageReferenceCtrlC(true, poJob, LINE_Arcs);
            poDialog->AddCtrl(m_poLines);
            poDialog->AddCtrl(m_poArcs);
        }
        AddDialog(1, poDialog, true);
    }

    void OnControllerActivated() override
    {
        // The lines show what the tables were left on.
        if (m_poLines != nullptr)
        {
            m_poLines->UpdateText();
            m_poArcs->UpdateText();
        }
        GUI::ControllerC::OnControllerActivated();
    }

private:
    STO::ManageReferenceCtrlC* m_poLines = nullptr;
    STO::ManageReferenceCtrlC* m_poArcs = nullptr;
};

class RefProbeApplicationC : public GUI::ApplicationC
{
public:
    RefProbeApplicationC() { AddController(1, new RefProbeControllerC(), true); }
};
} // namespace

extern "C" __attribute__((visibility("default"))) int Start99030(int nArg1, int nArg2)
{
    return ABL::RunApplication(new RefProbeApplicationC(), new ABL::DefaultExecuteTesterC(), 99030, nArg1, nArg2);
}
