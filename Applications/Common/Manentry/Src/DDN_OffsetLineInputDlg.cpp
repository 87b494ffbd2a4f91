/*
 * Builds the page where an offset line is keyed in and moves its values between the controls and
 * the model. The line list, the mode and the offset stay in the dialog, while four further lines
 * are handed back and forth between unique_ptr members and the dialog as the mode changes.
 * UpdateCtrls fills the controls from the settings, and StoreCtrls writes them back and marks the
 * settings as changed where a value differs. Ids travel separately, through the model's two id
 * models, by ShowIds and StoreIds. Execute receives the control events, and CheckInput decides
 * whether the input may be stored.
 */
#include "DDN_OffsetLineInputDlg.h"

#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_Util.h"
#include "GTK_FeatureAccessor.h"
#include "GTK_Model.h"
#include "GTK_ReferenceComboBox.h"
#include "GTK_ReferenceComboLine.h"
#include "GTK_ReferenceRowData.h"
#include "GTK_ReferencesListIterator.h"

#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/MessageC.h"
#include "ABL/PointIdModelC.h"
#include "ABL/ReportDbError.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

#include <cmath>

namespace DDN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
constexpr unsigned long TOK_NoLine = 34;
constexpr unsigned long TOK_Offset = 49;
constexpr unsigned long TOK_Line = 50;
constexpr unsigned long TOK_Mode = 51;
constexpr unsigned long TOK_Name = 52;
constexpr unsigned long TOK_ModeLine = 59;
constexpr unsigned long TOK_ModePoints = 60;
constexpr unsigned long TOK_ModeLineAndPoints = 61;
constexpr unsigned long TOK_FirstPointId = 62;
constexpr unsigned long TOK_ZeroOffset = 66;
constexpr unsigned long TOK_ModeDesignPoint = 72;
constexpr unsigned long TOK_StartChainage = 73;
constexpr unsigned long TOK_Chainage = 74;
constexpr unsigned long TOK_PointId = 6026;
constexpr long MSG_Invalid = 66;
constexpr long MSG_NoLine = 5411;
constexpr long MSG_ZeroOffset = 5413;
constexpr long ANSWER_Decline = 8;
constexpr long BUTTONS_YesNo = 12;
constexpr double OFFSET_LIMIT = 20000.0;
// Serves both as the smallest change worth storing and as the bound below which an offset counts
// as zero.
constexpr double TOLERANCE = 0.0001;

// The new line is labelled but in no dialog yet. The caller owns it until AddOwned hands it over.
std::unique_ptr<GUI::ComboLineCtrlC> MakeLine(short nKind, long lId, long lModule, unsigned long ulLabel)
{
    auto poLine = std::make_unique<GUI::ComboLineCtrlC>(nKind, lId);
    poLine->SetLabel(lModule, ulLabel);
    return poLine;
}
} // namespace

