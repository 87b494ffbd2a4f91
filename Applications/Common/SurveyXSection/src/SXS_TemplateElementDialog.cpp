/*
 * Shows the model's working element and writes the surveyor's input back into it. The lines on the
 * page follow the chosen code type: a free code has a recording line, a list code a spacer in its
 * place, and both have a code line, a description and, if configured, an attribute line. Those
 * last lines work on the survey model, so showing an element means building the lines and then
 * putting its code and attribute value into the survey model. Storing goes the other way, from the
 * lines into the element, and marks the model modified where something differs.
 */
#include "SXS_TemplateElementDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/AttributeLineC.h"
#include "ABL/CodeList.h"
#include "ABL/FreeCodeLineC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SurveyModelC.h"
#include "ABL/ThematicCodeLineC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/SeparatorCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbErrorC.h"
#include "SXS_ConfigModel.h"
#include "SXS_Template.h"
#include "SXS_TemplateElementHandlingModel.h"
#include "SXS_TemplateModel.h"
#include "SXS_Utilities.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_XSection;
constexpr unsigned long TOK_Element = 29;
constexpr unsigned long V_SXS_FREE_CODE_TOK = 49;
constexpr unsigned long V_SXS_THEMATIC_CODES_TOK = 50;
constexpr unsigned long V_CNF_CODING_BEFOREPT_TOK = 6785;
constexpr unsigned long V_CNF_CODING_AFTERPT_TOK = 6784;
constexpr unsigned long TOK_CodeType = 6155;
constexpr unsigned long TOK_Recording = 6778;
constexpr unsigned short LINE_SPACE = 16;
constexpr unsigned short LINE_FreeCode = 204;
constexpr unsigned short LINE_ThematicCode = 205;
constexpr unsigned short LINE_CodeDescription = 149;
constexpr unsigned short LINE_FirstAttribute = 127;
constexpr long EVT_CodeChosen = 0;

// The code-line's code: the free code typed, or the list code chosen.
StringC CodeOfLine(const GUI::BaseCtrlC* poCtrl)
{
    // The two kinds of code line are told apart by type, each being asked through its own GetCode.
    // Anything else gives an empty code, which StoreCode turns into the placeholder.
    if (const auto* poFree = dynamic_cast<const ABL::FreeCodeLineC*>(poCtrl))
    {
        return poFree->GetCode();
    }
    if (const auto* poThematic = dynamic_cast<const ABL::ThematicCodeLineC*>(poCtrl))
    {
        return poThematic->GetCode();
    }
    UTL_ASSERT_TEXT("false");
    return StringC();
}
} // namespace

TemplateElementDialogC::TemplateElementDialogC(TemplateElementHandlingModelC* poModel)
    : m_oCodeTypeCommand(this, &TemplateElementDialogC::OnCodeTypeChanged),
      m_oCodeCommand(this, &TemplateElementDialogC::OnCodeChosen)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

TemplateElementDialogC::~TemplateElementDialogC()
{
    // The commands are members of this dialog while the subjects belong to its controls; detaching
    // keeps a control from notifying a dialog that is being destroyed.
    m_oCodeTypeCommand.DetachAll();
    m_oCodeCommand.DetachAll();
}

// A result guarantees a working element; it says nothing about the template or the configuration.
TemplateElementHandlingModelC* TemplateElementDialogC::GetElementModel() const
{
    auto* poModel = dynamic_cast<TemplateElementHandlingModelC*>(GetModel());
    if (poModel == nullptr || poModel->GetTemplateElement() == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        return nullptr;
    }
    return poModel;
}

// Goes from the element model over the template model to the survey model; a null on the way ends
// in one report and a null result.
ABL::SurveyModelC* TemplateElementDialogC::GetSurveyModel() const
{
    TemplateElementHandlingModelC* poModel = GetElementModel();
    TemplateModelC* poTemplateModel = poModel != nullptr ? poModel->GetTemplateModel() : nullptr;
    ABL::SurveyModelC* poSurveyModel = poTemplateModel != nullptr ? poTemplateModel->GetSurveyModel() : nullptr;
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poSurveyModel;
}

SxsConfigModelC* TemplateElementDialogC::GetConfigModel() const
{
    TemplateElementHandlingModelC* poModel = GetElementModel();
    SxsConfigModelC* poConfig = poModel != nullptr ? poModel->GetConfigModel() : nullptr;
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poConfig;
}

