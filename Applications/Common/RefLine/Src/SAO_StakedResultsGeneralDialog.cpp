/*
 * Shows the general page of a stored result: station, offset, heights, cut or fill and two point
 * annotations. OnDialogCreated loads the stored annotations into the cut-sheet model; from then on
 * UpdateCtrls shows them from the model and StoreEditValues writes the typed texts back to it.
 * Station and offset are read from the record at every update, while the heights come from the
 * model. The two annotation lines exist together or not at all.
 */
#include "SAO_StakedResultsGeneralDialog.h"

#include "REF_DbSurveyResultAccessor.h"
#include "SAO_SaoModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/PointAnnotationLineC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTechnicalPointGenResultAccessorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <cmath>

namespace SAO
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_CHAINAGE = 173;
constexpr unsigned long TOK_OFFSET = 174;
constexpr unsigned long TOK_FILL = 180;
constexpr unsigned long TOK_CUT = 181;
constexpr unsigned short ANNOTATION_WIDTH = 160;
} // namespace

SaoStakedResultsGeneralDialogC::SaoStakedResultsGeneralDialogC(GUI::ModelC* poModel, ABL::PointIdModelC* poPointIdModel)
    : SaoStakedResultsPageDialogC(poModel, poPointIdModel, CMD_VertOffsetCorrection, CMD_NewDesignHeight)
{
    if (GetSaoModel() == nullptr)
    {
        return;
    }
    CreatePointIdLine(true);
    m_pComboMeasChainage = CreateValueLine(LINE_MeasChainage, TOK_CHAINAGE, true, false);
    AddCtrl(m_pComboMeasChainage);
    m_pComboMeasOffset = CreateValueLine(LINE_MeasOffset, TOK_OFFSET, false, false);
    AddCtrl(m_pComboMeasOffset);
    m_pComboDesignHeight = CreateValueLine(LINE_DesignHeight, TOK_DESIGN_HEIGHT, false, false);
    AddCtrl(m_pComboDesignHeight);
    m_pComboMeasHeight = CreateValueLine(LINE_MeasHeight, TOK_MEAS_HEIGHT, false, false);
    AddCtrl(m_pComboMeasHeight);
    // Starts with the fill label; ShowDeltaHeight changes it to fit the sign.
    m_pComboDeltaHeight = CreateValueLine(LINE_DeltaHeight, TOK_FILL, false, false);
    AddCtrl(m_pComboDeltaHeight);
    CreateAnnotationLines();
}

