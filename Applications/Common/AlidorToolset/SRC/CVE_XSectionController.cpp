/*
 * Drives the dialog that edits one template assignment and turns its function keys into calls on
 * the page. Activation creates the page on first use, ties F3 and F4 to the focus of its station
 * line and fills it from the model. F3 and F4 just put a chainage into that line. The design
 * changes on F1, once CheckCtrls has passed and StoreCtrls has run, and the controller then
 * closes.
 */
#include "CVE_XSectionController.h"

#include "CTT/Compare.h"
#include "CVE_EditorModel.h"
#include "CVE_XSectionGeneralPage.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long TOK_AlignmentStart = 304;
constexpr unsigned long TOK_AlignmentEnd = 305;
} // namespace

XSectionControllerC::XSectionControllerC(CVEditorModelC* poModel)
{
    SetModel(poModel);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(EDITOR_TEXTS, TOK_AlignmentStart));
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(EDITOR_TEXTS, TOK_AlignmentEnd));
    for (unsigned short unKey : {GUI::FKEY_F2, GUI::FKEY_F5, GUI::FKEY_SHIFT_F2})
    {
        ClearFunctionKey(unKey);
    }
}

XSectionControllerC::~XSectionControllerC()
{
    // The page was handed to AddDialog and is not deleted here; just the pointer is dropped.
    m_pXSectionDialog = nullptr;
}

CVEditorModelC* XSectionControllerC::GetCVEModel() const
{
    auto* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pCVEModel");
    }
    return poModel;
}

void XSectionControllerC::OnControllerActivated()
{
    if (GetDialog(DLG_XSection) == nullptr)
    {
        m_pXSectionDialog = new XSectionGeneralPageC(GetCVEModel());
        m_pXSectionDialog->SetStationFocusListener([this](bool bStation) {
            EnableFunctionKey(GUI::FKEY_F3, bStation);
            EnableFunctionKey(GUI::FKEY_F4, bStation);
        });
        if (!AddDialog(DLG_XSection, m_pXSectionDialog, false))
        {
            UTL_ASSERT_TEXT("AddDialog( DLG_XSection, m_pXSectionDialog, false )");
        }
    }
    if (!SetActiveDialog(DLG_XSection, IsActive()))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_XSection, IsActive() )");
    }
    GUI::ControllerC::OnControllerActivated();
    // The page is kept between activations, so it is filled again here: the mode and the current
    // row may have changed since.
    m_pXSectionDialog->UpdateCtrls();
    m_pXSectionDialog->RefreshLineKeys();
}

void XSectionControllerC::OnF1Pressed()
{
    if (m_pXSectionDialog == nullptr)
    {
        return;
    }
    GUI::BaseCtrlC* poFocus = nullptr;
    if (m_pXSectionDialog->CheckCtrls(poFocus) != 0)
    {
        if (poFocus != nullptr)
        {
            m_pXSectionDialog->SetFocus(poFocus->GetId());
        }
        return;
    }
    // Storing comes before closing, because the assignments page reads m_nSelectAfterStore when it
    // sees EC_KEY_CONT.
    m_pXSectionDialog->StoreCtrls();
    Close(GUI::EC_KEY_CONT);
}

// With a vertical start of 100 and a horizontal start of 120 the station becomes 120, the first
// chainage that lies on or after both starts.
void XSectionControllerC::OnF3Pressed()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || m_pXSectionDialog == nullptr)
    {
        return;
    }
    // The later of the two starts.
    const double dStart = CTT::IsGreaterEqual(poModel->m_dVtStartChainage, poModel->m_dHzStartChainage)
                              ? poModel->m_dVtStartChainage
                              : poModel->m_dHzStartChainage;
    m_pXSectionDialog->SetStationChainage(dStart);
}

void XSectionControllerC::OnF4Pressed()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || m_pXSectionDialog == nullptr)
    {
        return;
    }
    double dVtEnd = poModel->m_dVtStartChainage;
    double dHzEnd = poModel->m_dHzStartChainage;
    if (const GTK::GtkReference3DC* poCentreLine = poModel->m_pCenterLine.get())
    {
        dHzEnd = poModel->m_dHzStartChainage + poCentreLine->GetLength();
        if (const GTK::GtkReference2DC* poProfile = poCentreLine->GetVerticalAlignment())
        {
            // An empty profile has no end of its own, so it takes the horizontal end and cannot
            // limit the result. Example: a horizontal start of 0 with length 500 and a vertical
            // start of 50 with length 400 end at 500 and 450, and 450 goes into the line.
            dVtEnd = !poProfile->IsEmpty() ? poModel->m_dVtStartChainage + poProfile->GetLength() : dHzEnd;
        }
    }
    // The earlier of the two ends.
    m_pXSectionDialog->SetStationChainage(CTT::IsLessEqual(dVtEnd, dHzEnd) ? dVtEnd : dHzEnd);
}
} // namespace CVE