// Creates only the two lines that every code type has. The others depend on the chosen type and
// are built by ShowElement when the dialog is activated.
void TemplateElementDialogC::OnDialogCreated()
{
    TemplateElementHandlingModelC* poModel = GetElementModel();
    if (poModel == nullptr || GetSurveyModel() == nullptr || GetConfigModel() == nullptr)
    {
        return;
    }
    TemplateElementC* poElement = poModel->GetTemplateElement();
    // One undefined field is enough to reset all four: an element with a code type but no
    // recording also loses its code name and attribute value. The defaults go straight into the
    // working element without marking the model modified.
    if (poElement->m_eCodeType == DB_CODE_None || poElement->m_eCodingRecCode == CRC_Undefined)
    {
        poElement->m_eCodeType = DB_CODE_Point;
        poElement->m_eCodingRecCode = CRC_BeforeMeas;
        poElement->m_strCodeName = UtilitiesC::NoCodeText();
        poElement->m_oAttributeValue.Clear();
    }
    m_poElementCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_Element);
    m_poElementCtrl->SetLabel(MODULE, TOK_Element);
    // The number is for display, so the line cannot take the focus.
    if (!m_poElementCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("m_poElementCtrl->SetCtrlState( GUI::BaseCtrlC::CS_FocusUnable )");
    }
    AddCtrl(m_poElementCtrl);
    InsertEmptyLine(LINE_SPACE);
    m_poCodeTypeCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_CodeType);
    m_poCodeTypeCtrl->SetLabel(0, TOK_CodeType);
    m_poCodeTypeCtrl->GetComboBoxInputCtrl()->AddItem(StringC(MODULE, V_SXS_FREE_CODE_TOK), SCT_FreeCode);
    m_poCodeTypeCtrl->GetComboBoxInputCtrl()->AddItem(StringC(MODULE, V_SXS_THEMATIC_CODES_TOK), SCT_ThematicCodes);
    AddCtrl(m_poCodeTypeCtrl);
    m_poCodeTypeCtrl->GetSubject().Attach(&m_oCodeTypeCommand);
}

void TemplateElementDialogC::OnDialogActivated()
{
    ShowElement();
}

// An undefined choice is reported and counts as list codes, so the callers have only two cases to
// handle.
int TemplateElementDialogC::ChosenCodeType() const
{
    const short nChosen = m_poCodeTypeCtrl != nullptr ? m_poCodeTypeCtrl->GetComboBoxInputCtrl()->GetSelectedId() : 0;
    if (nChosen == SCT_Undefined)
    {
        UTL_ASSERT_TEXT("SCT_Undefined!=eCodeType");
        return SCT_ThematicCodes;
    }
    return nChosen;
}

// Serves as focus target and as the place before which other lines are inserted. At most one of
// the two code lines exists, since UpdateCodeCtrls drops both before it creates one; 0 means there
// is none yet.
long TemplateElementDialogC::CodeLineId() const
{
    if (m_poPointCodeCtrl != nullptr)
    {
        return CTRL_PointCode;
    }
    return m_poFreeCodeCtrl != nullptr ? static_cast<long>(CTRL_FreeCode) : 0L;
}

// Takes the member by reference to clear it along with the removal, because the other methods read
// a null member as a line that is not on the page. A null pointer is accepted, so callers need not
// test first.
void TemplateElementDialogC::DropLine(GUI::BaseCtrlC*& rpoCtrl)
{
    if (rpoCtrl != nullptr && !RemoveCtrl(rpoCtrl->GetId()))
    {
        UTL_ASSERT_TEXT("RemoveCtrl(m_poPointCodeCtrl)");
    }
    rpoCtrl = nullptr;
}

