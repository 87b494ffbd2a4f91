/*
 * Shows the start and end chainage of the model's chainage line and lets the user change the
 * start. A typed value arrives through Execute, F4 computes one instead; both put it in the
 * model's item and then call UpdateCtrls, which redraws the page from the model. Neither the
 * stringline nor the job is touched here. The three lines exist only once OnDialogCreated has run
 * with a model.
 */
#include "CV_EditDataCentrelineDialog.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_EditDataModel.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_START = 480;
constexpr unsigned long TOK_END = 481;
constexpr unsigned long TOK_NO_LINE = 482;
constexpr unsigned long TOK_RESET = 515;

GUI::ComboLineCtrlC* NewLine(short nInputType, long lId, const StringC& strLabel, GUI::BaseCtrlC::CtrlStateE eState)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(strLabel);
    poLine->SetCtrlState(eState);
    return poLine;
}

// An invalid value empties the field, so an earlier number does not stay on show.
void ShowChainage(GUI::ComboLineCtrlC& oLine, const KRT::ValueC& oValue)
{
    if (oValue.IsValid())
    {
        oLine.GetChainageInputCtrl()->SetValue(oValue.GetDbl());
    }
    else
    {
        oLine.GetChainageInputCtrl()->SetEmpty();
    }
}
} // namespace

EditDataCentrelineDialogC::EditDataCentrelineDialogC(EditDataModelC* poModel)
{
    SetHelpId(CONTEXT_NUMBER, 0);
    SetModel(poModel);
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(ODM::DbApplicationC::AT_Corvane, TOK_RESET));
}

// The dialog is attached to the subject of the start line, so it detaches before its own observer
// part is destroyed.
EditDataCentrelineDialogC::~EditDataCentrelineDialogC() { DetachAll(); }

// Gives null when there is no model or one of another type, so callers test the result before use.
EditDataModelC* EditDataCentrelineDialogC::Model() const { return dynamic_cast<EditDataModelC*>(GetModel()); }

void EditDataCentrelineDialogC::OnDialogCreated()
{
    const EditDataModelC* poModel = Model();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poName = NewLine(GUI::ComboLineCtrlC::IC_String, LINE_Name, poModel->GetChainagePageStr(),
                       GUI::BaseCtrlC::CS_FocusUnable);
    m_poStart = NewLine(GUI::ComboLineCtrlC::IC_Chainage, LINE_StartChainage,
                        StringC(ODM::DbApplicationC::AT_Corvane, TOK_START), GUI::BaseCtrlC::CS_ReadWrite);
    m_poEnd = NewLine(GUI::ComboLineCtrlC::IC_Chainage, LINE_EndChainage,
                      StringC(ODM::DbApplicationC::AT_Corvane, TOK_END), GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_poName);
    AddCtrl(m_poStart);
    AddCtrl(m_poEnd);
    // Only the start line is observed, being the only one created for input; its entries reach
    // OnLineChanged through Execute.
    m_poStart->GetSubject().Attach(this);
    GUI::StandardDialogC::OnDialogCreated();
}

void EditDataCentrelineDialogC::ShowNoChainageLine()
{
    m_poName->GetStringInputCtrl()->SetString(StringC(ODM::DbApplicationC::AT_Corvane, TOK_NO_LINE));
    m_poStart->GetChainageInputCtrl()->SetEmpty();
    // Locks the start line, since there is no stringline an entry could apply to. UpdateCtrls
    // makes it writable again as soon as it has a valid start to show.
    m_poStart->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    m_poEnd->GetChainageInputCtrl()->SetEmpty();
}

void EditDataCentrelineDialogC::UpdateCtrls()
{
    const EditDataModelC* poModel = Model();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GMP::RefCountPtrC<KRT::LayerC> spLayer = poModel->GetLayer();
    // The name line stands for all three lines here, because OnDialogCreated makes them together.
    if (!spLayer || m_poName == nullptr)
    {
        return;
    }
    const GMP::RefCountPtrC<KRT::StringlineC> spLine = spLayer->GetStringlineById(poModel->GetChainageLineId());
    if (!spLine)
    {
        ShowNoChainageLine();
        return;
    }
    m_poName->GetStringInputCtrl()->SetString(spLine->GetName());
    KRT::ChainageInfoC oInfo;
    std::uint16_t unIndex = 0;
    EditDataModelC::StringlineItemC oItem;
    // When any of these lookups fails, the name is already up to date but both chainage fields and
    // the state of the start line stay as they were.
    if (!spLine->GetChainageInfo(oInfo) || !poModel->FindItemIndex(spLine->GetUniqueId(), unIndex) ||
        !poModel->GetItem(unIndex, oItem) || !oItem.bChainageInfoValid)
    {
        return;
    }
    const KRT::ValueC& oStart = oItem.oStartChainage;
    if (oStart.IsValid())
    {
        ShowChainage(*m_poStart, oStart);
        m_poStart->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
    }
    // The end moves by as much as the start was changed, so the length is kept. With an original
    // start of 100, a new start of 150 and a loaded end of 600, the end becomes 600 + (150 - 100)
    // = 650.
    const KRT::ValueC oEnd = oInfo.GetEndChainage() + (oStart - oItem.oStartChainageOrig);
    const KRT::ValueC oShownEnd = UnscaleChainage(oEnd, oStart);
    if (oShownEnd.IsValid())
    {
        ShowChainage(*m_poEnd, oShownEnd);
    }
}

void EditDataCentrelineDialogC::OnLineChanged(long lEventId, long lLineId)
{
    if (lEventId != GUI::BaseCtrlC::EVT_ValueEntered || lLineId != LINE_StartChainage)
    {
        return;
    }
    EditDataModelC* poModel = Model();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    std::uint16_t unIndex = 0;
    if (m_poStart == nullptr || !poModel->FindItemIndex(poModel->GetChainageLineId(), unIndex))
    {
        return;
    }
    const GUI::ComboLineNumberInputC* poInput = m_poStart->GetChainageInputCtrl();
    // An empty field is passed on as an invalid value, not as 0, which would be a real chainage.
    poModel->SetItemStartChainage(unIndex, poInput->IsEmpty() ? KRT::ValueC() : KRT::ValueC(poInput->GetValue()));
    UpdateCtrls();
}

void EditDataCentrelineDialogC::OnF4Pressed()
{
    EditDataModelC* poModel = Model();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GMP::RefCountPtrC<KRT::LayerC> spLayer = poModel->GetLayer();
    const GMP::RefCountPtrC<KRT::StringlineC> spLine =
        spLayer ? spLayer->GetStringlineById(poModel->GetChainageLineId()) : GMP::RefCountPtrC<KRT::StringlineC>();
    KRT::ChainageInfoC oInfo;
    if (!spLine || !spLine->GetChainageInfo(oInfo))
    {
        return;
    }
    std::uint16_t unIndex = 0;
    if (poModel->FindItemIndex(spLine->GetUniqueId(), unIndex))
    {
        // Takes the stored shift out of the loaded start: a start of 150 with a shift of 50 gives
        // 100. If the item's original start is 150 as well, storing later adds 100 - 150 = -50 to
        // the shift, which brings it to 0.
        poModel->SetItemStartChainage(unIndex, oInfo.GetStartChainage() - KRT::ValueC(spLine->GetChainageShift()));
    }
    UpdateCtrls();
}
} // namespace CV