// Creates all seven lines, but adds only the three that every mode shows. Without a model it stops
// early and the control pointers stay null.
OffsetLineInputDialogC::OffsetLineInputDialogC(DMDataNewModelC* poModel)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GTK::GtkModelC* poGtk = poModel->GetGtkModel();
    // The list's model gets its job and the stored line name before the list is built on it.
    poGtk->SetDatabase(poModel->GetModelData()->m_poDatabase);
    poGtk->m_strLineName = poModel->GetModelData()->m_oOffsetSettings.m_strLineName;
    poGtk->m_bExcludeAreas = false;
    m_poLineCtrl = new GTK::GtkReferenceComboLineC(poGtk, false);
    m_poLineCtrl->SetId(LINE_Line);
    m_poLineCtrl->SetLabel(TEXTS, TOK_Line);
    // Events of the attached lines arrive in Execute with the line's id.
    m_poLineCtrl->GetSubject().Attach(this);
    AddCtrl(m_poLineCtrl);
    m_poModeCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, LINE_Mode);
    m_poModeCtrl->SetLabel(TEXTS, TOK_Mode);
    // Each entry carries its mode as the item id, so the selected id is the mode itself and the
    // order here is free of the enum's values.
    const std::pair<unsigned long, short> aoModes[] = {{TOK_ModeLineAndPoints, OOM_LineAndPoints},
                                                       {TOK_ModeLine, OOM_Line},
                                                       {TOK_ModePoints, OOM_Points},
                                                       {TOK_ModeDesignPoint, OOM_DesignPoint}};
    for (const auto& [ulText, nMode] : aoModes)
        m_poModeCtrl->GetComboBoxInputCtrl()->AddItem(StringC(TEXTS, ulText), nMode);
    m_poModeCtrl->GetSubject().Attach(this);
    AddCtrl(m_poModeCtrl);
    // The offset is not attached to this dialog. Its value is read when StoreCtrls or CheckInput
    // runs.
    m_poOffsetCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, LINE_Offset);
    m_poOffsetCtrl->SetLabel(TEXTS, TOK_Offset);
    m_poOffsetCtrl->GetDistanceInputCtrl()->SetRange(-OFFSET_LIMIT, OFFSET_LIMIT);
    AddCtrl(m_poOffsetCtrl);
    // From here on the lines are only held in members. AddModeLines puts them into the dialog when
    // the mode calls for them.
    m_poStartChainageCtrl = MakeLine(GUI::ComboLineCtrlC::IC_Chainage, LINE_StartChainage, TEXTS, TOK_StartChainage);
    // The start chainage is for display: OnLineChanged fills it from the chosen line and
    // StoreCtrls does not read it.
    m_poStartChainageCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    m_poChainageCtrl = MakeLine(GUI::ComboLineCtrlC::IC_Chainage, LINE_Chainage, TEXTS, TOK_Chainage);
    m_poOffsetLineNameCtrl = MakeLine(GUI::ComboLineCtrlC::IC_String, LINE_Name, TEXTS, TOK_Name);
    m_poOffsetLineNameCtrl->GetSubject().Attach(this);
    m_poStartingPointIdCtrl = MakeLine(GUI::ComboLineCtrlC::IC_String, LINE_PointId, TEXTS, TOK_FirstPointId);
    m_poStartingPointIdCtrl->GetSubject().Attach(this);
}

// Lines still held by the unique_ptr members are freed with them. Those released to the dialog are
// no longer owned here.
OffsetLineInputDialogC::~OffsetLineInputDialogC() { DetachAll(); }

DMDataNewModelC* OffsetLineInputDialogC::GetDataNewModel() const
{
    auto* poModel = dynamic_cast<DMDataNewModelC*>(GetModel());
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("0 != pDDNModel");
    return poModel;
}

// Gives null for a line the present mode leaves out, which is how ShowIds and StoreIds skip it.
GUI::ComboLineCtrlC* OffsetLineInputDialogC::Line(long lId) const
{
    return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId));
}

// The release empties the member, so a line has one holder at a time, either the member or the
// dialog. Kept depends on this.
void OffsetLineInputDialogC::AddOwned(std::unique_ptr<GUI::ComboLineCtrlC>& poLine)
{
    if (poLine != nullptr)
        AddCtrl(poLine.release());
}

// With OOM_Line the chainage line sits in its member and is returned from there. With
// OOM_DesignPoint the member is empty and the line is found in the dialog by its id.
GUI::ComboLineCtrlC* OffsetLineInputDialogC::Kept(const std::unique_ptr<GUI::ComboLineCtrlC>& poLine, long lId) const
{
    return poLine != nullptr ? poLine.get() : Line(lId);
}

