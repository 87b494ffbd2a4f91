/*
 * Builds and fills the lines that the result pages share and moves two edit lines in and out of
 * the page. The constructor takes the model and creates the edit lines; ShowEditLines later puts
 * them into the page or takes them out. Values go from the cut-sheet model to the lines in
 * ShowHeights and back in StoreEditValues, while ReadRecord lends a derived page an accessor on
 * the stored record named by the result key. m_bEditLinesShown ties these together: it decides
 * whether edit values are moved and who deletes the edit lines.
 */
#include "SAO_StakedResultsPageDialog.h"

#include "REF_DbSurveyResultAccessor.h"
#include "REF_RefLineModel.h"
#include "SAO_DeltaHeight.h"
#include "SAO_ExportController.h"
#include "SAO_ResultRecord.h"
#include "SAO_SaoModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/PointIdLineC.h"
#include "ABL/PointIdModelC.h"
#include "ABL/ReportDbError.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace SAO
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_VERT_OFFSET_CORRECTION = 236;
constexpr unsigned long TOK_NEW_DESIGN_HEIGHT = 237;
constexpr unsigned long TOK_POINT_ID = 178;
} // namespace

SaoStakedResultsPageDialogC::SaoStakedResultsPageDialogC(GUI::ModelC* poModel, ABL::PointIdModelC* poPointIdModel,
                                                         long lVertOffsetCommand, long lNewDesignHeightCommand)
    : m_pPointIdModel(poPointIdModel)
{
    SetModel(poModel);
    // Without a cut-sheet model both edit lines stay null; ShowEditLines then does nothing and the
    // change sources are null.
    if (GetSaoModel() == nullptr)
    {
        return;
    }
    m_pComboVertOffsetCorrection = CreateValueLine(lVertOffsetCommand, TOK_VERT_OFFSET_CORRECTION, false, true);
    m_pComboNewDesignHeight = CreateValueLine(lNewDesignHeightCommand, TOK_NEW_DESIGN_HEIGHT, false, true);
}

// The edit lines belong to the page only while they stand in it.
SaoStakedResultsPageDialogC::~SaoStakedResultsPageDialogC()
{
    // A line standing in the page is left to the page, since deleting it here as well would free
    // it twice. Lines that were never created are null, which delete accepts.
    if (!m_bEditLinesShown)
    {
        delete m_pComboVertOffsetCorrection;
        delete m_pComboNewDesignHeight;
    }
}

