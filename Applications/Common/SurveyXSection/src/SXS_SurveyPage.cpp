/*
 * Builds the lines of the cross-section survey page and keeps them in step with the template
 * element that is due. RefreshTemplateElement is the hub: it finds the element, shows it, keeps
 * its attribute data in members, passes its code to the survey model and then notifies
 * m_oElementNotifier, which brings control to OnElementChanged for the attribute line and value. A
 * template choice, an activation and a refresh lead there, while configuration events touch just
 * the distance or the attribute line. OnDialogCreated makes the lines before it attaches the
 * configuration and element commands.
 */
#include "SXS_SurveyPage.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/AttributeLineC.h"
#include "ABL/CodeList.h"
#include "ABL/ReportDbError.h"
#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "SXS_ConfigModel.h"
#include "SXS_SurveyController.h"
#include "SXS_SxsSurveyModel.h"
#include "SXS_TemplateCtrl.h"
#include "SXS_TemplateElement.h"
#include "SXS_TemplateHelper.h"
#include "SXS_TemplateModel.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr unsigned long TOK_Title = 3;
constexpr unsigned long TOK_Code = 33;
constexpr unsigned long TOK_DistToLast = 42;
constexpr unsigned long TOK_Element = 47;
// Kinds handed to CreateComboLine. The attribute number is added to the first attribute kind, so
// attribute 3 asks for kind 130.
constexpr unsigned short LINE_KIND_PointId = 150;
constexpr unsigned short LINE_KIND_FirstAttribute = 127;
// What the survey model's code notifier is told with the code record chosen.
constexpr long EVT_CodeRecord = 8;

// A free code counts as a code type here, so a caller that wants list codes alone must rule out
// DB_CODE_Free itself, as FindListCode does.
bool IsCodeType(long lCodeType)
{
    return lCodeType >= DB_CODE_Free && lCodeType <= 5;
}

// The code record of a list code; null for a free code, a code the job's list lacks and
// a job that cannot be read (reported).
ODM::DbObjectC FindListCode(const StringC& strCode, long lCodeType, ODM::DbDatabaseC* poDatabase)
{
    if (lCodeType == DB_CODE_Free || !IsCodeType(lCodeType))
    {
        return ODM::DbObjectC();
    }
    // A database error ends here as a null record, so the page treats an unreadable job like a
    // code that is not in the list.
    try
    {
        return ABL::FindCode(strCode, lCodeType, poDatabase);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return ODM::DbObjectC();
    }
}

// Only the line the page holds is taken out; a refused removal is reported.
void RemoveFromPage(GUI::StandardDialogC& oPage, GUI::BaseCtrlC* poCtrl)
{
    // The page releases a line by its identifier, so the control must still carry the identifier
    // the page knows it by. A null control or one without a parent needs no work.
    if (poCtrl != nullptr && poCtrl->HasParent() && oPage.ReleaseCtrl(poCtrl->GetId()) == nullptr)
    {
        UTL_ASSERT_TEXT("RemoveCtrl( m_poAttributeCtrl )");
    }
}
} // namespace

// Binds the three commands to this page but attaches none of them; that waits until the lines
// exist. A null argument or a refused model is reported and construction goes on, which is why
// later methods test the controller and the models again.
SurveyPageDialogC::SurveyPageDialogC(long, SurveyControllerC* poSurveyController, ABL::SurveyModelC* poSurveyModel)
    : m_poSurveyController(poSurveyController),
      m_oTemplateCommand(this, &SurveyPageDialogC::OnTemplateChanged),
      m_oConfigCommand(this, &SurveyPageDialogC::OnConfigChanged),
      m_oElementCommand(this, &SurveyPageDialogC::OnElementChanged)
{
    if (poSurveyController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyController");
    }
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyModel");
    }
    else if (!SetModel(poSurveyModel))
    {
        UTL_ASSERT_TEXT("SetModel(poSurveyModel)");
    }
}

// The commands are detached first, because the configuration notifier belongs to the configuration
// model and not to this page. The distance and attribute lines may be off the page at this moment;
// one without a parent is still owned here and is deleted, one with a parent is left to the page.
SurveyPageDialogC::~SurveyPageDialogC()
{
    m_oTemplateCommand.DetachAll();
    m_oConfigCommand.DetachAll();
    m_oElementCommand.DetachAll();
    for (GUI::BaseCtrlC* poCtrl : {static_cast<GUI::BaseCtrlC*>(m_poDistToLastCtrl),
                                   static_cast<GUI::BaseCtrlC*>(m_poAttributeCtrl)})
    {
        if (poCtrl != nullptr && !poCtrl->HasParent())
        {
            delete poCtrl;
        }
    }
}

