/*
 * Lets the surveyor choose how a line or an arc is entered and then runs the entry by that method.
 * One class serves both: m_eKind selects the method table, the title, the model field that
 * remembers the choice and the entry controller. F1 writes the choice into the model and opens the
 * entry, and the entry's exit code decides whether this controller closes as well.
 */
#include "DDN_MethodController.h"

#include "DDN_ArcNewTabController.h"
#include "DDN_LineNewTabController.h"
#include "DDN_MethodDlg.h"
#include "DDN_Model.h"

#include "GUI/ApplicationC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
constexpr unsigned long TOK_NewLine = 15;
constexpr unsigned long TOK_NewArc = 16;
constexpr unsigned long TOK_Ok = 5457;
constexpr long DLGNO_Line = 647;
constexpr long DLGNO_Arc = 648;

// The fields are caption, prompt, picture, background and method id. The first row reads caption
// 4857, prompt 8, picture 870, background 866, id 1; the caption module is left at its default 0.
constexpr MethodDlgC::MethodS LINE_METHODS[] = {
    {4857, 8, 870, 866, 1},
    {4858, 9, 872, 866, 2},
    {4856, 10, 871, 866, 3},
};
constexpr MethodDlgC::MethodS ARC_METHODS[] = {
    {4709, 13, 868, 866, 1},
    {4710, 14, 867, 866, 2},
};
} // namespace

MethodControllerC::MethodControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel, KindE eKind)
    : m_poApplication(poApplication), m_eKind(eKind)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poDMDataNewModel != 0");
        return;
    }
    // The model must be set before the dialog is made, because ChosenMethod fetches it back
    // through GetModel to preselect a method.
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poDMDataNewModel)");
    if (poApplication == nullptr)
        UTL_ASSERT_TEXT("poApplication != 0");
    const StringC strTitle(TEXTS, eKind == MK_Line ? TOK_NewLine : TOK_NewArc);
    SetTitle(strTitle);
    auto* poDialog = eKind == MK_Line ? new MethodDlgC(strTitle, LINE_METHODS, ChosenMethod(), DLGNO_Line)
                                      : new MethodDlgC(strTitle, ARC_METHODS, ChosenMethod(), DLGNO_Arc);
    if (!AddDialog(DLG_Method, poDialog, true))
        UTL_ASSERT_TEXT("AddDialog(1, poDialog, true)");
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Ok));
}

DMDataNewModelC* MethodControllerC::GetDataNewModel() const { return dynamic_cast<DMDataNewModelC*>(GetModel()); }

// Returns a reference into the model, so that the constructor reads and F1 writes the same field.
// It does not test the model: callers have to make sure there is one.
long& MethodControllerC::ChosenMethod() const
{
    DMDataNewModelC* poModel = GetDataNewModel();
    return m_eKind == MK_Line ? poModel->m_lLineMethod : poModel->m_lArcMethod;
}

GUI::ControllerC* MethodControllerC::CreateEntry()
{
    if (m_eKind == MK_Line)
        return new LineNewTabControllerC(m_poApplication, GetDataNewModel());
    return new ArcNewTabControllerC(m_poApplication, GetDataNewModel());
}

void MethodControllerC::OnF1Pressed()
{
    if (GetDataNewModel() == nullptr)
        return;
    // The choice is stored before the entry is created, because the pages depend on it: the line
    // page selects its input lines by the method in its constructor.
    if (const auto* poDialog = dynamic_cast<const MethodDlgC*>(GetDialog(DLG_Method)))
        ChosenMethod() = poDialog->GetSelectedId();
    // An entry that is still held is activated again and not replaced.
    if (GetController(CTL_Entry) == nullptr && !AddController(CTL_Entry, CreateEntry()))
        UTL_ASSERT_TEXT("AddController(1, poController, false)");
    if (!SetActiveController(CTL_Entry, true))
        UTL_ASSERT_TEXT("SetActiveController(1, true)");
}

void MethodControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId != CTL_Entry)
        return;
    // Every entry starts anew: its pages, exchange record and id generators.
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        // The finished entry is removed first, then this controller closes with the same code,
        // which passes the result on to its owner. Other exit codes are left to the base class.
        RemoveController(CTL_Entry);
        Close(GUI::EC_KEY_CONT);
        return;
    }
    GUI::GControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}
} // namespace DDN
