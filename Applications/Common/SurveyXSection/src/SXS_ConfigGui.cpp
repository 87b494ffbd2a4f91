/*
 * Shows the survey settings as lines of one page and carries the user's choices back to the model.
 * OnDialogCreated makes the controls, UpdateCtrls fills them from the model, and StoreCtrls writes
 * them back, marking the model as modified. Two check boxes govern the lines below them: their
 * toggles arrive through the command members at OnCheckBoxChanged, which greys the dependent lines
 * out or frees them. The control pointers stay null until OnDialogCreated has run with a valid
 * model, which is why the other methods test them.
 */
#include "SXS_ConfigGui.h"

#include "ABL/DisplayMaskCtrlC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "SXS_ConfigModel.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_XSection;
constexpr unsigned long TOK_Method = 8;
constexpr unsigned long TOK_Alternating = 9;
constexpr unsigned long TOK_SameDirection = 10;
constexpr unsigned long TOK_Direction = 11;
constexpr unsigned long TOK_FirstToLast = 12;
constexpr unsigned long TOK_LastToFirst = 13;
constexpr unsigned long TOK_ShowAttribute = 14;
constexpr unsigned long TOK_ShowDist = 16;
constexpr unsigned long TOK_AttribNum = 51;
constexpr unsigned long TOK_UseDspMask = 52;
// The framework's indentation of a line that depends on the one above it.
constexpr unsigned short DEPENDENT_INDENT = 28;
constexpr long EVT_Toggled = 12;
constexpr unsigned short BOX_WIDTH = 0;
} // namespace

SxsGeneralPageDialogC::SxsGeneralPageDialogC()
    : m_oAttributeCommand(this, &SxsGeneralPageDialogC::OnCheckBoxChanged),
      m_oDspMaskCommand(this, &SxsGeneralPageDialogC::OnCheckBoxChanged)
{
}

SxsGeneralPageDialogC::~SxsGeneralPageDialogC()
{
    // The check boxes' subjects hold pointers to these members, so the commands are detached
    // before they go; a later notification would otherwise reach a destroyed dialog.
    m_oAttributeCommand.DetachAll();
    m_oDspMaskCommand.DetachAll();
}

SxsConfigModelC* SxsGeneralPageDialogC::GetConfigModel() const
{
    // Gives null both when no model is set and when it has another type; the methods that use it
    // then return early.
    SxsConfigModelC* poModel = dynamic_cast<SxsConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

// Makes a labelled combo line but does not add it to the dialog: the caller fills in the items
// first and then calls AddCtrl.
GUI::ComboLineCtrlC* SxsGeneralPageDialogC::AddChoiceLine(long lId, unsigned long ulPrompt)
{
    GUI::ComboLineCtrlC* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, lId);
    poLine->SetLabel(MODULE, ulPrompt);
    return poLine;
}

