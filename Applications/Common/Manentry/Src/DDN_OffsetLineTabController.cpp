/*
 * Runs two pages as one command over a shared data model. Setup restores the last settings, builds
 * both pages and proposes a line name. A page change then carries the chosen line across, by key
 * to the map and by name back to the input page. F1 checks the input page and stores its fields in
 * the settings before it computes, because the mode and direction are read from there. The line
 * and vertex stores work on the reference that ComputeOffsetLine leaves in the toolkit model, so
 * they must follow it.
 */
#include "DDN_OffsetLineTabController.h"

#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_OffsetLineController.h"
#include "DDN_OffsetLineInputDlg.h"
#include "DDN_OffsetLineMapController.h"
#include "DDN_OffsetLineMapDlg.h"
#include "DDN_Util.h"
#include "GTK_DesignPointsManager.h"
#include "GTK_Model.h"
#include "GTK_ReferenceComboBox.h"
#include "GTK_ReferenceComboLine.h"
#include "GTK_ReferencesListIterator.h"

#include "ABL/IdGeneratorC.h"
#include "ABL/PointIdModelC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/AppC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
// Serves both as the table of this command's texts and as the key under which its settings archive
// is opened.
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
constexpr unsigned long TOK_Title = 54;
constexpr unsigned long TOK_Input = 55;
constexpr unsigned long TOK_LineStored = 63;
constexpr unsigned long TOK_PointsStored = 64;
constexpr unsigned long TOK_BothStored = 65;
constexpr unsigned long TOK_DesignPointStored = 80;
constexpr unsigned long TOK_Ok = 5457;
constexpr unsigned long TOK_Map = 4058;
constexpr long DIALOG_NUMBER = 702;
constexpr unsigned long VERSION = 1;
constexpr size_t NAME_BUFFER = 256;

StringC Count(long lCount) { return StringC(std::to_wstring(lCount)); }
} // namespace

// The data job must be settled before the id generators are made, because each is handed the
// database pointer held at that moment. A missing or refused model leaves both generators null.
// Only the point id is brought up to date here; the line id waits for ProposeLineName in Setup.
OffsetLineTabControllerC::OffsetLineTabControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel)
{
    if (poApplication == nullptr)
        UTL_ASSERT_TEXT("poApplication != 0");
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    DMDataNewModelDataC& oData = *poModel->GetModelData();
    UseDataJobWhenNone(oData);
    m_poLineIds =
        std::make_unique<ABL::IdGeneratorC>(ABL::IdGeneratorC::KIND_Line, poModel->GetLineIdModel(), oData.m_poDatabase);
    m_poPointIds =
        std::make_unique<ABL::IdGeneratorC>(ABL::IdGeneratorC::KIND_Point, poModel->GetPointIdModel(), oData.m_poDatabase);
    m_poPointIds->UpdateId();
}

OffsetLineTabControllerC::~OffsetLineTabControllerC() = default;

// The base class keeps the model by a general type, so it is cast back here. The result is null,
// after an assertion, when no model is set or it is of another type.
DMDataNewModelC* OffsetLineTabControllerC::GetDataNewModel() const
{
    auto* poModel = dynamic_cast<DMDataNewModelC*>(GetModel());
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("0 != pDDNModel");
    return poModel;
}