void TemplateElementDialogC::ShowElement()
{
    TemplateElementHandlingModelC* poModel = GetElementModel();
    if (m_poElementCtrl == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poElementCtrl");
        return;
    }
    const TemplateElementC* poElement = poModel->GetTemplateElement();
    StringC strElementNum;
    switch (poModel->GetMode())
    {
    case TemplateElementHandlingModelC::MODE_Append:
    case TemplateElementHandlingModelC::MODE_Insert: strElementNum = StringC::Format(L"%d", poElement->m_ucNumber); break;
    // Editing shows the position within the template, such as 3/12; a new element shows its number
    // alone.
    case TemplateElementHandlingModelC::MODE_Edit:
        strElementNum = StringC::Format(L"%d/%d", poElement->m_ucNumber, poModel->GetNumOfElement());
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    if (!m_poElementCtrl->GetStringInputCtrl()->SetString(strElementNum))
    {
        UTL_ASSERT_TEXT("m_poElementCtrl->GetStringInputCtrl()->SetString( strElementNum )");
    }
    if (m_poCodeTypeCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poCodeTypeCtrl");
        return;
    }
    // Has to come before UpdateLines, which takes the type from this box and not from the element.
    if (!m_poCodeTypeCtrl->GetComboBoxInputCtrl()->SetSelectedId(
            static_cast<short>(UtilitiesC::GetSxsCodeType(poElement->m_eCodeType))))
    {
        UTL_ASSERT_TEXT("m_poCodeTypeCtrl->GetComboBoxInputCtrl()->SetSelectedId(eCodeType)");
    }
    UpdateLines();
    // The surveyor can enter the code at once; without a code line the focus stays where it is.
    if (const long lCodeLine = CodeLineId(); lCodeLine != 0)
    {
        SetFocus(lCodeLine);
    }
}

// The order matters. The recording line or spacer is placed before the code line still on the
// page, then the code lines are exchanged in front of the attribute line, and an attribute line of
// the other type is replaced at the end. Values follow once the lines exist, because
// UpdateCodeValues decides by the code line present.
void TemplateElementDialogC::UpdateLines()
{
    UpdateRecFreeCodeCtrl();
    UpdateCodeCtrls();
    UpdateAttributeCtrl();
    UpdateCodeValues();
    OnCodeChanged();
}

void TemplateElementDialogC::OnCodeTypeChanged(long lEvent, long)
{
    TemplateElementHandlingModelC* poModel = GetElementModel();
    if (lEvent != GUI::BaseCtrlC::EVT_ChoiceChanged || poModel == nullptr)
    {
        return;
    }
    TemplateElementC* poElement = poModel->GetTemplateElement();
    // Code and attribute value are cleared only when the type really differs from the element's,
    // so choosing the same type again keeps them. The element's own type is not touched here;
    // StoreCode sets it from the code line.
    if (ChosenCodeType() != UtilitiesC::GetSxsCodeType(poElement->m_eCodeType))
    {
        poElement->m_strCodeName = UtilitiesC::NoCodeText();
        poElement->m_oAttributeValue.Clear();
    }
    UpdateLines();
}

void TemplateElementDialogC::UpdateRecFreeCodeCtrl()
{
    const TemplateElementHandlingModelC* poModel = GetElementModel();
    if (m_poCodeTypeCtrl == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("(0!=m_poCodeTypeCtrl)");
        return;
    }
    // A recording choice exists only for free codes. For list codes a spacer takes its place
    // between the code type and the code line.
    if (ChosenCodeType() == SCT_ThematicCodes)
    {
        if (m_poRecFreeCodeCtrl != nullptr && !RemoveCtrl(CTRL_RecFreeCode))
        {
            UTL_ASSERT_TEXT("true==RemoveCtrl(m_poRecFreeCodeCtrl)");
        }
        m_poRecFreeCodeCtrl = nullptr;
        if (m_poFillerCtrl == nullptr)
        {
            m_poFillerCtrl = new GUI::SeparatorCtrlC(CTRL_Filler, LINE_SPACE);
            // This may still be the code line of the previous type, which UpdateCodeCtrls replaces
            // afterwards; its position is right all the same. On the first pass there is none, and
            // the spacer goes to the end.
            const long lBefore = CodeLineId();
            if (!(lBefore != 0 ? InsertBeforeCtrl(m_poFillerCtrl, lBefore) : AddCtrl(m_poFillerCtrl)))
            {
                UTL_ASSERT_TEXT("InsertBeforeCtrl( poInsertCtrl, m_poFillerCtrl )");
                // Forgotten again, so that the next update makes a new attempt.
                m_poFillerCtrl = nullptr;
            }
        }
        return;
    }
    if (m_poRecFreeCodeCtrl == nullptr)
    {
        // The spacer gives up its place before the recording line is put there.
        DropLine(m_poFillerCtrl);
        m_poRecFreeCodeCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_RecFreeCode);
        m_poRecFreeCodeCtrl->SetLabel(0, TOK_Recording);
        m_poRecFreeCodeCtrl->GetComboBoxInputCtrl()->AddItem(StringC(MODULE, V_CNF_CODING_BEFOREPT_TOK), CRC_BeforeMeas);
        m_poRecFreeCodeCtrl->GetComboBoxInputCtrl()->AddItem(StringC(MODULE, V_CNF_CODING_AFTERPT_TOK), CRC_AfterMeas);
        const long lBefore = CodeLineId();
        if (!(lBefore != 0 ? InsertBeforeCtrl(m_poRecFreeCodeCtrl, lBefore) : AddCtrl(m_poRecFreeCodeCtrl)))
        {
            UTL_ASSERT_TEXT("InsertBeforeCtrl( poInsertCtrl, m_poRecFreeCodeCtrl )");
        }
    }
    // Done on each call, also for a line that was already there, so that stepping to another
    // element shows that element's recording.
    if (!m_poRecFreeCodeCtrl->GetComboBoxInputCtrl()->SetSelectedId(
            static_cast<short>(poModel->GetTemplateElement()->m_eCodingRecCode)))
    {
        UTL_ASSERT_TEXT("0!=m_poRecFreeCodeCtrl->GetComboBoxInputCtrl() && "
                        "m_poRecFreeCodeCtrl->GetComboBoxInputCtrl()->SetSelectedId( poTemplateElement->m_eCodingRecCode)");
    }
}