// Casts the model set in the constructor back to its survey type. Null is reported and returned,
// so callers test the result.
ABL::SurveyModelC* SurveyPageDialogC::GetAblSurveyModel() const
{
    auto* poModel = dynamic_cast<ABL::SurveyModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

// A missing cross-section model leaves the configuration and the helper null as well, so the one
// test below covers all four pointers. After false the structure may be partly filled and must not
// be used.
bool SurveyPageDialogC::GetModels(ModelsS& oModels) const
{
    oModels.poModel = GetSxsSurveyModel();
    oModels.poSurveyModel = GetAblSurveyModel();
    oModels.poConfigModel = oModels.poModel == nullptr ? nullptr : oModels.poModel->GetConfigModel();
    oModels.poTemplateHelper = oModels.poModel == nullptr ? nullptr : oModels.poModel->GetTemplateHelper();
    if (oModels.poSurveyModel == nullptr || oModels.poConfigModel == nullptr || oModels.poTemplateHelper == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

ABL::JobHelperC* SurveyPageDialogC::GetJobHelper() const
{
    if (m_poSurveyController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poController");
        return nullptr;
    }
    return &m_poSurveyController->GetJobHelper();
}

// Without a template line the name comes back empty instead of keeping what the caller passed in.
void SurveyPageDialogC::GetTemplateName(StringC& strName) const
{
    if (m_poTemplateCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        strName.Empty();
        return;
    }
    m_poTemplateCtrl->GetTemplateName(strName);
}

// Until the element command is attached here, a notification from RefreshTemplateElement does not
// reach OnElementChanged. Without a configuration model the method stops before attaching either
// command and before the base class is called.
void SurveyPageDialogC::OnDialogCreated()
{
    CreateCtrls();
    SxsSurveyModelC* poModel = GetSxsSurveyModel();
    SxsConfigModelC* poConfigModel = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poConfigModel->GetNotifier()->Attach(&m_oConfigCommand);
    m_oElementNotifier.Attach(&m_oElementCommand);
    GUI::StandardDialogC::OnDialogCreated();
}

// Creates the lines from point identifier to distance, with the derived page adding its sensor
// lines after the point identifier and its trailing lines at the end. The attribute line is not
// made here: its kind depends on the element's code, so UpdateAttributeCtrl makes it when needed.
void SurveyPageDialogC::CreateCtrls()
{
    SetTitle(StringC(ODM::DbApplicationC::AT_XSection, TOK_Title));
    SetDialogNumber(DIALOG_NUMBER);
    ModelsS oModels;
    if (!GetModels(oModels))
    {
        return;
    }
    ABL::SurveyModelC* poSurveyModel = oModels.poSurveyModel;
    SxsConfigModelC* poConfigModel = oModels.poConfigModel;
    TemplateHelperC* poTemplateHelper = oModels.poTemplateHelper;
    GUI::ComboLineCtrlC* poPointIdCtrl =
        ABL::AppSystemInfoC::Instance()->CreateComboLine(LINE_KIND_PointId, ABL::AppSystemInfoC::FRAMEWORK_APPL);
    // Casting a null pointer gives null, so the test below still catches a line that could not be
    // made.
    auto* poPointIdModelHandler = dynamic_cast<GUI::ModelHandlerC*>(poPointIdCtrl);
    if (poPointIdCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poPointIdCtrl");
    }
    else if (poPointIdModelHandler != nullptr && poPointIdModelHandler->SetModel(poSurveyModel))
    {
        if (!poPointIdCtrl->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite))
        {
            UTL_ASSERT_TEXT("m_poPointIdCtrl->SetCtrlState( GUI::BaseCtrlC::CS_ReadWrite )");
        }
        // The line joins the page only after it has accepted the survey model; otherwise it is
        // deleted below and m_poPointIdCtrl stays null.
        poPointIdCtrl->SetId(LINE_PointId);
        m_poPointIdCtrl = poPointIdCtrl;
        AddCtrl(poPointIdCtrl);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
        delete poPointIdCtrl;
    }
    CreateSensorCtrls();

    auto* poTemplateCtrl = new TemplateCtrlC(poTemplateHelper);
    auto* poTemplateModel = new TemplateModelC();
    // The template model gets its configuration, survey model and helper before the control
    // receives it, so the control never sees it half set up.
    poTemplateModel->SetConfigModel(poConfigModel);
    poTemplateModel->SetSurveyModel(poSurveyModel);
    poTemplateModel->SetTemplateHelper(poTemplateHelper);
    poTemplateCtrl->SetId(LINE_Template);
    if (poTemplateCtrl->SetModel(poTemplateModel))
    {
        m_poTemplateCtrl = poTemplateCtrl;
        AddCtrl(poTemplateCtrl);
        // From here on a choice in the template line reaches OnTemplateChanged.
        poTemplateCtrl->GetSubject().Attach(&m_oTemplateCommand);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
        delete poTemplateCtrl;
    }

    m_poElementCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_Element);
    m_poElementCtrl->SetLabel(ODM::DbApplicationC::AT_XSection, TOK_Element);
    m_poElementCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_poElementCtrl);

    // The code line's identifier follows the element's code type.
    m_poCodeCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_ThematicCode);
    m_poCodeCtrl->SetLabel(ODM::DbApplicationC::AT_XSection, TOK_Code);
    m_poCodeCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_poCodeCtrl);

    m_poDistToLastCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, LINE_DistToLast);
    m_poDistToLastCtrl->SetLabel(ODM::DbApplicationC::AT_XSection, TOK_DistToLast);
    m_poDistToLastCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    m_poDistToLastCtrl->GetInputCtrl()->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    m_poDistToLastCtrl->GetDistanceInputCtrl()->SetEmpty();
    // The distance line is created even when it is switched off. It then stays without a parent,
    // ready for OnConfigChanged to add it, and the destructor deletes it if that never happens.
    if (poConfigModel->GetShowDist() == 1)
    {
        AddCtrl(m_poDistToLastCtrl);
    }
    CreateTrailingCtrls();
}