// The order matters: the settings are loaded before the pages are built and the remembered line is
// chosen, both pages exist before the base class sets up, and the input page is selected last.
void OffsetLineTabControllerC::Setup()
{
    SetTitle(StringC(TEXTS, TOK_Title));
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Ok));
    LoadSettings();
    DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    auto* poInput = new OffsetLineControllerC(poModel);
    m_poInputDialog = dynamic_cast<OffsetLineInputDialogC*>(poInput->GetDialog(DLG_INPUT_TAB));
    if (m_poInputDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        // The controller has not been given to AddPage yet, so it is deleted here; after AddPage
        // nothing in this class deletes it.
        delete poInput;
        return;
    }
    m_poInputDialog->SetDialogNumber(DIALOG_NUMBER);
    if (!AddPage(poInput, StringC(TEXTS, TOK_Input)))
        UTL_ASSERT_TEXT("AddPage(pOffsetLineController, StringC(AT_DataManagementDataNew, TT_DDN_INPUT_TOK))");
    m_poMapDialog = new OffsetLineMapDialogC(poModel);
    m_poMapDialog->SetDialogNumber(DIALOG_NUMBER);
    if (!AddPage(new OffsetLineMapControllerC(DLG_MAP_TAB, m_poMapDialog), StringC(0, TOK_Map)))
        UTL_ASSERT_TEXT("AddPage(pOffsetLineMapController, StringC(0, TT_MAP_TOK))");
    // A copy is taken, so the name passed on stays the same even if choosing it changes the
    // settings.
    const StringC strLine = poModel->GetModelData()->m_oOffsetSettings.m_strLineName;
    if (!strLine.IsEmpty())
        ChooseOnInputPage(strLine);
    ProposeLineName();
    GUI::TabbedControllerC::Setup();
    SelectPage(PAGE_Input);
}

// Puts the name into the toolkit model and the list, then calls OnLineChanged itself, so the page
// follows even if the list announces nothing. The model and the input dialog must exist; both
// callers have checked that.
void OffsetLineTabControllerC::ChooseOnInputPage(const StringC& strName)
{
    GetDataNewModel()->GetGtkModel()->m_strLineName = strName;
    // The list announces the choice as it makes it: the flag is down before.
    m_poInputDialog->m_bUserSelection = false;
    m_poInputDialog->GetLineList()->GetComboBoxInputCtrl()->SelectText(strName);
    // Lowered again so that OnLineChanged runs with the flag down, whatever the list's own
    // announcement did to it.
    m_poInputDialog->m_bUserSelection = false;
    m_poInputDialog->OnLineChanged();
}

void OffsetLineTabControllerC::ProposeLineName()
{
    // The first id no feature of the data job has, lines and areas alike.
    DMDataNewModelC* poModel = GetDataNewModel();
    // The generator moves the id first and the search for a free one starts from there; the other
    // way round, the update could put a taken id back.
    m_poLineIds->UpdateId();
    SkipTakenFeatureIds(*poModel->GetLineIdModel(), poModel->GetModelData()->m_poDatabase);
}

void OffsetLineTabControllerC::OnControllerActivated()
{
    GUI::TabbedControllerC::OnControllerActivated();
    const DMDataNewModelC* poModel = GetDataNewModel();
    // The map is given the data job at each activation, so it follows a job changed in the
    // meantime. The dialog is null until Setup has built it.
    if (poModel != nullptr && m_poMapDialog != nullptr)
        m_poMapDialog->SetDatabase(poModel->GetModelData()->m_poDatabase);
}