void TemplateElementDialogC::UpdateCodeCtrls()
{
    ABL::SurveyModelC* poSurveyModel = GetSurveyModel();
    if (poSurveyModel == nullptr)
    {
        return;
    }
    const int nNew = ChosenCodeType();
    // What is on the page is judged by the lines themselves, since the element's type can differ
    // from the choice just made in the box.
    const int nCurrent = m_poPointCodeCtrl != nullptr ? SCT_ThematicCodes
                         : m_poFreeCodeCtrl != nullptr ? SCT_FreeCode
                                                       : SCT_Undefined;
    // With the type unchanged the lines stay, and only their values are renewed later by
    // UpdateCodeValues.
    if (nNew == nCurrent)
    {
        return;
    }
    DropLine(m_poPointCodeCtrl);
    DropLine(m_poPointCodeDescCtrl);
    DropLine(m_poFreeCodeCtrl);
    DropLine(m_poFreeCodeDescCtrl);
    const bool bFree = nNew == SCT_FreeCode;
    ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    GUI::BaseCtrlC* poCode =
        poInfo->CreateComboLine(bFree ? LINE_FreeCode : LINE_ThematicCode, ABL::AppSystemInfoC::FRAMEWORK_APPL, poSurveyModel);
    GUI::BaseCtrlC* poDescription =
        poInfo->CreateComboLine(LINE_CodeDescription, ABL::AppSystemInfoC::FRAMEWORK_APPL, poSurveyModel);
    // Code line and description come together or not at all. Neither has been added to the dialog
    // yet, so both are deleted here; deleting a null pointer does nothing.
    if (poCode == nullptr || poDescription == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        delete poCode;
        delete poDescription;
        return;
    }
    // The ids are set before the lines are added, because removing a line or inserting before it
    // goes by id.
    poCode->SetId(bFree ? CTRL_FreeCode : CTRL_PointCode);
    poDescription->SetId(bFree ? CTRL_FreeCodeDesc : CTRL_PointCodeDesc);
    (bFree ? m_poFreeCodeCtrl : m_poPointCodeCtrl) = poCode;
    (bFree ? m_poFreeCodeDescCtrl : m_poPointCodeDescCtrl) = poDescription;
    // Only a list code can lack the shown attribute, so a free code line needs no reaction to a
    // choice.
    if (!bFree)
    {
        poCode->GetSubject().Attach(&m_oCodeCommand);
    }
    // Both are inserted before the same attribute line, or appended, one after the other; the
    // description therefore ends up below the code.
    for (GUI::BaseCtrlC* poCtrl : {poCode, poDescription})
    {
        if (!(m_poAttributeCtrl != nullptr ? InsertBeforeCtrl(poCtrl, m_poAttributeCtrl->GetId()) : AddCtrl(poCtrl)))
        {
            UTL_ASSERT_TEXT("InsertBeforeCtrl( poCtrl, m_poFreeCodeCtrl)");
        }
    }
}