// Only adds lines. When the mode changes, the lines of the old mode have to be taken out first, as
// OnModeChanged does.
void OffsetLineInputDialogC::AddModeLines(long lMode)
{
    // A line already in the dialog is left alone, so a repeated call for the same mode adds
    // nothing twice.
    const auto Add = [this](std::unique_ptr<GUI::ComboLineCtrlC>& poLine, long lId) {
        if (GetCtrl(lId) == nullptr)
            AddOwned(poLine);
    };
    switch (lMode)
    {
    case OOM_Line: Add(m_poOffsetLineNameCtrl, LINE_Name); break;
    case OOM_Points:
    case OOM_LineAndPoints:
        if (lMode == OOM_LineAndPoints)
            Add(m_poOffsetLineNameCtrl, LINE_Name);
        Add(m_poStartingPointIdCtrl, LINE_PointId);
        // The design point mode uses the same control under another label, so the label is set
        // again each time.
        if (GUI::ComboLineCtrlC* poId = Line(LINE_PointId))
            poId->SetLabel(TEXTS, TOK_FirstPointId);
        break;
    case OOM_DesignPoint:
        Add(m_poStartChainageCtrl, LINE_StartChainage);
        Add(m_poChainageCtrl, LINE_Chainage);
        Add(m_poStartingPointIdCtrl, LINE_PointId);
        // One point is made, so the line is the common "Point ID"; the key-in texts have no 6026.
        if (GUI::ComboLineCtrlC* poId = Line(LINE_PointId))
            poId->SetLabel(0, TOK_PointId);
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    // The texts are taken from the model again, so a line that comes back shows the stored id and
    // not what it held when it was taken out.
    ShowIds();
}

void OffsetLineInputDialogC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    // The mode comes from the settings here, not from the mode list.
    AddModeLines(poModel->GetModelData()->m_oOffsetSettings.eOffsetObjectMode);
}

void OffsetLineInputDialogC::OnModeChanged(long lEvent)
{
    if (lEvent != GUI::BaseCtrlC::EVT_ChoiceChanged || GetDataNewModel() == nullptr)
        return;
    // Redrawing is held back while lines leave and return, so the half-built page is not painted.
    SuspendRedraw();
    // All four are withdrawn, then the new mode takes what it needs. Going from OOM_LineAndPoints
    // to OOM_Line, the name and the point id come out, the name goes back in and the point id
    // stays in its member.
    const std::pair<std::unique_ptr<GUI::ComboLineCtrlC>*, long> aoLines[] = {
        {&m_poStartChainageCtrl, LINE_StartChainage},
        {&m_poChainageCtrl, LINE_Chainage},
        {&m_poOffsetLineNameCtrl, LINE_Name},
        {&m_poStartingPointIdCtrl, LINE_PointId}};
    for (const auto& [ppoLine, lId] : aoLines)
    {
        // Without this test a line that is already held here would be destroyed, because reset
        // would replace it with null.
        if (GetCtrl(lId) != nullptr)
            ppoLine->reset(dynamic_cast<GUI::ComboLineCtrlC*>(ReleaseCtrl(lId)));
    }
    AddModeLines(m_poModeCtrl->GetComboBoxInputCtrl()->GetSelectedId());
    ResumeRedraw();
}

void OffsetLineInputDialogC::ShowIds()
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    if (GUI::ComboLineCtrlC* poName = Line(LINE_Name))
        poName->GetStringInputCtrl()->SetString(poModel->GetLineIdModel()->GetPointId());
    if (GUI::ComboLineCtrlC* poId = Line(LINE_PointId))
        poId->GetStringInputCtrl()->SetString(poModel->GetPointIdModel()->GetPointId());
}

// An id whose line is not in the dialog keeps its value in the model.
void OffsetLineInputDialogC::StoreIds()
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    if (const GUI::ComboLineCtrlC* poName = Line(LINE_Name))
        poModel->GetLineIdModel()->SetPointId(poName->GetShownText());
    if (const GUI::ComboLineCtrlC* poId = Line(LINE_PointId))
        poModel->GetPointIdModel()->SetPointId(poId->GetShownText());
}