void SaoStakedResultsGeneralDialogC::CreateAnnotationLines()
{
    // The constructor has already returned if there is no cut-sheet model, so the pointer is used
    // without a test. Without a survey model the page has no annotation lines.
    ABL::SurveyModelC* poSurveyModel = GetSaoModel()->GetSurveyModel();
    if (poSurveyModel == nullptr)
    {
        return;
    }
    ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    m_pComboAnnotation0 = poInfo->CreateComboLine(ABL::PointAnnotationLineC<0>::LINE_ID, ABL::AppSystemInfoC::FRAMEWORK_APPL,
                                                  poSurveyModel);
    m_pComboAnnotation1 = poInfo->CreateComboLine(ABL::PointAnnotationLineC<1>::LINE_ID, ABL::AppSystemInfoC::FRAMEWORK_APPL,
                                                  poSurveyModel);
    // If one line could not be created the other is given up too. Neither has been added to the
    // dialog yet, so they are deleted here, which does nothing for a null pointer, and both
    // members go back to null for the tests in the other methods.
    if (m_pComboAnnotation0 == nullptr || m_pComboAnnotation1 == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        delete m_pComboAnnotation0;
        delete m_pComboAnnotation1;
        m_pComboAnnotation0 = nullptr;
        m_pComboAnnotation1 = nullptr;
        return;
    }
    // Ids of the page's own: the framework's are the edit lines' command ids here.
    m_pComboAnnotation0->SetId(LINE_Annotation0);
    m_pComboAnnotation1->SetId(LINE_Annotation1);
    // Annotation 0 is the short "STA…" text the store composed; a new design height
    // composes it anew.
    if (!m_pComboAnnotation0->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("m_pComboAnnotation0->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    }
    for (GUI::ComboLineCtrlC* poLine : {m_pComboAnnotation0, m_pComboAnnotation1})
    {
        poLine->SetWidth(ANNOTATION_WIDTH);
        AddCtrl(poLine);
    }
}

void SaoStakedResultsGeneralDialogC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    if (SaoModelC* poSaoModel = GetSaoModel())
    {
        // Read here and not in UpdateCtrls, where the stored text would replace what was typed.
        poSaoModel->m_strAnnotation0 = ReadPointAnnotation(0);
        poSaoModel->m_strAnnotation1 = ReadPointAnnotation(1);
    }
}

void SaoStakedResultsGeneralDialogC::UpdateCtrls()
{
    const SaoModelC* poSaoModel = GetSaoModel();
    if (poSaoModel == nullptr)
    {
        return;
    }
    bool bChainage = false;
    double dChainage = 0.0;
    double dOffset = 0.0;
    const ReadE eRead = ReadRecord([&](const REF::ACS::DbSurveyResultAccessorC& oResult) {
        bChainage = oResult.GetChainage(false, dChainage);
        dOffset = oResult.GetStakedOffset();
    });
    if (eRead == ReadE::Failed)
    {
        return;
    }
    // An outcome that is neither Failed nor Read still gets here and leaves station and offset
    // empty.
    const bool bRead = eRead == ReadE::Read;
    ShowPointId();
    bChainage ? SetStation(m_pComboMeasChainage, dChainage) : SetEmpty(m_pComboMeasChainage);
    // The offset has no flag of its own as the chainage has, so bRead decides; otherwise the
    // initial 0.0 would look like a point on the line.
    bRead ? SetValue(m_pComboMeasOffset, dOffset) : SetEmpty(m_pComboMeasOffset);
    ShowHeights(*poSaoModel);
    ShowDeltaHeight(*poSaoModel);
    if (m_pComboAnnotation0 != nullptr && m_pComboAnnotation1 != nullptr)
    {
        // Taken from the model, so typed text has to go through StoreEditValues first or it is
        // overwritten here.
        m_pComboAnnotation0->GetStringInputCtrl()->SetString(poSaoModel->m_strAnnotation0);
        m_pComboAnnotation1->GetStringInputCtrl()->SetString(poSaoModel->m_strAnnotation1);
    }
    GUI::StandardDialogC::UpdateCtrls();
}

// The difference is design minus measured: below 0 the ground stands above the design.
void SaoStakedResultsGeneralDialogC::ShowDeltaHeight(const SaoModelC& oSaoModel)
{
    if (m_pComboDeltaHeight == nullptr)
    {
        return;
    }
    if (!oSaoModel.m_bDesignHeightAvailable)
    {
        SetEmpty(m_pComboDeltaHeight);
        return;
    }
    // The label carries the sign and the value the size. Design 100.00 and measured 100.25 give
    // -0.25, shown as cut 0.25; a difference of 0 is labelled fill.
    m_pComboDeltaHeight->SetLabel(REFLINE_TEXTS, oSaoModel.m_dDeltaHeight < 0.0 ? TOK_CUT : TOK_FILL);
    SetValue(m_pComboDeltaHeight, std::fabs(oSaoModel.m_dDeltaHeight));
}

void SaoStakedResultsGeneralDialogC::StoreEditValues()
{
    SaoStakedResultsPageDialogC::StoreEditValues();
    SaoModelC* poSaoModel = GetSaoModel();
    // Without annotation lines the model keeps the texts that OnDialogCreated read.
    if (poSaoModel != nullptr && m_pComboAnnotation0 != nullptr && m_pComboAnnotation1 != nullptr)
    {
        poSaoModel->m_strAnnotation0 = m_pComboAnnotation0->GetStringInputCtrl()->GetString();
        poSaoModel->m_strAnnotation1 = m_pComboAnnotation1->GetStringInputCtrl()->GetString();
    }
}

// Gives what stands in the line now, which can differ from the model until StoreEditValues has
// run.
StringC SaoStakedResultsGeneralDialogC::GetAnnotationText(short nIndex) const
{
    if (m_pComboAnnotation0 == nullptr || m_pComboAnnotation1 == nullptr)
    {
        return StringC();
    }
    switch (nIndex)
    {
    case 0: return m_pComboAnnotation0->GetStringInputCtrl()->GetString();
    case 1: return m_pComboAnnotation1->GetStringInputCtrl()->GetString();
    default: UTL_ASSERT_TEXT("false"); return StringC();
    }
}

StringC SaoStakedResultsGeneralDialogC::ReadPointAnnotation(short nIndex) const
{
    StringC strText;
    // An unset key gives an empty text without opening a transaction.
    if (m_oResultKey.IsNull())
    {
        return strText;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        ODM::DbTechnicalPointGenResultAccessorC oAnnotations(m_oResultKey.GetDatabase());
        // The annotations belong to the point, so the accessor is attached to the owner of the
        // result and not to the result itself.
        oAnnotations.AttachPoint(m_oResultKey.GetOwner());
        oAnnotations.GetPointAnnotation(nIndex, strText);
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The error is reported here and not passed on; the caller gets the text as far as it was
        // set.
        ABL::ShowErrorReport(oError);
    }
    return strText;
}

OBS::SubjectC* SaoStakedResultsGeneralDialogC::GetAnnotation0ChangeSource() const
{
    // The subject is reached through the line, so the pointer must not be used after the line is
    // gone. Null tells the caller that the page has no annotation lines.
    return m_pComboAnnotation0 == nullptr ? nullptr : &m_pComboAnnotation0->GetSubject();
}

OBS::SubjectC* SaoStakedResultsGeneralDialogC::GetAnnotation1ChangeSource() const
{
    return m_pComboAnnotation1 == nullptr ? nullptr : &m_pComboAnnotation1->GetSubject();
}
} // namespace SAO