void TemplateElementDialogC::UpdateAttributeCtrl()
{
    ABL::SurveyModelC* poSurveyModel = GetSurveyModel();
    SxsConfigModelC* poConfig = GetConfigModel();
    if (poSurveyModel == nullptr || poConfig == nullptr)
    {
        return;
    }
    const long lId = ChosenCodeType() == SCT_FreeCode ? CTRL_FreeCodeAttribute : CTRL_PointCodeAttribute;
    // The id tells for which code type the attribute line was made. One of the other type is
    // dropped and a new one added at the end, below the new code lines.
    if (m_poAttributeCtrl != nullptr && m_poAttributeCtrl->GetId() != lId)
    {
        DropLine(m_poAttributeCtrl);
    }
    // A line that already fits is kept, and none is created while the configuration hides the
    // attribute.
    if (!poConfig->GetShowAttribute() || m_poAttributeCtrl != nullptr)
    {
        return;
    }
    // The line number is the first attribute line plus the configured attribute number: attribute
    // 2 gives 127 + 2 = 129.
    GUI::ComboLineCtrlC* poLine = ABL::AppSystemInfoC::Instance()->CreateComboLine(
        static_cast<unsigned short>(LINE_FirstAttribute + poConfig->GetAttribNum()), ABL::AppSystemInfoC::FRAMEWORK_APPL,
        poSurveyModel);
    auto* poAttributeLine = dynamic_cast<ABL::AttributeLineC*>(poLine);
    // The cast also fails for a line of another kind, so poLine itself is deleted; it has not been
    // added to the dialog.
    if (poAttributeLine == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poAttributeCtrl");
        delete poLine;
        return;
    }
    poAttributeLine->KeepAttributeNum();
    poAttributeLine->SetId(lId);
    poAttributeLine->SetAttributeFixed(true);
    m_poAttributeCtrl = poAttributeLine;
    AddCtrl(poAttributeLine);
}