void OffsetLineInputDialogC::UpdateCtrls()
{
    GUI::StandardDialogC::UpdateCtrls();
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    const OffsetLineSettingsC& oSettings = poModel->GetModelData()->m_oOffsetSettings;
    m_poOffsetCtrl->GetDistanceInputCtrl()->SetValue(oSettings.m_dOffset);
    m_poModeCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(oSettings.eOffsetObjectMode));
    // Both chainage lines may be outside the dialog at this moment, hence Kept. The start chainage
    // is zeroed first, so 0 remains if OnLineChanged finds no line to read it from.
    Kept(m_poStartChainageCtrl, LINE_StartChainage)->GetChainageInputCtrl()->SetValue(0.0);
    Kept(m_poChainageCtrl, LINE_Chainage)->GetChainageInputCtrl()->SetValue(oSettings.m_dChainage);
    ShowIds();
    // The line the list stands on when the page is filled is the program's choice.
    m_bUserSelection = false;
    // With the flag cleared, the key may go from 0 to that of the stored line without resetting
    // m_bReverse. The call then raises the flag again for the surveyor's next choice.
    OnLineChanged();
}

void OffsetLineInputDialogC::StoreCtrls()
{
    GUI::StandardDialogC::StoreCtrls();
    DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    OffsetLineSettingsC& oSettings = poModel->GetModelData()->m_oOffsetSettings;
    const StringC strName = m_poLineCtrl->GetComboBoxInputCtrl()->GetSelectedText();
    if (strName != oSettings.m_strLineName)
    {
        oSettings.m_strLineName = strName;
        oSettings.m_bChanged = true;
    }
    const double dOffset = m_poOffsetCtrl->GetDistanceInputCtrl()->GetValue();
    // Against a stored 5.0, an entry of 5.00005 differs by 0.00005 and changes nothing, while
    // 5.001 is stored and marks the settings as changed.
    if (std::fabs(dOffset - oSettings.m_dOffset) > TOLERANCE)
    {
        oSettings.m_dOffset = dOffset;
        oSettings.m_bChanged = true;
    }
    // Read in every mode, since the control keeps its value while it is out of the dialog.
    const double dChainage = Kept(m_poChainageCtrl, LINE_Chainage)->GetChainageInputCtrl()->GetValue();
    if (std::fabs(dChainage - oSettings.m_dChainage) > TOLERANCE)
    {
        oSettings.m_dChainage = dChainage;
        oSettings.m_bChanged = true;
    }
    oSettings.SetObjectMode(m_poModeCtrl->GetComboBoxInputCtrl()->GetSelectedId());
    StoreIds();
}

void OffsetLineInputDialogC::OnLineChanged()
{
    DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    GTK::GtkModelC* poGtk = poModel->GetGtkModel();
    const StringC strName = m_poLineCtrl->GetComboBoxInputCtrl()->GetSelectedText();
    const ODM::DbObjectC oLine = GTK::GtkModelC::FindLineByName(strName, poGtk->m_poDatabase, 0xFFFF);
    if (!oLine.IsNull())
    {
        try
        {
            // The guard lives to the end of the try block, so it also covers the reading of the
            // start chainage, and it is released when an error leaves the block.
            const ABL::DbTransactionGuardC oTransaction(1, 0);
            m_strSelectedLine = strName;
            const long lOldKey = m_lSelectedLineKey;
            m_lSelectedLineKey = static_cast<long>(oLine.GetId());
            OffsetLineSettingsC& oSettings = poModel->GetModelData()->m_oOffsetSettings;
            // Only a different line resets the direction. Choosing key 12 again keeps a reversed
            // line reversed, while going from 12 to 15 clears it, provided the surveyor made the
            // choice.
            if (m_bUserSelection && m_lSelectedLineKey != lOldKey)
            {
                oSettings.m_bReverse = false;
                oSettings.m_bChanged = true;
            }
            // The row comes from the list's iterator, not from the object found by name. Without a
            // row or a feature the start chainage keeps the value it shows.
            const GTK::GtkReferenceRowDataC* poRow =
                poGtk->m_poReferencesListIter == nullptr ? nullptr : poGtk->m_poReferencesListIter->GetRowData();
            GUI::ComboLineCtrlC* poStart = Kept(m_poStartChainageCtrl, LINE_StartChainage);
            if (poRow != nullptr && !poRow->m_oFeature.IsNull())
            {
                GTK::GtkFeatureAccessorC oAccessor(poGtk->m_poDatabase);
                oAccessor.Attach(poRow->m_oFeature.GetObject());
                poStart->GetChainageInputCtrl()->SetValue(oAccessor.GetStartChainage());
            }
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ReportDbError(oError, true);
        }
    }
    // A cleared flag holds for one call. It is raised again here even if no line was found or a
    // database error was reported.
    m_bUserSelection = true;
}

