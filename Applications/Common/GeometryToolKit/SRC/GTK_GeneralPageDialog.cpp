/*
 * Shows and edits the name and chainages of the model's reference geometry. UpdateCtrls fills the
 * lines from the reference; entries come back through one observer to OnCtrlChanged, which writes
 * them to the reference and displays the result. The length is fixed here, so a new start moves
 * the end and a new end moves the start. When the start has moved, the controller is told to
 * rebuild its element list.
 */
#include "GTK_GeneralPageDialog.h"

#include "GTK_Model.h"
#include "GTK_ReferenceController.h"

#include "ABL/MessageC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "UTL/Report.h"

#include <cmath>

namespace GTK
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TXT_NAME = 8655;
constexpr unsigned long TXT_START = 8674;
constexpr unsigned long TXT_LENGTH = 8675;
constexpr unsigned long TXT_END = 8676;
constexpr std::uint32_t ALL_TYPES = 0xFFFF;

GUI::ComboLineCtrlC* NewLine(short nInputType, long lId, unsigned long ulToken)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(COMMON_TEXTS, ulToken);
    return poLine;
}
} // namespace

GtkGeneralPageDialogC::GtkGeneralPageDialogC(GtkModelC* poModel)
    : m_oChangeObserver(this, &GtkGeneralPageDialogC::OnCtrlChanged)
{
    SetModel(poModel);
    m_poNameLine = NewLine(GUI::ComboLineCtrlC::IC_String, LINE_Name, TXT_NAME);
    m_poNameLine->GetStringInputCtrl()->SetCharsCountMax(MAX_NAME);
    m_poStartLine = NewLine(GUI::ComboLineCtrlC::IC_Chainage, LINE_Start, TXT_START);
    m_poLengthLine = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Length, TXT_LENGTH);
    // The length follows from the geometry and cannot be entered, so the line takes no focus and
    // is not observed below.
    m_poLengthLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    m_poEndLine = NewLine(GUI::ComboLineCtrlC::IC_Chainage, LINE_End, TXT_END);
    AddCtrl(m_poNameLine);
    AddSpacer();
    AddCtrl(m_poStartLine);
    AddCtrl(m_poLengthLine);
    AddCtrl(m_poEndLine);
    for (GUI::ComboLineCtrlC* poLine : {m_poNameLine, m_poStartLine, m_poEndLine})
    {
        poLine->GetSubject().Attach(&m_oChangeObserver);
    }
}

GtkGeneralPageDialogC::~GtkGeneralPageDialogC()
{
    // The observer is a member and is destroyed before the base class part of the dialog, so the
    // lines must not notify it any more.
    m_oChangeObserver.DetachAll();
}

bool GtkGeneralPageDialogC::SetModel(GUI::ModelC* poModel)
{
    // The type is tested first, so a model of the wrong kind is refused without replacing the
    // present one.
    return GtkModelC::Cast(poModel) != nullptr && GUI::ModelHandlerC::SetModel(poModel);
}

GtkModelC* GtkGeneralPageDialogC::GetGtkModel() const
{
    auto* pModel = dynamic_cast<GtkModelC*>(GetModel());
    UTL_VERIFY(0 != pModel);
    return pModel;
}

void GtkGeneralPageDialogC::UpdateCtrls()
{
    const GtkModelC* pModel = GetGtkModel();
    if (pModel == nullptr || pModel->m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poNameLine->GetStringInputCtrl()->SetString(pModel->m_poReference->GetName());
    ShowChainages(pModel->m_poReference->GetStartChainage());
}

void GtkGeneralPageDialogC::ShowChainages(double dStart)
{
    const double dLength = GetGtkModel()->m_poReference->GetLength();
    m_poStartLine->GetChainageInputCtrl()->SetValue(dStart);
    m_poLengthLine->GetDistanceInputCtrl()->SetValue(dLength);
    // The end is derived, not stored: start 100 and length 250 show 350.
    m_poEndLine->GetChainageInputCtrl()->SetValue(dStart + dLength);
}

double GtkGeneralPageDialogC::GetLineValue(long lCtrlId) const
{
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lCtrlId));
    // Reads through the chainage input, so it is meant for the start and end lines; an id without
    // a line gives 0.
    return poLine != nullptr ? poLine->GetChainageInputCtrl()->GetValue() : 0.0;
}

void GtkGeneralPageDialogC::OnNameEntered()
{
    GtkReferenceGeometryC* poReference = GetGtkModel()->m_poReference;
    const StringC strName = m_poNameLine->GetStringInputCtrl()->GetString();
    // An unchanged name leaves before the search, which could otherwise find this very line in the
    // job and refuse its own name.
    if (strName == poReference->GetName())
    {
        return;
    }
    // The names a line must not repeat are those of the job that holds it.
    if (!GtkModelC::FindLineByName(strName, GetGtkModel()->m_poDatabase, ALL_TYPES).IsNull())
    {
        ABL::MessageC(ABL::MessageC::MSG_Exists, COMMON_TEXTS, strName).Show();
        // The refused entry is replaced by the name the reference still has.
        m_poNameLine->GetStringInputCtrl()->SetString(poReference->GetName());
        return;
    }
    poReference->SetName(strName);
}

void GtkGeneralPageDialogC::OnCtrlChanged(long lEvent, long lCtrlId)
{
    if (lEvent != GUI::BaseCtrlC::EVT_ValueEntered)
    {
        return;
    }
    GtkModelC* pModel = GetGtkModel();
    GtkReferenceGeometryC* poReference = pModel != nullptr ? pModel->m_poReference : nullptr;
    if (poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Kept from before the change, so that the test at the end can tell whether the start has
    // moved.
    const double dStartBefore = poReference->GetStartChainage();
    switch (lCtrlId)
    {
    case LINE_Name:
        OnNameEntered();
        break;
    case LINE_Start:
        poReference->SetStartChainage(GetLineValue(LINE_Start));
        // All three lines are filled from the reference, not from the entry, so they show what it
        // really holds.
        ShowChainages(poReference->GetStartChainage());
        break;
    case LINE_End:
        // The end is turned back into a start: with length 250, an end of 400 gives start 150.
        poReference->SetStartChainage(GetLineValue(LINE_End) - poReference->GetLength());
        ShowChainages(poReference->GetStartChainage());
        break;
    default:
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The start line already shows the new value here. Differences below 0.0001 count as no
    // change, and a new name leaves the start as it was, so neither rebuilds the list.
    if (std::fabs(dStartBefore - GetLineValue(LINE_Start)) >= 1e-4)
    {
        // Every row of the element list starts somewhere else now.
        if (auto* poController = dynamic_cast<GtkReferenceControllerC*>(GetController()))
        {
            poController->RefreshElementList();
        }
    }
}
} // namespace GTK