void TemplateElementDialogC::UpdateCodeValues()
{
    TemplateElementHandlingModelC* poModel = GetElementModel();
    ABL::SurveyModelC* poSurveyModel = GetSurveyModel();
    if (poModel == nullptr || poSurveyModel == nullptr)
    {
        return;
    }
    TemplateElementC* poElement = poModel->GetTemplateElement();
    // An element that has been written can hold an empty name. Turned into the placeholder here,
    // it matches what StoreCode makes of an empty line, so an untouched element is not taken as
    // modified.
    if (poElement->m_strCodeName.IsEmpty())
    {
        poElement->m_strCodeName = UtilitiesC::NoCodeText();
    }
    // The placeholder stays inside the element; the survey model gets an empty code instead.
    const StringC strCode = poElement->HasCode() ? poElement->m_strCodeName : StringC();
    if (m_poFreeCodeCtrl != nullptr)
    {
        // A free code takes the place of a list code: the description has none to show.
        poSurveyModel->SetThematicCode(StringC(), DB_CODE_Point);
        poSurveyModel->SetFreeCode(strCode);
    }
    else if (m_poPointCodeCtrl != nullptr)
    {
        poSurveyModel->SetThematicCode(strCode, poElement->m_eCodeType);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
}

void TemplateElementDialogC::OnCodeChanged()
{
    TemplateElementHandlingModelC* poModel = GetElementModel();
    ABL::SurveyModelC* poSurveyModel = GetSurveyModel();
    SxsConfigModelC* poConfig = GetConfigModel();
    if (poModel == nullptr || poSurveyModel == nullptr || poConfig == nullptr)
    {
        return;
    }
    const TemplateElementC* poElement = poModel->GetTemplateElement();
    // A list code chosen is handed over with its record, as the survey page does.
    if (m_poPointCodeCtrl != nullptr && poElement->HasCode())
    {
        try
        {
            const ODM::DbObjectC oCode = ABL::FindCode(poElement->m_strCodeName, poElement->m_eCodeType,
                                                       poModel->GetTemplate()->m_poDatabase);
            // A code that is not in the list sends no notification.
            if (!oCode.IsNull())
            {
                poSurveyModel->GetCodeNotifier().Notify(EVT_CodeChosen, static_cast<long>(oCode.GetId()));
            }
        }
        catch (const ODM::DbErrorC& oError)
        {
            // A failed lookup ends only the notification; the attribute value is still set below.
            ABL::ReportDbError(oError, true);
        }
    }
    const unsigned char ucAttribNum = poConfig->GetAttribNum();
    // The element's value is shown only if it was stored for the attribute number configured now
    // and the code has that attribute. A value stored for attribute 0 does not appear under
    // attribute 2; the line is then empty.
    const bool bOwnValue = poElement->m_ucAttributeNum == ucAttribNum
                           && DefinesShownAttribute(poElement->m_strCodeName, poElement->m_eCodeType);
    // Set after the notification, so the element's value has the last word over anything its
    // receivers put there.
    poSurveyModel->SetAttributeValue(bOwnValue ? poElement->m_oAttributeValue : ODM::DbVariantC(), ucAttribNum);
}

// Reacts to a list code chosen on the page. The attribute value is cleared in the survey model if
// the new code has no such attribute, or if no code is chosen; otherwise it stays. The element
// itself changes only when the controls are stored.
void TemplateElementDialogC::OnCodeChosen(long lEvent, long)
{
    const auto* poThematic = dynamic_cast<const ABL::ThematicCodeLineC*>(m_poPointCodeCtrl);
    ABL::SurveyModelC* poSurveyModel = GetSurveyModel();
    SxsConfigModelC* poConfig = GetConfigModel();
    if (lEvent != GUI::BaseCtrlC::EVT_ChoiceChanged || poThematic == nullptr || poSurveyModel == nullptr
        || poConfig == nullptr)
    {
        return;
    }
    const StringC strCode = poThematic->GetCode();
    if (!DefinesShownAttribute(strCode.IsEmpty() ? UtilitiesC::NoCodeText() : strCode, poThematic->GetCodeType()))
    {
        poSurveyModel->SetAttributeValue(ODM::DbVariantC(), poConfig->GetAttribNum());
    }
}

// A false makes the callers discard the attribute value, so cases that cannot be decided, such as
// a missing model, give true. Free codes also give true, as they have no list entry to check
// against.
bool TemplateElementDialogC::DefinesShownAttribute(const StringC& strCode, long lCodeType) const
{
    const TemplateElementHandlingModelC* poModel = GetElementModel();
    SxsConfigModelC* poConfig = GetConfigModel();
    if (lCodeType == DB_CODE_Free || poModel == nullptr || poConfig == nullptr)
    {
        return true;
    }
    if (strCode.IsEmpty() || strCode == UtilitiesC::NoCodeText())
    {
        return false;
    }
    try
    {
        ABL::CodeS oCode;
        const ODM::DbObjectC oRef = ABL::FindCode(strCode, lCodeType, poModel->GetTemplate()->m_poDatabase);
        // Attribute numbers count from 0, so number 2 needs a code with at least three attributes.
        // If the code cannot be loaded, the size is not looked at and the answer is false.
        return ABL::LoadCode(oRef, oCode) && static_cast<size_t>(poConfig->GetAttribNum()) < oCode.vecAttributes.size();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // Unread, the code's attributes are not known to be missing: the value stays.
        ABL::ReportDbError(oError, true);
        return true;
    }
}

// Relies on StoreCtrls having checked the configuration and survey models. Each value marks the
// model modified only if it differs from the element's, but is handed to the configuration as
// default either way.
void TemplateElementDialogC::StoreCode(TemplateElementHandlingModelC* poModel, TemplateElementC* poElement)
{
    SxsConfigModelC* poConfig = GetConfigModel();
    ABL::SurveyModelC* poSurveyModel = GetSurveyModel();
    if (m_poCodeTypeCtrl != nullptr)
    {
        long lCodeType = poElement->m_eCodeType;
        // The type follows the code line on the page, not the box: a free code line means a free
        // code.
        if (m_poFreeCodeCtrl != nullptr)
        {
            lCodeType = DB_CODE_Free;
        }
        else if (m_poPointCodeCtrl != nullptr)
        {
            const auto* poThematic = dynamic_cast<const ABL::ThematicCodeLineC*>(m_poPointCodeCtrl);
            // A list code line knows the type of its code; if the control is of another kind, the
            // survey model is asked. A result of 0 leaves the element's type as it is.
            const long lChosen = poThematic != nullptr ? poThematic->GetCodeType() : poSurveyModel->GetThematicCodeType();
            lCodeType = lChosen != 0 ? lChosen : lCodeType;
        }
        else
        {
            UTL_ASSERT_TEXT("false");
        }
        if (lCodeType != poElement->m_eCodeType)
        {
            poElement->m_eCodeType = lCodeType;
            poModel->SetModified(true);
        }
        poConfig->SetDefaultCodeType(poElement->m_eCodeType);
    }
    // The recording line exists only for free codes, so an element with a list code keeps its
    // earlier recording value.
    if (m_poRecFreeCodeCtrl != nullptr)
    {
        const long lRec = m_poRecFreeCodeCtrl->GetComboBoxInputCtrl()->GetSelectedId();
        if (lRec != poElement->m_eCodingRecCode)
        {
            poElement->m_eCodingRecCode = lRec;
            poModel->SetModified(true);
        }
        poConfig->SetDefaultRecCode(poElement->m_eCodingRecCode);
    }
    if (const GUI::BaseCtrlC* poCodeLine = m_poFreeCodeCtrl != nullptr ? m_poFreeCodeCtrl : m_poPointCodeCtrl)
    {
        StringC strCode = CodeOfLine(poCodeLine);
        // Must precede the comparison: an empty line would otherwise differ from the placeholder
        // and mark an unchanged element as modified.
        if (strCode.IsEmpty())
        {
            strCode = UtilitiesC::NoCodeText();
        }
        if (!(strCode == poElement->m_strCodeName))
        {
            poElement->m_strCodeName = strCode;
            poModel->SetModified(true);
        }
        poConfig->SetDefaultCodeName(poElement->m_strCodeName);
    }
}

void TemplateElementDialogC::StoreAttribute(TemplateElementHandlingModelC* poModel, TemplateElementC* poElement)
{
    SxsConfigModelC* poConfig = GetConfigModel();
    // Without an attribute line the element keeps its value, attribute number and show flag.
    if (m_poAttributeCtrl == nullptr)
    {
        return;
    }
    const auto* poAttributeCtrl = dynamic_cast<const ABL::AttributeCtrlInterfaceC*>(m_poAttributeCtrl);
    if (poAttributeCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poAttributeCtrl");
    }
    // The value on the line counts only if the element's code has that attribute; otherwise an
    // empty value is stored, which removes an earlier one.
    const ODM::DbVariantC oValue =
        poAttributeCtrl != nullptr && DefinesShownAttribute(poElement->m_strCodeName, poElement->m_eCodeType)
            ? poAttributeCtrl->GetAttributeValue()
            : ODM::DbVariantC();
    const bool bFixed = poAttributeCtrl == nullptr || poAttributeCtrl->IsAttributeFixed();
    // The second condition keeps two empty values from counting as a change, however they compare.
    if (!(oValue == poElement->m_oAttributeValue) && (oValue.HasValue() || poElement->m_oAttributeValue.HasValue()))
    {
        poElement->m_oAttributeValue = oValue;
        poElement->m_bAttributeFixed = bFixed;
        poModel->SetModified(true);
    }
    // Stored with the value so that OnCodeChanged can tell later whether the value belongs to the
    // attribute then shown.
    if (poElement->m_ucAttributeNum != poConfig->GetAttribNum())
    {
        poElement->m_ucAttributeNum = poConfig->GetAttribNum();
        poModel->SetModified(true);
    }
    if (poElement->m_bShowAttribute != poConfig->GetShowAttribute())
    {
        poElement->m_bShowAttribute = poConfig->GetShowAttribute();
        poModel->SetModified(true);
    }
}

// Called by the controller before it closes, appends or steps. The three models are checked here
// on behalf of the two helpers; if one is missing, nothing is stored.
void TemplateElementDialogC::StoreCtrls()
{
    TemplateElementHandlingModelC* poModel = GetElementModel();
    if (poModel == nullptr || GetConfigModel() == nullptr || GetSurveyModel() == nullptr)
    {
        return;
    }
    TemplateElementC* poElement = poModel->GetTemplateElement();
    // The code goes first, because StoreAttribute tests the attribute against the name and type
    // just stored in the element.
    StoreCode(poModel, poElement);
    StoreAttribute(poModel, poElement);
    // An appended or inserted element is new to the template, so it counts as a modification even
    // if every value was left as offered.
    if (poModel->GetMode() == TemplateElementHandlingModelC::MODE_Append
        || poModel->GetMode() == TemplateElementHandlingModelC::MODE_Insert)
    {
        poModel->SetModified(true);
    }
    GUI::StandardDialogC::StoreCtrls();
}
} // namespace SXS