bool SaoStakedResultsPageDialogC::SetModel(GUI::ModelC* poModel)
{
    // A model of another type is reported and refused, and the handler keeps the model it had.
    if (dynamic_cast<REF::RefLineModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GUI::ModelHandlerC::SetModel(poModel);
    return true;
}

REF::RefLineModelC* SaoStakedResultsPageDialogC::GetRefLineModel() const
{
    // The handler keeps only the general model type, so the cast is repeated at each call. Callers
    // have to test for null, as ReadRecord does.
    auto* poModel = dynamic_cast<REF::RefLineModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

SaoModelC* SaoStakedResultsPageDialogC::GetSaoModel() const
{
    return GetSaoModelOf(GetModel());
}

GUI::ComboLineCtrlC* SaoStakedResultsPageDialogC::CreateValueLine(long lId, unsigned long ulCaption, bool bChainage,
                                                                  bool bReadWrite)
{
    // A chainage gets a text input because SetStation writes it as formatted station text; a
    // distance gets a number input, which SetValue and GetValue look for.
    auto* poLine = new GUI::ComboLineCtrlC(bChainage ? GUI::ComboLineCtrlC::IC_String : GUI::ComboLineCtrlC::IC_Distance, lId);
    poLine->SetLabel(REFLINE_TEXTS, ulCaption);
    if (!poLine->SetCtrlState(bReadWrite ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT(bReadWrite ? "m_pComboNewDesignHeight->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite)"
                                   : "m_pComboMeasChainage->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    }
    return poLine;
}

void SaoStakedResultsPageDialogC::CreatePointIdLine(bool bReadWrite)
{
    m_pComboPointId = ABL::AppSystemInfoC::Instance()->CreateComboLine(
        ABL::PointIdLineC::LINE_ID, ABL::AppSystemInfoC::FRAMEWORK_APPL, m_pPointIdModel);
    // If the framework supplies no line, the page goes on without one; the other point-id methods
    // test the pointer for that reason.
    if (m_pComboPointId == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_pComboPointId->SetLabel(REFLINE_TEXTS, TOK_POINT_ID);
    // Without bReadWrite the line keeps the state in which the framework created it.
    if (bReadWrite && !m_pComboPointId->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite))
    {
        UTL_ASSERT_TEXT("m_pComboPointId->SetCtrlState(GUI::ComboLineCtrlC::CS_ReadWrite)");
    }
    AddCtrl(m_pComboPointId);
}

void SaoStakedResultsPageDialogC::StoreEditValues()
{
    SaoModelC* poSaoModel = GetSaoModel();
    // While the edit lines are out of the page their content is not the surveyor's current input,
    // so the model's values must stay as they are.
    if (poSaoModel == nullptr || !m_bEditLinesShown)
    {
        return;
    }
    // A missing design height is only reported; both values are still stored. Neither is worked
    // out from the other here.
    if (!poSaoModel->m_bDesignHeightAvailable)
    {
        UTL_ASSERT_TEXT("poSaoModel->m_bDesignHeightAvailable");
    }
    poSaoModel->m_dVertOffsetCorrection = GetValue(m_pComboVertOffsetCorrection);
    poSaoModel->m_dNewDesignHeight = GetValue(m_pComboNewDesignHeight);
}

void SaoStakedResultsPageDialogC::ShowEditLines(bool bOn)
{
    // Asking for the state that already holds must do nothing: a second insert would put the same
    // lines in twice, and a second release would ask for lines that are not there.
    if (m_pComboVertOffsetCorrection == nullptr || m_pComboNewDesignHeight == nullptr || bOn == m_bEditLinesShown)
    {
        return;
    }
    SuspendRedraw();
    if (bOn)
    {
        // The same two line objects are used for each edit, so they are emptied first; otherwise
        // the values of the previous edit would show again.
        SetEmpty(m_pComboVertOffsetCorrection);
        SetEmpty(m_pComboNewDesignHeight);
        // Both lines go directly before the same anchor, so the second lands between the first and
        // the anchor. From top to bottom this gives correction, new design height, anchor line.
        if (!InsertBeforeCtrl(m_pComboVertOffsetCorrection, GetEditAnchorId()) ||
            !InsertBeforeCtrl(m_pComboNewDesignHeight, GetEditAnchorId()))
        {
            UTL_ASSERT_TEXT("InsertBeforeCtrl(m_pComboMeasHeight, m_pComboVertOffsetCorrection)");
        }
    }
    else
    {
        // Release takes a line out of the page but keeps the object, so the next
        // ShowEditLines(true) can insert it again. From here on the destructor has to delete it.
        ReleaseCtrl(m_pComboVertOffsetCorrection->GetId());
        ReleaseCtrl(m_pComboNewDesignHeight->GetId());
    }
    m_bEditLinesShown = bOn;
    ResumeRedraw();
}

void SaoStakedResultsPageDialogC::FocusVertOffsetCorrection()
{
    if (m_pComboVertOffsetCorrection != nullptr && m_bEditLinesShown && !SetFocus(m_pComboVertOffsetCorrection->GetId()))
    {
        UTL_ASSERT_TEXT("m_pComboVertOffsetCorrection->SetFocus()");
    }
}

void SaoStakedResultsPageDialogC::FocusPointId()
{
    if (m_pComboPointId != nullptr)
    {
        SetFocus(m_pComboPointId->GetId());
    }
}

StringC SaoStakedResultsPageDialogC::GetPointIdText() const
{
    return m_pComboPointId == nullptr ? StringC() : m_pComboPointId->GetStringInputCtrl()->GetString();
}

OBS::SubjectC* SaoStakedResultsPageDialogC::GetPointIdChangeSource() const
{
    return m_pComboPointId == nullptr ? nullptr : &m_pComboPointId->GetSubject();
}

OBS::SubjectC* SaoStakedResultsPageDialogC::GetVertOffsetCorrectionChangeSource() const
{
    // The line exists from construction on, so its subject can be observed even while the line is
    // not in the page.
    return m_pComboVertOffsetCorrection == nullptr ? nullptr : &m_pComboVertOffsetCorrection->GetSubject();
}

OBS::SubjectC* SaoStakedResultsPageDialogC::GetNewDesignHeightChangeSource() const
{
    return m_pComboNewDesignHeight == nullptr ? nullptr : &m_pComboNewDesignHeight->GetSubject();
}

void SaoStakedResultsPageDialogC::ShowPointId()
{
    // Goes one way only, from the point-id model to the line.
    if (m_pComboPointId != nullptr && m_pPointIdModel != nullptr &&
        !m_pComboPointId->GetStringInputCtrl()->SetString(m_pPointIdModel->GetPointId()))
    {
        UTL_ASSERT_TEXT("m_pComboPointId->GetStringInputCtrl()->SetString(m_pPointIdModel->GetPointId())");
    }
}

void SaoStakedResultsPageDialogC::ShowHeights(const SaoModelC& oSaoModel)
{
    // A height that is not available is shown as an empty line, so that it cannot be mistaken for
    // a height of 0.
    if (oSaoModel.m_bDesignHeightAvailable)
    {
        SetValue(m_pComboDesignHeight, oSaoModel.m_dDesignHeight);
    }
    else
    {
        SetEmpty(m_pComboDesignHeight);
    }
    if (m_bEditLinesShown)
    {
        if (!oSaoModel.m_bDesignHeightAvailable)
        {
            UTL_ASSERT_TEXT("poSaoModel->m_bDesignHeightAvailable");
        }
        // Until the model holds an edited height, the edit lines are left alone, so a refresh does
        // not wipe out what is being typed.
        if (oSaoModel.m_bHeightEdited)
        {
            SetValue(m_pComboVertOffsetCorrection, oSaoModel.m_dVertOffsetCorrection);
            SetValue(m_pComboNewDesignHeight, oSaoModel.m_dNewDesignHeight);
        }
    }
    if (oSaoModel.m_bMeasHeightAvailable)
    {
        SetValue(m_pComboMeasHeight, oSaoModel.m_dMeasHeight);
    }
    else
    {
        SetEmpty(m_pComboMeasHeight);
    }
}

// Lends the accessor to fnRead only for the length of the call: it is attached inside the
// transaction and destroyed on return, so fnRead must copy what it needs and keep no reference to
// it.
SaoStakedResultsPageDialogC::ReadE SaoStakedResultsPageDialogC::ReadRecord(
    const std::function<void(const REF::ACS::DbSurveyResultAccessorC&)>& fnRead) const
{
    REF::RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr || m_oResultKey.IsNull())
    {
        return ReadE::NothingRead;
    }
    // The application mode decides which accessor fits the record; a mode that yields none counts
    // as nothing to read, not as an error.
    std::unique_ptr<REF::ACS::DbSurveyResultAccessorC> poAccessor = CreateResultAccessor(GetApplicationOfMode(poModel->GetApplMode()));
    if (poAccessor == nullptr)
    {
        return ReadE::NothingRead;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        poAccessor->Attach(m_oResultKey);
        // A database error thrown by fnRead ends up in the handler below just like one from
        // Attach, and the commit is then skipped. Exceptions of other types pass through to the
        // caller.
        fnRead(*poAccessor);
        oTransaction.Commit();
        return ReadE::Read;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
        return ReadE::Failed;
    }
}

void SaoStakedResultsPageDialogC::SetValue(GUI::ComboLineCtrlC* poLine, double dValue)
{
    // A null line or one without a number input is passed over silently, so a page may lack some
    // of the shared lines.
    if (auto* poInput = poLine != nullptr ? dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl()) : nullptr)
    {
        poInput->SetValue(dValue);
    }
}

void SaoStakedResultsPageDialogC::SetStation(GUI::ComboLineCtrlC* poLine, double dChainage)
{
    if (GUI::ComboLineStringInputC* poInput = poLine != nullptr ? poLine->GetStringInputCtrl() : nullptr)
    {
        // The format is taken from the cut-sheet export, so a station reads the same on the page
        // as in the exported sheet. The formatter's text is UTF-8 and has to be converted for the
        // control.
        poInput->SetString(StringC::FromUtf8(ExportControllerC::CutSheetFormat().FormatStationText(dChainage)));
    }
}

void SaoStakedResultsPageDialogC::SetEmpty(GUI::ComboLineCtrlC* poLine)
{
    // The number input is tried first; a line without one, such as a chainage line, gets an empty
    // text instead.
    if (auto* poInput = poLine != nullptr ? dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl()) : nullptr)
    {
        poInput->SetEmpty();
    }
    else if (GUI::ComboLineStringInputC* poText = poLine != nullptr ? poLine->GetStringInputCtrl() : nullptr)
    {
        poText->SetString(StringC());
    }
}

double SaoStakedResultsPageDialogC::GetValue(const GUI::ComboLineCtrlC* poLine)
{
    const auto* poInput = poLine != nullptr ? dynamic_cast<const GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl()) : nullptr;
    // A missing line or one without a number input gives 0.0, which the caller cannot tell from an
    // entered zero.
    return poInput != nullptr ? poInput->GetValue() : 0.0;
}
} // namespace SAO