void SxsGeneralPageDialogC::OnDialogCreated()
{
    SxsConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return;
    }
    m_poMethodCtrl = AddChoiceLine(CTRL_Method, TOK_Method);
    // The item ids are the enum values themselves, so UpdateCtrls and StoreCtrls can pass them to
    // and from the model without a table.
    m_poMethodCtrl->GetComboBoxInputCtrl()->AddItem(StringC(MODULE, TOK_Alternating), SMT_Alternating);
    m_poMethodCtrl->GetComboBoxInputCtrl()->AddItem(StringC(MODULE, TOK_SameDirection), SMT_SameDirection);
    AddCtrl(m_poMethodCtrl);
    m_poDirectionCtrl = AddChoiceLine(CTRL_Direction, TOK_Direction);
    m_poDirectionCtrl->GetComboBoxInputCtrl()->AddItem(StringC(MODULE, TOK_FirstToLast), SDR_FirstToLast);
    m_poDirectionCtrl->GetComboBoxInputCtrl()->AddItem(StringC(MODULE, TOK_LastToFirst), SDR_LastToFirst);
    AddCtrl(m_poDirectionCtrl);
    m_poShowDistCtrl = new GUI::CheckBoxCtrlC(CTRL_ShowDist, BOX_WIDTH, StringC(MODULE, TOK_ShowDist));
    AddCtrl(m_poShowDistCtrl);
    m_poShowAttributeCheckBoxCtrl =
        new GUI::CheckBoxCtrlC(CTRL_ShowAttribute, BOX_WIDTH, StringC(MODULE, TOK_ShowAttribute));
    AddCtrl(m_poShowAttributeCheckBoxCtrl);
    m_poShowAttributeCheckBoxCtrl->GetSubject().Attach(&m_oAttributeCommand);
    m_poShowAttributeCtrl = AddChoiceLine(CTRL_AttribNum, TOK_AttribNum);
    // Items carry the ids 1 to 20 and show the same number, while the model counts from 0 to 19.
    // UpdateCtrls adds the 1 and StoreAttribute takes it off again: model value 4 is item 5.
    for (short nId = 1; nId <= SxsConfigModelC::NUM_OF_ATTRIBUTES; ++nId)
    {
        m_poShowAttributeCtrl->GetComboBoxInputCtrl()->AddItem(StringC::Format(L"%d", nId), nId);
    }
    AddCtrl(m_poShowAttributeCtrl);
    m_poShowAttributeCtrl->SetIndentation(DEPENDENT_INDENT);
    m_poDspMaskCheckBoxCtrl = new GUI::CheckBoxCtrlC(CTRL_UseDspMask, BOX_WIDTH, StringC(MODULE, TOK_UseDspMask));
    AddCtrl(m_poDspMaskCheckBoxCtrl);
    // From here on a toggle can call FollowCheckBoxes, although the mask line is made only below;
    // the null tests there cover that gap.
    m_poDspMaskCheckBoxCtrl->GetSubject().Attach(&m_oDspMaskCommand);
    m_poDspMaskCtrl = new ABL::DisplayMaskCtrlC(poModel);
    AddCtrl(m_poDspMaskCtrl);
    m_poDspMaskCtrl->SetIndentation(DEPENDENT_INDENT);
}

// Brings the usability of both dependent lines into step with their boxes. It reads the boxes and
// not the model, so it also fits toggles that have not been stored yet.
void SxsGeneralPageDialogC::FollowCheckBoxes()
{
    if (m_poShowAttributeCtrl != nullptr && m_poShowAttributeCheckBoxCtrl != nullptr)
    {
        m_poShowAttributeCtrl->GreyOut(!m_poShowAttributeCheckBoxCtrl->IsChecked());
    }
    if (m_poDspMaskCtrl != nullptr && m_poDspMaskCheckBoxCtrl != nullptr)
    {
        m_poDspMaskCtrl->GreyOut(!m_poDspMaskCheckBoxCtrl->IsChecked());
    }
}

void SxsGeneralPageDialogC::UpdateCtrls()
{
    SxsConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (m_poDspMaskCheckBoxCtrl != nullptr)
    {
        m_poDspMaskCheckBoxCtrl->SetChecked(poModel->GetUseDspMask());
    }
    if (m_poDspMaskCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poDspMaskCtrl");
    }
    else
    {
        m_poDspMaskCtrl->SelectMask(poModel->GetConfigSetName());
    }
    // The box offers the ids 1 and 2. A fresh model holds 0 for method and direction, which
    // matches no item, so an archive or the defaults must have been read before the page is
    // filled.
    if (m_poMethodCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poMethodCtrl");
    }
    else if (!m_poMethodCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetMethod())))
    {
        UTL_ASSERT_TEXT("m_poMethodCtrl->GetComboBoxInputCtrl()->SetSelectedId( poModel->GetMethod() )");
    }
    if (m_poDirectionCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poDirectionCtrl");
    }
    else if (!m_poDirectionCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetDirection())))
    {
        UTL_ASSERT_TEXT("m_poDirectionCtrl->GetComboBoxInputCtrl()->SetSelectedId( poModel->GetDirection() )");
    }
    if (m_poShowAttributeCtrl == nullptr || m_poShowAttributeCheckBoxCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poShowAttributeCtrl && 0 != m_poShowAttributeCheckBoxCtrl");
    }
    else
    {
        m_poShowAttributeCheckBoxCtrl->SetChecked(poModel->GetShowAttribute());
        // The number is selected only while the attribute is shown; with the box cleared the combo
        // keeps whatever selection it had.
        if (poModel->GetShowAttribute()
            && !m_poShowAttributeCtrl->GetComboBoxInputCtrl()->SetSelectedId(
                static_cast<short>(poModel->GetAttribNum() + 1)))
        {
            UTL_ASSERT_TEXT("m_poShowAttributeCtrl->GetComboBoxInputCtrl()->SetSelectedId( poModel->GetAttribNum() + 1)");
        }
    }
    // Called after both boxes have their new state, so the greying is right even if SetChecked
    // announces no toggle.
    FollowCheckBoxes();
    if (m_poShowDistCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poShowDistCtrl");
    }
    else
    {
        // Only 1 counts as shown. The model's initial 2 therefore appears as a cleared box, and
        // StoreCtrls would then write 0 in its place.
        m_poShowDistCtrl->SetChecked(poModel->GetShowDist() == 1);
    }
}