// Only the two moves between input and map carry a choice. An empty name on the page being left
// changes nothing on the other, so an existing choice there is kept.
void OffsetLineTabControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    DMDataNewModelC* poModel = GetDataNewModel();
    if (GetTabbedDialog() == nullptr || m_poMapDialog == nullptr || m_poInputDialog == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (nNewPage == PAGE_Map && nPreviousPage == PAGE_Input)
    {
        // The fields are stored before the map is shown, because the map draws its result from the
        // model and not from the controls.
        m_poInputDialog->StoreCtrls();
        if (!m_poInputDialog->m_strSelectedLine.IsEmpty())
            m_poMapDialog->SelectLine(m_poInputDialog->m_lSelectedLineKey);
    }
    else if (nNewPage == PAGE_Input && nPreviousPage == PAGE_Map)
    {
        GTK::GtkReferencesListIteratorC* poList = poModel->GetGtkModel()->m_poReferencesListIter;
        // An outdated list is refreshed before the choice is made, so that a line the list did not
        // yet hold can be found by its name.
        if (poList != nullptr && poList->IsListOutdated())
            poList->Refresh(true);
        const StringC strName = m_poMapDialog->GetSelectedLineName();
        if (!strName.IsEmpty())
            ChooseOnInputPage(strName);
    }
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

// Gives -1 when the point could not be computed, 0 when the job refused it and 1 when it was
// stored. OnF1Pressed stays open on -1 but reports a 0 and closes.
long OffsetLineTabControllerC::StoreDesignPoint()
{
    DMDataNewModelC* poModel = GetDataNewModel();
    if (!poModel->ComputeDesignPoint())
        return -1;
    GMP::Point3DC oPoint = poModel->GetDesignPointsManager()->GetCurrentPoint().m_oPoint;
    // Only the plan position is kept: the height is marked undefined before the point is stored.
    oPoint.SetZ(GMP::UNDEFINED_DOUBLE);
    const StringC strId = poModel->GetPointIdModel()->GetPointId();
    return StorePosition(strId, oPoint, poModel->GetModelData()->m_poDatabase, ABL::ShowErrorReport).IsNull() ? 0 : 1;
}

// Walks the segments and stores one start point, then the far end of each segment. An open line of
// 3 segments gives 4 points. An area of 4 segments has a bound of 3 and also gives 4, since the
// last segment would only lead back to the start. In reverse the walk begins at the last segment.
// Returns how many were stored.
long OffsetLineTabControllerC::StoreVertexPoints(bool bReverse)
{
    DMDataNewModelC* poModel = GetDataNewModel();
    const GTK::GtkReferenceGeometryC* poOffset = poModel->GetGtkModel()->m_poReference;
    const std::uint32_t nElements = poOffset->GetSegmentCount();
    const int nType = poOffset->GetReferenceType();
    // A closed outline ends where it starts: that point is stored once.
    const std::uint32_t nBound =
        nElements > 2 && (nType == GTK::RT_Area2D || nType == GTK::RT_Area3D) ? nElements - 1 : nElements;
    long lCount = 0;
    bool bStarted = false;
    for (std::uint32_t i = 0; i < nBound;)
    {
        const GMP::SegmentC* poElement = poOffset->GetSegment(bReverse ? nElements - 1 - i : i);
        if (poElement == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            break;
        }
        // The first round stores the starting point and leaves i at 0, so segment 0 is visited
        // twice. Forwards that gives its from point, then its to point; in reverse the last
        // segment gives its to point, then its from point.
        const bool bFirst = i == 0 && !bStarted;
        GMP::Point3DC oPoint = bFirst != bReverse ? poElement->GetFromPoint() : poElement->GetToPoint();
        if (!poOffset->HasHeights())
            oPoint.SetZ(GMP::UNDEFINED_DOUBLE);
        // A point the job refused ends the points; those stored stay.
        if (StorePoint(poModel->GetPointIdModel()->GetPointId(), oPoint, poModel->GetModelData()->m_poDatabase,
                       ABL::ShowErrorReport)
                .IsNull())
            break;
        ++lCount;
        // The id moves on only after a successful store, so a refused point uses up none.
        m_poPointIds->IncrementId();
        if (!bStarted)
            bStarted = true;
        else
            ++i;
    }
    return lCount;
}

bool OffsetLineTabControllerC::StoreOffsetLine(bool bReverse)
{
    DMDataNewModelC* poModel = GetDataNewModel();
    GTK::GtkModelC* poGtk = poModel->GetGtkModel();
    // The name from the line id model is put on the computed reference first, since the store call
    // is given no name of its own.
    poGtk->m_poReference->SetName(poModel->GetLineIdModel()->GetPointId());
    return !poGtk->StoreReferenceGeometry(poModel->GetModelData()->m_poDatabase, false, bReverse).IsNull();
}

void OffsetLineTabControllerC::OnF1Pressed()
{
    DMDataNewModelC* poModel = GetDataNewModel();
    if (m_poInputDialog == nullptr || m_poMapDialog == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::BaseCtrlC* poFocus = nullptr;
    // CheckInput names the field at fault through poFocus. The input page is selected before the
    // focus is set, as F1 may have been pressed on the map.
    if (!m_poInputDialog->CheckInput(poFocus))
    {
        SelectPage(PAGE_Input);
        if (poFocus != nullptr)
            m_poInputDialog->SetFocus(poFocus->GetId());
        return;
    }
    m_poInputDialog->StoreCtrls();
    OffsetLineSettingsC& oSettings = poModel->GetModelData()->m_oOffsetSettings;
    // The stores need a data job and open transactions of their own, so F1 does not go on while
    // another one is current.
    if (poModel->GetModelData()->m_poDatabase == nullptr || ODM::DbTransactionC::Current() != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const long lMode = oSettings.eOffsetObjectMode;
    StringC strSummary;
    if (lMode == OOM_DesignPoint)
    {
        const long lCount = StoreDesignPoint();
        if (lCount < 0)
            return;
        // A refused design point is reported with the text for lines and points, both counts being
        // 0.
        strSummary = lCount == 1 ? StringC(TEXTS, TOK_DesignPointStored)
                                 : StringC::InsertArguments(StringC(TEXTS, TOK_BothStored), {Count(0), Count(0)});
    }
    else
    {
        // The toolkit has said why, or the surveyor declined the long computation it asked about.
        if (!poModel->ComputeOffsetLine())
            return;
        // The direction is read after the computation and given to both stores, so the points are
        // numbered in the same direction as the line runs.
        const bool bReverse = oSettings.m_bReverse;
        const long lPoints = lMode == OOM_Line ? 0 : StoreVertexPoints(bReverse);
        // A refused line counts as 0 in the summary; points already stored remain and the page
        // still closes.
        const long lLine = lMode == OOM_Points ? 0 : (StoreOffsetLine(bReverse) ? 1 : 0);
        if (lMode == OOM_Line)
            strSummary = StringC::InsertArguments(StringC(TEXTS, TOK_LineStored), {Count(lLine)});
        else if (lMode == OOM_Points)
            strSummary = StringC::InsertArguments(StringC(TEXTS, TOK_PointsStored), {Count(lPoints)});
        else
            strSummary = StringC::InsertArguments(StringC(TEXTS, TOK_BothStored), {Count(lLine), Count(lPoints)});
    }
    GUI::AppC::ShowStatusText(strSummary);
    SaveSettings();
    if (!Close(GUI::EC_KEY_CONT))
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
}

// Reads the mode and then the name, the order in which SaveSettings writes them. If the mode
// cannot be read the name is not tried and stays empty, so Setup chooses no line. Returns false
// only without a model.
bool OffsetLineTabControllerC::LoadSettings()
{
    DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return false;
    OffsetLineSettingsC& oSettings = poModel->GetModelData()->m_oOffsetSettings;
    ConfigSetArchiveC oArchive(TEXTS, SET_Offset);
    short nMode = OOM_LineAndPoints;
    wchar_t szName[NAME_BUFFER] = L"";
    if (oArchive.IsOpen() && oArchive.ReadShort(nMode))
        oArchive.ReadString(szName, NAME_BUFFER);
    else
        nMode = OOM_LineAndPoints;
    // A mode this entry does not make (another version's, a damaged file's) is the usual one.
    if (nMode < OOM_Line || nMode > OOM_DesignPoint)
        nMode = OOM_LineAndPoints;
    oSettings.SetObjectMode(nMode);
    oSettings.m_strLineName = StringC(szName);
    oSettings.m_bChanged = true;
    return true;
}

bool OffsetLineTabControllerC::SaveSettings() const
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return false;
    const OffsetLineSettingsC& oSettings = poModel->GetModelData()->m_oOffsetSettings;
    ConfigSetArchiveC oArchive(TEXTS, SET_Offset, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(VERSION);
    // The steps stop at the first failure, so the archive is stored only when both values were
    // written.
    return oArchive.WriteShort(static_cast<short>(oSettings.eOffsetObjectMode)) &&
           oArchive.WriteString(oSettings.m_strLineName) && oArchive.Store();
}
} // namespace DDN