// The distance is written into its input before the base class updates the lines. An unknown
// distance is shown as empty, not as the large number the model holds for it.
void SurveyPageDialogC::UpdateCtrls()
{
    SxsSurveyModelC* poModel = GetSxsSurveyModel();
    if (m_poDistToLastCtrl != nullptr && poModel != nullptr)
    {
        double dDist = 0.0;
        if (poModel->GetDistToLast(dDist))
        {
            m_poDistToLastCtrl->GetDistanceInputCtrl()->SetValue(dDist);
        }
        else
        {
            m_poDistToLastCtrl->GetDistanceInputCtrl()->SetEmpty();
        }
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void SurveyPageDialogC::OnDialogActivated()
{
    Refresh();
}

// The element comes first because it sets the code and attribute in the survey model; the base
// class refreshes the lines afterwards.
void SurveyPageDialogC::Refresh()
{
    RefreshTemplateElement();
    if (GetAblSurveyModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::StandardDialogC::Refresh();
}

void SurveyPageDialogC::OnTemplateChanged(long lEventId, long)
{
    if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        RefreshTemplateElement();
    }
}

// While a walk is running the helper's current element counts; before that it is the start element
// of the chosen template. The result tells only whether there was a helper, even if the element
// could not be fetched, so callers test IsValid on the element.
bool SurveyPageDialogC::DetermineElement(SurveyElementC& oSurveyElement) const
{
    SxsSurveyModelC* poModel = GetSxsSurveyModel();
    TemplateHelperC* poTemplateHelper = poModel == nullptr ? nullptr : poModel->GetTemplateHelper();
    if (poTemplateHelper == nullptr)
    {
        return false;
    }
    if (poTemplateHelper->IsStarted())
    {
        if (Sxs_Ok != poTemplateHelper->GetCurrentElement(oSurveyElement))
        {
            UTL_ASSERT_TEXT("Sxs_Ok == poTemplateHelper->GetCurrentElement(oSurveyElement)");
        }
        return true;
    }
    StringC strTemplateName;
    GetTemplateName(strTemplateName);
    // No template chosen (an empty job) leaves the element invalid.
    poTemplateHelper->GetStartElement(strTemplateName, oSurveyElement);
    return true;
}

// Shows the element that is due and passes its code on. The order matters: the attribute members,
// the code record and the shown code text are set before the notification at the end, because
// OnElementChanged and UpdateCodeLookup read them.
void SurveyPageDialogC::RefreshTemplateElement()
{
    ModelsS oModels;
    if (!GetModels(oModels))
    {
        return;
    }
    SxsSurveyModelC* poModel = oModels.poModel;
    TemplateHelperC* poTemplateHelper = oModels.poTemplateHelper;
    ODM::DbDatabaseC* poDatabase = poModel->GetDatabase();
    if (poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The early returns lie above this line, so the suspended redraw is matched by the resume at
    // the end.
    SuspendRedraw();
    if (m_poTemplateCtrl != nullptr)
    {
        // The template cannot be changed while a walk through it is running.
        const bool bStarted = poTemplateHelper->IsStarted();
        if (!m_poTemplateCtrl->SetCtrlState(bStarted ? GUI::BaseCtrlC::CS_FocusUnable : GUI::BaseCtrlC::CS_ReadWrite))
        {
            UTL_ASSERT_TEXT(bStarted ? "m_poTemplateCtrl->SetCtrlState( GUI::BaseCtrlC::CS_FocusUnable )"
                                     : "m_poTemplateCtrl->SetCtrlState( GUI::BaseCtrlC::CS_ReadWrite )");
        }
    }
    // Cleared first, so that an invalid element does not inherit the attribute of the one shown
    // before.
    m_oElementAttrValue = ODM::DbVariantC();
    m_bElementShowAttr = false;
    m_ucElementAttrNum = 0;
    if (m_poElementCtrl != nullptr && m_poCodeCtrl != nullptr)
    {
        SurveyElementC oSurveyElement;
        DetermineElement(oSurveyElement);
        StringC strElement;
        StringC strCode;
        long lCodeType = DB_CODE_None;
        if (oSurveyElement.IsValid())
        {
            TemplateElementC oTemplateElement;
            if (Sxs_Ok != poTemplateHelper->GetTemplateElement(oTemplateElement, oSurveyElement.m_ucTemplateIndex,
                                                               oSurveyElement.m_ucElementIndex))
            {
                UTL_ASSERT_TEXT("Sxs_Ok == poTemplateHelper->GetTemplateElement( oTemplateElement, "
                                "oSurveyElement.m_ucTemplateIndex, oSurveyElement.m_ucElementIndex )");
            }
            // The index counts from zero and the display from one: index 2 of 7 elements gives
            // "3/7".
            strElement = StringC::Format(L"%d/%d", oSurveyElement.m_ucElementIndex + 1,
                                         static_cast<int>(oSurveyElement.m_ucNumOfElements));
            strCode = oTemplateElement.m_strCodeName;
            m_oElementAttrValue = oTemplateElement.m_oAttributeValue;
            m_bElementShowAttr = oTemplateElement.m_bShowAttribute;
            m_ucElementAttrNum = oTemplateElement.m_ucAttributeNum;
            lCodeType = oTemplateElement.m_eCodeType;
        }
        m_poElementCtrl->GetStringInputCtrl()->SetString(strElement);
        // With neither a free nor a list code the line keeps the identifier it had.
        if (lCodeType == DB_CODE_Free)
        {
            m_poCodeCtrl->SetId(LINE_FreeCode);
        }
        else if (IsCodeType(lCodeType))
        {
            m_poCodeCtrl->SetId(LINE_ThematicCode);
        }
        // A free code is the surveyor's own text: only list codes are looked up.
        const ODM::DbObjectC oCode = FindListCode(strCode, lCodeType, poDatabase);
        // Stored even when null, so that UpdateCodeLookup cannot announce the record of an earlier
        // element.
        poModel->SetCode(oCode);
        // A list code without a record is blanked, so it is neither shown nor handed to the survey
        // model. A free code has no record by nature and keeps its text.
        if (oCode.IsNull() && lCodeType != DB_CODE_Free)
        {
            strCode.Empty();
        }
        m_poCodeCtrl->GetStringInputCtrl()->SetString(strCode);
        ShowElement(lCodeType, strCode);
        m_oElementNotifier.Notify(0, lCodeType);
    }
    ResumeRedraw();
}

// Sets at most one of the two codes and clears the other, so the survey model does not hold a free
// code and a list code together. A free type with empty text fails both tests and ends with both
// codes cleared.
void SurveyPageDialogC::ShowElement(long lCodeType, const StringC& strCode)
{
    ABL::SurveyModelC* poSurveyModel = GetAblSurveyModel();
    if (poSurveyModel == nullptr)
    {
        return;
    }
    if (!strCode.IsEmpty() && lCodeType == DB_CODE_Free)
    {
        poSurveyModel->SetFreeCode(strCode);
        poSurveyModel->SetThematicCode(StringC(), DB_CODE_Point);
        return;
    }
    poSurveyModel->SetFreeCode(StringC());
    if (!strCode.IsEmpty() && IsCodeType(lCodeType))
    {
        poSurveyModel->SetThematicCode(strCode, lCodeType);
        return;
    }
    poSurveyModel->SetThematicCode(StringC(), DB_CODE_Point);
}

// The attribute line is brought up to date first, since the code lookup and the state change below
// work on m_poAttributeCtrl, which may have been replaced or dropped.
void SurveyPageDialogC::OnElementChanged(long, long lCodeType)
{
    ModelsS oModels;
    if (!GetModels(oModels))
    {
        return;
    }
    SuspendRedraw();
    UpdateAttributeCtrl();
    UpdateCodeLookup(lCodeType);
    const unsigned char ucAttribNum = oModels.poConfigModel->GetAttribNum();
    // The template's value applies only if it exists, is to be shown and belongs to the configured
    // attribute. With a value for attribute 2 and attribute 3 configured, an empty value is set
    // for 3.
    const bool bElementValue = m_oElementAttrValue.HasValue() && m_bElementShowAttr && m_ucElementAttrNum == ucAttribNum;
    oModels.poSurveyModel->SetAttributeValue(bElementValue ? m_oElementAttrValue : ODM::DbVariantC(), ucAttribNum);
    if (m_poAttributeCtrl != nullptr && !m_poAttributeCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("m_poAttributeCtrl->SetCtrlState( GUI::BaseCtrlC::CS_FocusUnable )");
    }
    ResumeRedraw();
}

// The line leaves the page before it is deleted, and the pointer is cleared so that neither the
// destructor nor a later update uses it again. Without a line nothing happens.
void SurveyPageDialogC::DropAttributeCtrl()
{
    RemoveFromPage(*this, m_poAttributeCtrl);
    delete m_poAttributeCtrl;
    m_poAttributeCtrl = nullptr;
}

// Keeps, drops or creates the attribute line for the due element. It determines the element itself
// instead of using the members, because a configuration event calls it without a refresh before
// it.
void SurveyPageDialogC::UpdateAttributeCtrl()
{
    ModelsS oModels;
    if (!GetModels(oModels))
    {
        return;
    }
    ABL::SurveyModelC* poSurveyModel = oModels.poSurveyModel;
    SxsConfigModelC* poConfigModel = oModels.poConfigModel;
    TemplateHelperC* poTemplateHelper = oModels.poTemplateHelper;
    SurveyElementC oSurveyElement;
    DetermineElement(oSurveyElement);
    if (!oSurveyElement.IsValid())
    {
        return;
    }
    TemplateElementC oTemplateElement;
    poTemplateHelper->GetTemplateElement(oTemplateElement, oSurveyElement.m_ucTemplateIndex,
                                         oSurveyElement.m_ucElementIndex);
    const long lCodeType = oTemplateElement.m_eCodeType;
    if (!poConfigModel->GetShowAttribute())
    {
        DropAttributeCtrl();
        return;
    }
    const unsigned char ucAttribNum = poConfigModel->GetAttribNum();
    // The identifier encodes both code kind and attribute number: attribute 3 gives 9 for a list
    // code and 29 for a free one. The two ranges stay apart only up to number 19, as a list code
    // with 20 would give 26, the first free identifier. Zero stands for no line.
    const long lWantedId = lCodeType == DB_CODE_Free ? LINE_FreeAttribute + ucAttribNum
                           : IsCodeType(lCodeType)   ? LINE_ThematicAttribute + ucAttribNum
                                                     : 0;
    // A different identifier means that the code kind or the attribute number changed, so the line
    // is rebuilt. For an element without a code the wanted zero matches no attribute line, and an
    // existing one goes.
    if (m_poAttributeCtrl != nullptr && m_poAttributeCtrl->GetId() != lWantedId)
    {
        DropAttributeCtrl();
    }
    // An element without a code has no attribute to show.
    if (m_poAttributeCtrl == nullptr)
    {
        if (!IsCodeType(lCodeType))
        {
            return;
        }
        GUI::ComboLineCtrlC* poLine = ABL::AppSystemInfoC::Instance()->CreateComboLine(
            static_cast<unsigned short>(LINE_KIND_FirstAttribute + ucAttribNum), ABL::AppSystemInfoC::FRAMEWORK_APPL,
            poSurveyModel);
        // The factory returns the general line type. One that is no attribute line is deleted
        // here, as the page has not taken it yet.
        auto* poAttributeCtrl = dynamic_cast<ABL::AttributeLineC*>(poLine);
        if (poAttributeCtrl == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            delete poLine;
            return;
        }
        poAttributeCtrl->KeepAttributeNum();
        poAttributeCtrl->SetId(lWantedId);
        poAttributeCtrl->SetAttributeFixed(true);
        const bool bStarted = poTemplateHelper->IsStarted();
        if (!poAttributeCtrl->SetCtrlState(bStarted ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_FocusUnable))
        {
            UTL_ASSERT_TEXT(bStarted ? "poAttributeCtrl->SetCtrlState( GUI::BaseCtrlC::CS_ReadWrite )"
                                     : "poAttributeCtrl->SetCtrlState( GUI::BaseCtrlC::CS_FocusUnable )");
        }
        m_poAttributeCtrl = poAttributeCtrl;
    }
    // A line kept from before is already on the page. A new one goes above the distance line if
    // that is shown, otherwise to the end.
    if (!m_poAttributeCtrl->HasParent())
    {
        if (m_poDistToLastCtrl != nullptr && m_poDistToLastCtrl->HasParent())
        {
            if (!InsertBeforeCtrl(m_poAttributeCtrl, LINE_DistToLast))
            {
                UTL_ASSERT_TEXT("InsertBeforeCtrl(m_poDistToLastCtrl, m_poAttributeCtrl)");
                m_poAttributeCtrl = nullptr;
            }
        }
        else if (!AddCtrl(m_poAttributeCtrl))
        {
            m_poAttributeCtrl = nullptr;
        }
    }
}

// Announces the record of the shown code to the survey model's listeners. It reads the code line's
// text, so RefreshTemplateElement must have written that before.
void SurveyPageDialogC::UpdateCodeLookup(long lCodeType)
{
    SxsSurveyModelC* poModel = GetSxsSurveyModel();
    ABL::SurveyModelC* poSurveyModel = GetAblSurveyModel();
    if (poSurveyModel == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!IsCodeType(lCodeType))
    {
        return;
    }
    const StringC strCode = m_poCodeCtrl == nullptr ? StringC() : m_poCodeCtrl->GetShownText();
    // The placeholder text for no code counts as empty; the attribute line, if there is one, is
    // then closed to input.
    if (strCode.IsEmpty() || strCode == StringC(0, TXT_NoCode))
    {
        if (m_poAttributeCtrl != nullptr)
        {
            m_poAttributeCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        }
        return;
    }
    const ODM::DbObjectC oCode = poModel->GetCode();
    // A free code passes the type test above but has no record, so nothing is announced for it.
    if (!oCode.IsNull())
    {
        poSurveyModel->GetCodeNotifier().Notify(EVT_CodeRecord, static_cast<long>(oCode.GetId()));
    }
}

void SurveyPageDialogC::OnConfigChanged(long lEventId, long)
{
    SxsSurveyModelC* poModel = GetSxsSurveyModel();
    SxsConfigModelC* poConfigModel = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    switch (lEventId)
    {
    case SxsConfigModelC::EVT_ShowDist:
        if (m_poDistToLastCtrl == nullptr)
        {
            UTL_ASSERT_TEXT("0!=m_poDistToLastCtrl");
            return;
        }
        if (poConfigModel->GetShowDist() == 0)
        {
            // The line is released, not deleted: the pointer is kept so that switching the
            // distance on again can add the same line.
            if (m_poDistToLastCtrl->HasParent() && ReleaseCtrl(LINE_DistToLast) == nullptr)
            {
                UTL_ASSERT_TEXT("RemoveCtrl( m_poDistToLastCtrl )");
            }
        }
        else if (poConfigModel->GetShowDist() == 1)
        {
            // The parent test makes a repeated event harmless, since a line already on the page is
            // not added twice.
            if (!m_poDistToLastCtrl->HasParent() && !AddCtrl(m_poDistToLastCtrl))
            {
                m_poDistToLastCtrl = nullptr;
            }
        }
        else
        {
            UTL_ASSERT_TEXT("false");
        }
        break;
    case SxsConfigModelC::EVT_Attribute:
    case SxsConfigModelC::EVT_UseDspMask:
        // Both events can change whether an attribute is shown or which one, and
        // UpdateAttributeCtrl reads the configuration afresh.
        UpdateAttributeCtrl();
        break;
    default:
        break;
    }
}
} // namespace SXS