// Stores the box and the mask name separately, each only if it differs from the model. Expects a
// model that is not null; StoreCtrls has tested it.
void SxsGeneralPageDialogC::StoreDisplayMask(SxsConfigModelC* poModel)
{
    if (m_poDspMaskCheckBoxCtrl != nullptr)
    {
        const bool bUse = m_poDspMaskCheckBoxCtrl->IsChecked();
        if (bUse != poModel->GetUseDspMask())
        {
            // Marked before the setter runs, because the setter notifies its listeners at once and
            // they should find the model already flagged.
            poModel->SetModified(true);
            poModel->SetUseDspMask(bUse);
        }
    }
    if (m_poDspMaskCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poDspMaskCtrl");
        return;
    }
    // With the box cleared the selection is ignored and the model keeps its last mask name, so
    // switching the mask off does not lose it.
    if (m_poDspMaskCheckBoxCtrl != nullptr && m_poDspMaskCheckBoxCtrl->IsChecked())
    {
        const StringC strMask = m_poDspMaskCtrl->GetSelectedMask();
        if (!(strMask == poModel->GetConfigSetName()))
        {
            poModel->SetModified(true);
            poModel->SetConfigSetName(strMask);
        }
    }
}

void SxsGeneralPageDialogC::StoreAttribute(SxsConfigModelC* poModel)
{
    if (m_poShowAttributeCtrl == nullptr || m_poShowAttributeCheckBoxCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poShowAttributeCtrl && 0 != m_poShowAttributeCheckBoxCtrl");
        return;
    }
    poModel->SetModified(true);
    if (m_poShowAttributeCheckBoxCtrl->IsChecked())
    {
        // Both setters can send EVT_Attribute. If the flag and the number change together,
        // listeners hear it twice, and at the first call the model still holds the old number.
        poModel->SetShowAttribute(true);
        // Item ids start at 1 and the model at 0: item 20 is stored as 19, the highest value
        // SetAttribNum accepts.
        poModel->SetAttribNum(
            static_cast<unsigned char>(m_poShowAttributeCtrl->GetComboBoxInputCtrl()->GetSelectedId() - 1));
    }
    else
    {
        // The attribute number is left alone and stays in the model for the next time the box is
        // ticked.
        poModel->SetShowAttribute(false);
    }
}

void SxsGeneralPageDialogC::StoreCtrls()
{
    SxsConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return;
    }
    // The helpers take the model unchecked, so this call and StoreAttribute must stay behind the
    // null test above.
    StoreDisplayMask(poModel);
    if (m_poMethodCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poMethodCtrl");
    }
    else if (const long lMethod = m_poMethodCtrl->GetComboBoxInputCtrl()->GetSelectedId();
             lMethod != poModel->GetMethod())
    {
        poModel->SetModified(true);
        poModel->SetMethod(lMethod);
    }
    if (m_poDirectionCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poDirectionCtrl");
    }
    else if (const long lDirection = m_poDirectionCtrl->GetComboBoxInputCtrl()->GetSelectedId();
             lDirection != poModel->GetDirection())
    {
        poModel->SetModified(true);
        poModel->SetDirection(lDirection);
    }
    StoreAttribute(poModel);
    if (m_poShowDistCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poShowDistCtrl");
    }
    else if (const long lShow = m_poShowDistCtrl->IsChecked() ? 1 : 0; lShow != poModel->GetShowDist())
    {
        poModel->SetModified(true);
        poModel->SetShowDist(lShow);
    }
    // The base class comes last, when the model already holds the page's values. It is not reached
    // if the model is missing.
    GUI::StandardDialogC::StoreCtrls();
}

void SxsGeneralPageDialogC::OnCheckBoxChanged(long lEvent, long lId)
{
    // Both commands end here, so the event and the line id are checked. Either box refreshes both
    // lines, which does no harm as FollowCheckBoxes just repeats the current state.
    if (lEvent == EVT_Toggled && (lId == CTRL_ShowAttribute || lId == CTRL_UseDspMask))
    {
        FollowCheckBoxes();
    }
}
} // namespace SXS