void OffsetLineInputDialogC::Execute(long lEventId, long lLineId)
{
    switch (lLineId)
    {
    case LINE_Line:
        if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged || lEventId == GUI::BaseCtrlC::EVT_ValueEntered)
            OnLineChanged();
        break;
    case LINE_Mode: OnModeChanged(lEventId); break;
    case LINE_Name:
    case LINE_PointId:
        // Ids go to the model as soon as they are entered, because a change of mode refills the
        // lines from there.
        if (lEventId == GUI::BaseCtrlC::EVT_ValueEntered)
            StoreIds();
        break;
    default: break;
    }
}

// The checks run from the line through the ids to the offset, so the zero offset question comes up
// only when the rest is in order. Each refusal sets poFocus, except the one for a missing model.
bool OffsetLineInputDialogC::CheckInput(GUI::BaseCtrlC*& poFocus)
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return false;
    if (m_lSelectedLineKey == 0 && m_strSelectedLine.IsEmpty())
    {
        ABL::MessageBoxC(1, MSG_NoLine, TEXTS, TOK_NoLine, GUI::MessageDialogC::BTN_Ok).Run();
        poFocus = m_poLineCtrl;
        return false;
    }
    // Brings in text that is typed but not yet entered, since the checks below read the ids from
    // the model.
    StoreIds();
    const long lMode = m_poModeCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    const ODM::DbDatabaseC* poJob = poModel->GetModelData()->m_poDatabase;
    // An id that is empty, the job's already, or that the job could not look up (its error
    // shown) keeps the focus on its line.
    auto IsNewId = [&](const StringC& strId, unsigned long ulLabel, const std::function<bool()>& fnFind, long lLine) {
        // The lookup has three results. An empty optional equals neither false nor true, so a
        // failed lookup passes both comparisons without a second message and ends in the refusal
        // below.
        if (strId.IsEmpty())
            ABL::MessageC(MSG_Invalid, 0, StringC(TEXTS, ulLabel)).Show();
        else if (const std::optional<bool> oTaken = IsIdTaken(fnFind); oTaken == false)
            return true;
        else if (oTaken == true)
            ABL::MessageC(ABL::MessageC::MSG_Exists, 0, strId).Show();
        poFocus = Line(lLine);
        return false;
    };
    // OOM_LineAndPoints passes through both id checks, the line's name first.
    if (lMode == OOM_Line || lMode == OOM_LineAndPoints)
    {
        const StringC strName = poModel->GetLineIdModel()->GetPointId();
        if (!IsNewId(strName, TOK_Name, [&] { return !poJob->FindFeature(strName).IsNull(); }, LINE_Name))
            return false;
    }
    if (lMode == OOM_Points || lMode == OOM_LineAndPoints)
    {
        const StringC strId = poModel->GetPointIdModel()->GetPointId();
        if (!IsNewId(strId, TOK_FirstPointId, [&] { return !poJob->FindPoint(strId).IsNull(); }, LINE_PointId))
            return false;
    }
    // An offset of -0.00005 brings up the question and 0.001 does not. Any answer but the
    // declining one lets the zero offset through.
    if (std::fabs(m_poOffsetCtrl->GetDistanceInputCtrl()->GetValue()) <= TOLERANCE &&
        ABL::MessageBoxC(2, MSG_ZeroOffset, TEXTS, TOK_ZeroOffset, BUTTONS_YesNo).Run() == ANSWER_Decline)
    {
        poFocus = m_poOffsetCtrl;
        return false;
    }
    return true;
}
} // namespace DDN
