/*
 * Shows the stored result of one staked point on general, coordinates, code and map pages and lets
 * the user change it. In view mode the id, annotations and code are changed on the point itself;
 * in edit mode, entered with F3, a new design height is stored as a new point beside the original.
 * m_oResultKey names the record shown, the cut-sheet model carries the heights and annotations
 * between the pages, and the m_strOrig members hold the stored texts that edits are compared with.
 * The label of F1 is state as well: STORE stands for unsaved changes, CONT for none. Pages must
 * exist before LoadHeights runs, because it reads the annotations through the general page.
 */
#include "SAO_StakeResultsTabbedController.h"

#include "REF_DbSurveyResultAccessor.h"
#include "REF_RefLineModel.h"
#include "SAO_DeltaHeight.h"
#include "SAO_LineMapController.h"
#include "SAO_ResultRecord.h"
#include "SAO_SaoModel.h"
#include "SAO_StakedResultsDetailsController.h"
#include "SAO_StakedResultsGeneralController.h"
#include "STO_PointResultAccessor.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/IdGeneratorC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/PointIdModelC.h"
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "GMP/Point3DC.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTechnicalPointGenResultAccessorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace SAO
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TT_SAO_GENERAL_TOK = 240;
constexpr unsigned long TT_SAO_COORDINATES_TOK = 241;
constexpr unsigned long TT_MAP_TOK = 4058;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_STORE_TOK = 5645;
constexpr unsigned long TOK_F3_EDIT = 242;
constexpr unsigned long TOK_TITLE_VIEW = 243;
constexpr unsigned long TOK_TITLE_EDIT = 244;
constexpr unsigned long TOK_DROP_CHANGES = 245;
constexpr unsigned long TOK_ID_EXISTS = 246;
constexpr unsigned long TOK_NO_HEIGHT_CHANGED = 247;
constexpr long MSG_KIND_PLAIN = 1;
constexpr long MSG_KIND_QUESTION = 2;
constexpr long BUTTONS_YES_NO = 12;
constexpr long ANSWER_YES = 4;
constexpr long MODE_STAKEOUT = 1;
// These two indexes follow from the order in which the constructor adds the pages. The code and
// map pages get theirs when they are added, since the code page can be absent.
constexpr short PAGE_GENERAL = 0;
constexpr short PAGE_COORDINATES = 1;

GUI::FKeyDef Key(long lModule, unsigned long ulToken, bool bEnabled)
{
    GUI::FKeyDef oKey = GUI::TextKey(lModule, ulToken);
    oKey.bEnabled = bEnabled;
    return oKey;
}

// Used for F3 where editing is not offered at all, in contrast to Key with false, which keeps the
// label but disables it.
GUI::FKeyDef NoKey()
{
    GUI::FKeyDef oKey;
    oKey.bEnabled = false;
    return oKey;
}

void ShowMessage(long lKind, long lNumber, unsigned long ulToken, const StringC& strArgument = StringC())
{
    ABL::MessageBoxC oBox(lKind, lNumber, REFLINE_TEXTS, ulToken, GUI::MessageDialogC::BTN_Ok);
    if (!strArgument.IsEmpty())
    {
        oBox.AddArgument(strArgument);
    }
    oBox.Run();
}

// The point's id; empty when it is no point of the job.
StringC PointIdOf(const ODM::DbObjectC& oPoint)
{
    ODM::DbPointS oStored;
    return !oPoint.IsNull() && oPoint.GetDatabase()->LoadPoint(oPoint, oStored) ? oStored.m_strId : StringC();
}
} // namespace

SaoStakeResultsTabbedControllerC::SaoStakeResultsTabbedControllerC(GUI::ModelC* pModel,
                                                                   const ODM::DbGenericResultC& oResultKey,
                                                                   ABL::IdGeneratorC* poIdGenerator)
    : m_oHeightEditBinding(this, &SaoStakeResultsTabbedControllerC::OnHeightEdited),
      m_oChangeBinding(this, &SaoStakeResultsTabbedControllerC::OnDataChanged), m_poIdGenerator(poIdGenerator)
{
    // All three models are needed by the pages, so without them the constructor builds none.
    auto* poModel = dynamic_cast<REF::RefLineModelC*>(pModel);
    if (poModel == nullptr || poModel->GetSaoModel() == nullptr || poModel->GetGtkModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetModel(pModel);
    m_oResultKey = oResultKey;
    // A caller's generator is used as it is. In that case there is no m_poPointIdModel, and the
    // pages are given the pointer without a model behind it; this is why later uses of it test for
    // null.
    if (m_poIdGenerator == nullptr)
    {
        CreateIdGenerator();
    }
    m_poGeneralController = new SaoStakedResultsGeneralControllerC(pModel, m_poPointIdModel);
    m_poGeneralController->SetResultKey(m_oResultKey);
    if (!AddPage(m_poGeneralController, StringC(REFLINE_TEXTS, TT_SAO_GENERAL_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(m_poGeneralController, StringC(ODM::DbApplicationC::AT_ReferenceLine, TT_SAO_GENERAL_TOK))");
    }
    m_poDetailsController = new SaoStakedResultsDetailsControllerC(pModel, m_poPointIdModel);
    m_poDetailsController->SetResultKey(m_oResultKey);
    if (!AddPage(m_poDetailsController, StringC(REFLINE_TEXTS, TT_SAO_COORDINATES_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(m_poDetailsController, StringC(ODM::DbApplicationC::AT_ReferenceLine, "
                        "TT_SAO_COORDINATES_TOK))");
    }
    // The code page goes in before the map page, whose index depends on whether the code page is
    // there.
    AddCodePage();
    AddMapPage();
    // From here the order matters: LoadHeights reads the stored texts, ShowStoredAnnotations
    // copies them to the model, and the bindings are attached to the finished pages.
    LoadHeights();
    ShowStoredAnnotations();
    ConnectBindings();
}

SaoStakeResultsTabbedControllerC::~SaoStakeResultsTabbedControllerC()
{
    // The page pointers are only cleared, not deleted, here.
    m_poGeneralController = nullptr;
    m_poDetailsController = nullptr;
    m_poMapViewController = nullptr;
    // The generator was built on m_poPointIdModel, so it is deleted before the reference on that
    // model is released. A generator handed in by the caller is left alone.
    if (m_bOwnsIdGenerator)
    {
        delete m_poIdGenerator;
    }
    if (m_poPointIdModel != nullptr)
    {
        m_poPointIdModel->Release();
    }
}

bool SaoStakeResultsTabbedControllerC::SetModel(GUI::ModelC* pModel)
{
    // The type is tested first, so a model of another kind does not reach the base class.
    if (dynamic_cast<REF::RefLineModelC*>(pModel) == nullptr || !GUI::TabbedControllerC::SetModel(pModel))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

REF::RefLineModelC* SaoStakeResultsTabbedControllerC::GetRefLineModel() const
{
    auto* poModel = dynamic_cast<REF::RefLineModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

SaoModelC* SaoStakeResultsTabbedControllerC::GetSaoModel() const
{
    return GetSaoModelOf(GetModel());
}

SaoStakedResultsGeneralDialogC* SaoStakeResultsTabbedControllerC::GetGeneralDialog() const
{
    return m_poGeneralController != nullptr ? m_poGeneralController->GetPageDialog() : nullptr;
}

SaoStakedResultsDetailsDialogC* SaoStakeResultsTabbedControllerC::GetDetailsDialog() const
{
    return m_poDetailsController != nullptr ? m_poDetailsController->GetPageDialog() : nullptr;
}

// The id model starts with the id of the point shown, so that the generator counts on from there.
// The reference taken here is released in the destructor.
void SaoStakeResultsTabbedControllerC::CreateIdGenerator()
{
    m_poPointIdModel = new ABL::PointIdModelC();
    m_poPointIdModel->AddRef();
    m_poPointIdModel->SetPointId(GetStoredPointId());
    m_poIdGenerator = new ABL::IdGeneratorC(ABL::IdGeneratorC::KIND_MeasuredPoint, m_poPointIdModel,
                                            m_oResultKey.GetDatabase());
    m_bOwnsIdGenerator = true;
}

void SaoStakeResultsTabbedControllerC::AddCodePage()
{
    // The code controller is made in a transaction begun here, so none may be open already.
    if (ODM::DbTransactionC::Current() != nullptr)
    {
        UTL_ASSERT_TEXT("!ODM::DbTransactionC::Current()");
    }
    GUI::ControllerC* poCodeController = nullptr;
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        const ODM::DbObjectC oPoint = m_oResultKey.IsNull() ? ODM::DbObjectC() : m_oResultKey.GetOwner();
        if (oPoint.IsNull())
        {
            UTL_ASSERT_TEXT("false");
        }
        else
        {
            poCodeController = m_oCodeControllerConfig.CreateCodeController(oPoint, 0, 0);
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
    }
    // Without a code controller the viewer does without the page and the map follows the
    // coordinates page directly.
    if (poCodeController == nullptr)
    {
        return;
    }
    // The page count before adding is the index the new page will get: with two pages present the
    // code page becomes 2. The fallback gives the same number when there is no dialog to ask.
    m_nCodePage = GetTabbedDialog() != nullptr ? GetTabbedDialog()->GetPageCount() : PAGE_COORDINATES + 1;
    if (!AddPage(poCodeController, StringC(0, ABL::CodePageConfigC::TITLE_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(poCodeController, StringC(0, TT_CODE_TOK))");
        // -1 matches no page, so the tests against m_nCodePage then fail.
        m_nCodePage = -1;
    }
}

// The map shows a single result, so its navigation keys are cleared and both SHIFT key tokens are
// -1. Its index is 3 behind a code page and 2 without one.
void SaoStakeResultsTabbedControllerC::AddMapPage()
{
    REF::RefLineModelC* poModel = GetRefLineModel();
    m_poMapViewController = new SaoLineMapControllerC(MAP_DIALOG_ID, poModel, true, true, -1, -1);
    m_poMapViewController->SetLine(GetCurrentLineFeature(*poModel));
    m_poMapViewController->ClearNavigationKeys();
    m_nMapPage = GetTabbedDialog() != nullptr ? GetTabbedDialog()->GetPageCount() : (m_nCodePage < 0 ? 2 : 3);
    if (!AddPage(m_poMapViewController, StringC(0, TT_MAP_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(m_poMapViewController, StringC(0, TT_MAP_TOK))");
        m_nMapPage = -1;
    }
}

// Edits fall in two groups. Height fields go to OnHeightEdited, which recalculates the others; id,
// annotations and code go to OnDataChanged, which marks something to store.
void SaoStakeResultsTabbedControllerC::ConnectBindings()
{
    SaoStakedResultsGeneralDialogC* poGeneral = GetGeneralDialog();
    SaoStakedResultsDetailsDialogC* poDetails = GetDetailsDialog();
    if (poGeneral == nullptr || poDetails == nullptr)
    {
        return;
    }
    for (SaoStakedResultsPageDialogC* poPage : {static_cast<SaoStakedResultsPageDialogC*>(poGeneral),
                                                static_cast<SaoStakedResultsPageDialogC*>(poDetails)})
    {
        poPage->GetVertOffsetCorrectionChangeSource()->Attach(&m_oHeightEditBinding);
        poPage->GetNewDesignHeightChangeSource()->Attach(&m_oHeightEditBinding);
        // A page without an editable point id has no source to attach to.
        if (OBS::SubjectC* poSource = poPage->GetPointIdChangeSource())
        {
            poSource->Attach(&m_oChangeBinding);
        }
    }
    OBS::SubjectC* poAnnotation0 = poGeneral->GetAnnotation0ChangeSource();
    OBS::SubjectC* poAnnotation1 = poGeneral->GetAnnotation1ChangeSource();
    if (poAnnotation0 == nullptr || poAnnotation1 == nullptr)
    {
        // No survey model, no annotation lines; the code page goes without them.
        return;
    }
    poAnnotation0->Attach(&m_oChangeBinding);
    poAnnotation1->Attach(&m_oChangeBinding);
    m_oCodeControllerConfig.GetChangeSubject().Attach(&m_oChangeBinding);
}

void SaoStakeResultsTabbedControllerC::OnControllerActivated()
{
    if (GetSaoModel() == nullptr)
    {
        return;
    }
    // The keys are set before the base class activates the controller.
    SetViewKeys();
    GUI::TabbedControllerC::OnControllerActivated();
    UpdateTitle(TOK_TITLE_VIEW);
}

// Puts the keys in the state of nothing to store. OnF1Pressed and OnControllerEvent read the label
// of F1 to learn whether there are changes, so a call here also declares the present data as
// stored. F3 is offered only when the result has a design height to edit.
void SaoStakeResultsTabbedControllerC::SetViewKeys()
{
    const SaoModelC* poSaoModel = GetSaoModel();
    SetFunctionKey(GUI::FKEY_F1, Key(0, K_CONT_TOK, true));
    SetFunctionKey(GUI::FKEY_F3, poSaoModel != nullptr && poSaoModel->m_bDesignHeightAvailable
                                ? Key(REFLINE_TEXTS, TOK_F3_EDIT, true)
                                : NoKey());
    GUI::AppC::UpdateFunctionKeys();
}

// Brings the model's heights and the m_strOrig texts to what the job holds for m_oResultKey. It is
// used for the first display, for a change of record and for undoing an edit.
void SaoStakeResultsTabbedControllerC::LoadHeights()
{
    REF::RefLineModelC* poModel = GetRefLineModel();
    SaoModelC* poSaoModel = GetSaoModel();
    SaoStakedResultsGeneralDialogC* poGeneral = GetGeneralDialog();
    if (poSaoModel == nullptr || poGeneral == nullptr)
    {
        return;
    }
    // The heights are cleared first, so that a failed read does not leave those of the record
    // shown before.
    poSaoModel->m_dMeasHeight = 0.0;
    poSaoModel->m_dDesignHeight = 0.0;
    poSaoModel->m_dDeltaHeight = 0.0;
    std::unique_ptr<REF::ACS::DbSurveyResultAccessorC> poResult = CreateResultAccessor(GetApplicationOfMode(poModel->GetApplMode()));
    if (poResult != nullptr && !m_oResultKey.IsNull())
    {
        try
        {
            ODM::DbTransactionC oTransaction;
            oTransaction.Begin(0, 0);
            poResult->Attach(m_oResultKey);
            const long lApplicationId = GetApplicationOfMode(poModel->GetApplMode());
            double dMeasured = 0.0;
            double dStoredDelta = 0.0;
            poResult->GetOrthoHeight(dMeasured);
            poResult->GetDeltaHt(dStoredDelta);
            // The model holds design minus measured for both applications. A survey stores the
            // opposite sign, so its 0.30 becomes -0.30 here, while a stake-out's value keeps its
            // sign.
            const double dDesignMinusMeasured = DesignMinusMeasured(dStoredDelta, lApplicationId);
            double dDesign = 0.0;
            GetDesignHeight(*poResult, lApplicationId, dDesign);
            poSaoModel->m_bMeasHeightAvailable = true;
            poSaoModel->m_dMeasHeight = dMeasured;
            poSaoModel->m_bDesignHeightAvailable = true;
            poSaoModel->m_dDesignHeight = dDesign;
            poSaoModel->m_dDeltaHeight = dDesignMinusMeasured;
            oTransaction.Commit();
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ShowErrorReport(oError);
        }
    }
    // These texts are the baseline for SaveChanges, which stores what differs from them. They must
    // be read again whenever the record changes.
    m_strOrigPointId = GetStoredPointId();
    m_strOrigAnnotation0 = poGeneral->ReadPointAnnotation(0);
    m_strOrigAnnotation1 = poGeneral->ReadPointAnnotation(1);
}

// Replaces a composed annotation in the model by the stored one. It is kept apart from LoadHeights
// because StoreNewDesignHeight needs the heights reloaded but the composed text left in place.
void SaoStakeResultsTabbedControllerC::ShowStoredAnnotations()
{
    if (SaoModelC* poSaoModel = GetSaoModel())
    {
        poSaoModel->m_strAnnotation0 = m_strOrigAnnotation0;
        poSaoModel->m_strAnnotation1 = m_strOrigAnnotation1;
    }
}

StringC SaoStakeResultsTabbedControllerC::GetStoredPointId() const
{
    if (m_oResultKey.IsNull())
    {
        return StringC();
    }
    try
    {
        return PointIdOf(m_oResultKey.GetOwner());
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
        // After a reported error the id is empty, as it is without a record.
        return StringC();
    }
}

void SaoStakeResultsTabbedControllerC::UpdateTitle(unsigned long ulToken)
{
    REF::RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr || m_oResultKey.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    StringC strTitle(REFLINE_TEXTS, ulToken);
    // Design point types are read from stake-out results only. If that read fails, the plain title
    // is still set below.
    if (poModel->GetApplMode() == MODE_STAKEOUT)
    {
        try
        {
            ODM::DbTransactionC oTransaction;
            oTransaction.Begin(0, 0);
            strTitle = AppendDesignPointTypes(strTitle, m_oResultKey.GetHandle());
            oTransaction.Commit();
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ShowErrorReport(oError);
        }
    }
    SetTitle(strTitle);
    if (GUI::TabbedDialogC* poTabs = GetTabbedDialog())
    {
        poTabs->SetTitle(strTitle);
    }
}

// Carries values between the pages through the model and keeps F1 right around the code page.
void SaoStakeResultsTabbedControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    SaoStakedResultsGeneralDialogC* poGeneral = GetGeneralDialog();
    SaoStakedResultsDetailsDialogC* poDetails = GetDetailsDialog();
    if (GetSaoModel() == nullptr || poGeneral == nullptr || poDetails == nullptr || m_poMapViewController == nullptr)
    {
        return;
    }
    if (nNewPage == PAGE_GENERAL)
    {
        poGeneral->UpdateCtrls();
    }
    else if (nNewPage == PAGE_COORDINATES)
    {
        // The general page's fields are written to the model first, so that the coordinates page
        // shows what was just typed there.
        poGeneral->StoreEditValues();
        poDetails->UpdateCtrls();
    }
    else if (nNewPage == m_nCodePage)
    {
        GUI::FKeyDef oF1;
        // Remembers whether there were unsaved changes on entering the code page, for the label to
        // be restored on leaving it.
        m_bStoreKeyOnCodePage = GetFunctionKey(GUI::FKEY_F1, oF1) && oF1.strLable == StringC(0, K_STORE_TOK);
        GUI::AppC::UpdateFunctionKeys();
    }
    else if (nNewPage == m_nMapPage)
    {
        FillMap();
    }
    if (nPreviousPage == m_nCodePage && m_nCodePage >= 0)
    {
        // Unchanged code gives F1 back the label it had on entry, or STORE while editing. Changed
        // code is reported as if a value had been entered, so that F1 and F3 follow the same path
        // as for other edits.
        if (!m_oCodeControllerConfig.IsCodeDataChanged())
        {
            SetFunctionKey(GUI::FKEY_F1, Key(0, m_bStoreKeyOnCodePage || m_bEditMode ? K_STORE_TOK : K_CONT_TOK, true));
            GUI::AppC::UpdateFunctionKeys();
        }
        else
        {
            OnDataChanged(GUI::BaseCtrlC::EVT_ValueEntered, 0);
        }
    }
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

// Chainage, offset and coordinates come from the record, but the cut or fill comes from the model,
// so a height being edited is already seen on the map.
void SaoStakeResultsTabbedControllerC::FillMap()
{
    REF::RefLineModelC* poModel = GetRefLineModel();
    const SaoModelC* poSaoModel = GetSaoModel();
    if (poModel == nullptr || poSaoModel == nullptr || m_oResultKey.IsNull())
    {
        return;
    }
    std::unique_ptr<REF::ACS::DbSurveyResultAccessorC> poResult = CreateResultAccessor(GetApplicationOfMode(poModel->GetApplMode()));
    if (poResult == nullptr)
    {
        return;
    }
    double dChainage = 0.0;
    double dOffset = 0.0;
    GMP::Point3DC oMeasured;
    GMP::Point3DC oBase;
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        poResult->Attach(m_oResultKey);
        if (!poResult->GetChainage(false, dChainage))
        {
            UTL_ASSERT_TEXT("oPtResultAccessor.GetChainage(false , dChainage)");
        }
        dOffset = poResult->GetStakedOffset();
        oMeasured = GMP::Point3DC(poResult->GetEast(false), poResult->GetNorth(false));
        double dBaseEast = 0.0;
        double dBaseNorth = 0.0;
        // The base point is filled only when both coordinates are known; otherwise oBase stays as
        // constructed and no half point is handed on for the normal.
        if (poResult->GetBasePtEast(dBaseEast) && poResult->GetBasePtNorth(dBaseNorth))
        {
            oBase = GMP::Point3DC(dBaseEast, dBaseNorth);
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
    }
    // This also runs after a reported error, with the values read up to then.
    m_poMapViewController->UpdateValues(dChainage, dOffset, poSaoModel->m_bDesignHeightAvailable,
                                        poSaoModel->m_dDeltaHeight);
    m_poMapViewController->DrawPointWithNormal(oMeasured, oBase);
    m_poMapViewController->RedrawMap();
}

// Marks unsaved changes by turning F1 to STORE; other events of the controls are ignored.
void SaoStakeResultsTabbedControllerC::OnDataChanged(long lEventId, long)
{
    if (lEventId != GUI::BaseCtrlC::EVT_ValueEntered && lEventId != GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        return;
    }
    SetFunctionKey(GUI::FKEY_F1, Key(0, K_STORE_TOK, true));
    if (!m_bEditMode)
    {
        const SaoModelC* poSaoModel = GetSaoModel();
        if (poSaoModel == nullptr)
        {
            return;
        }
        // F3 keeps its label but is disabled until the changes are stored or dropped, as the edit
        // mode works on a new point and starts from the stored id.
        SetFunctionKey(GUI::FKEY_F3, poSaoModel->m_bDesignHeightAvailable ? Key(REFLINE_TEXTS, TOK_F3_EDIT, false) : NoKey());
    }
    else
    {
        // Despite its name the flag is set by any change arriving here in edit mode, id and
        // annotations included. OnControllerEvent uses it to decide whether to ask before
        // dropping.
        m_bCodeChangedInEdit = true;
    }
    GUI::AppC::UpdateFunctionKeys();
}

void SaoStakeResultsTabbedControllerC::OnF3Pressed()
{
    SaoModelC* poSaoModel = GetSaoModel();
    if (poSaoModel == nullptr || GetGeneralDialog() == nullptr || m_bEditMode)
    {
        return;
    }
    m_bEditMode = true;
    // Cleared so that F1 can tell whether a height was really changed in this edit.
    poSaoModel->m_bHeightEdited = false;
    SetFunctionKey(GUI::FKEY_F1, Key(0, K_STORE_TOK, true));
    SetFunctionKey(GUI::FKEY_F3, NoKey());
    GUI::AppC::UpdateFunctionKeys();
    UpdateTitle(TOK_TITLE_EDIT);
    // The new point's id: the first after the point's own that the job does not hold.
    if (m_poPointIdModel != nullptr)
    {
        // Starting again from the stored id makes the proposal the same after an edit that was
        // given up, instead of counting on from the last one.
        m_poPointIdModel->SetPointId(m_strOrigPointId);
    }
    m_poIdGenerator->IncrementId();
    SetEditMode(true);
    UpdatePages();
}

// Keeps correction, new design height and difference consistent whichever of them was typed. With
// design 100.00 and measured 100.10, a correction of 0.25 gives a new height of 100.25 and a
// difference of 0.15; typing the height 100.40 gives a correction of 0.40 and a difference of
// 0.30. Nothing is written to the job here.
void SaoStakeResultsTabbedControllerC::OnHeightEdited(long lEventId, long lCommandId)
{
    SaoModelC* poSaoModel = GetSaoModel();
    SaoStakedResultsGeneralDialogC* poGeneral = GetGeneralDialog();
    SaoStakedResultsDetailsDialogC* poDetails = GetDetailsDialog();
    if (lEventId != GUI::BaseCtrlC::EVT_ValueEntered || poSaoModel == nullptr || poGeneral == nullptr || poDetails == nullptr)
    {
        return;
    }
    if (!poSaoModel->m_bDesignHeightAvailable)
    {
        UTL_ASSERT_TEXT("poSaoModel->m_bDesignHeightAvailable");
    }
    switch (lCommandId)
    {
    // The command tells which page was typed on. Only that page is read into the model, since the
    // other still shows the values from before the edit.
    case SaoStakedResultsGeneralDialogC::CMD_VertOffsetCorrection:
    case SaoStakedResultsDetailsDialogC::CMD_VertOffsetCorrection:
        (lCommandId == SaoStakedResultsGeneralDialogC::CMD_VertOffsetCorrection ? static_cast<SaoStakedResultsPageDialogC*>(poGeneral)
                                                                                : poDetails)
            ->StoreEditValues();
        poSaoModel->m_dNewDesignHeight = poSaoModel->m_dVertOffsetCorrection + poSaoModel->m_dDesignHeight;
        break;
    case SaoStakedResultsGeneralDialogC::CMD_NewDesignHeight:
    case SaoStakedResultsDetailsDialogC::CMD_NewDesignHeight:
        (lCommandId == SaoStakedResultsGeneralDialogC::CMD_NewDesignHeight ? static_cast<SaoStakedResultsPageDialogC*>(poGeneral)
                                                                           : poDetails)
            ->StoreEditValues();
        poSaoModel->m_dVertOffsetCorrection = poSaoModel->m_dNewDesignHeight - poSaoModel->m_dDesignHeight;
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    // Design minus measured, the sign the model uses throughout.
    poSaoModel->m_dDeltaHeight = poSaoModel->m_dNewDesignHeight - poSaoModel->m_dMeasHeight;
    poSaoModel->m_bHeightEdited = true;
    REF::RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pRefLineModel");
    }
    else
    {
        const long lApplication = GetApplicationOfMode(poModel->GetApplMode());
        if (lApplication == 0)
        {
            UTL_ASSERT_TEXT("false");
        }
        // The annotation is composed for the new height but not stored (false). It waits in the
        // model until SaveChanges finds it different from the stored one.
        poSaoModel->m_strAnnotation0 = poSaoModel->CreateAnnotation(m_oResultKey.GetOwner(), lApplication == 0 ? 10010 : lApplication,
                                                                    false, true, poSaoModel->m_dNewDesignHeight);
    }
    // Both pages are refreshed, so the field that was calculated and the page that was not typed
    // on show the new values.
    UpdatePages();
}

// Stores what differs from the stored state: first the id, then the annotations, then the code,
// each in a transaction of its own. False keeps the viewer open with the focus or page set to what
// needs correcting.
bool SaoStakeResultsTabbedControllerC::SaveChanges()
{
    SaoStakedResultsGeneralDialogC* poGeneral = GetGeneralDialog();
    if (poGeneral == nullptr)
    {
        return false;
    }
    // An unchanged id must not reach RenamePoint, which would find the point itself under that id
    // and refuse it as taken.
    if (poGeneral->GetPointIdText() != m_strOrigPointId && !RenamePoint())
    {
        FocusPointId();
        return false;
    }
    for (short nIndex : {short(0), short(1)})
    {
        // After a new design height the stored text is the one the new point has, so the composed
        // annotation counts as changed and is written to it.
        if (poGeneral->GetAnnotationText(nIndex) != (nIndex == 0 ? m_strOrigAnnotation0 : m_strOrigAnnotation1))
        {
            StoreAnnotation(nIndex);
        }
    }
    if (m_oCodeControllerConfig.IsCodeDataChanged())
    {
        // The code is checked before a transaction is begun; when it is refused, its page is
        // brought to the front for correction.
        if (!m_oCodeControllerConfig.CheckAndStoreCodeData())
        {
            if (m_nCodePage >= 0)
            {
                SelectPage(m_nCodePage);
            }
            return false;
        }
        if (!StoreCodeData())
        {
            return false;
        }
    }
    // The baseline is read back from the job instead of taken from the fields, so that later
    // comparisons are made with what was really stored.
    m_strOrigPointId = GetStoredPointId();
    m_strOrigAnnotation0 = poGeneral->ReadPointAnnotation(0);
    m_strOrigAnnotation1 = poGeneral->ReadPointAnnotation(1);
    ShowStoredAnnotations();
    return true;
}

bool SaoStakeResultsTabbedControllerC::StoreCodeData()
{
    if (ODM::DbTransactionC::Current() != nullptr)
    {
        UTL_ASSERT_TEXT("!ODM::DbTransactionC::Current()");
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        // The point is set anew each time: the code page was created for the first point shown,
        // while m_oResultKey may by now belong to a newly stored one.
        m_oCodeControllerConfig.SetPoint(m_oResultKey.GetOwner());
        if (!m_oCodeControllerConfig.StoreCodeData())
        {
            UTL_ASSERT_TEXT("false");
            // Leaves without a commit, so refused code data is not kept.
            return false;
        }
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The code stays typed on its page for another try.
        ABL::ShowErrorReport(oError);
        return false;
    }
}

// In view mode F1 either closes the viewer or stores the changes. In edit mode it stores a new
// point, after the id was found free and a height was changed, and then returns to view mode.
void SaoStakeResultsTabbedControllerC::OnF1Pressed()
{
    SaoModelC* poSaoModel = GetSaoModel();
    if (poSaoModel == nullptr)
    {
        return;
    }
    if (!m_bEditMode)
    {
        GUI::FKeyDef oF1;
        const bool bContinue = GetFunctionKey(GUI::FKEY_F1, oF1) && oF1.strLable == StringC(0, K_CONT_TOK);
        // The label alone is not enough: code typed on the code page can be changed before F1 has
        // been turned to STORE, so the code data is asked as well.
        if (bContinue && !m_oCodeControllerConfig.IsCodeDataChanged())
        {
            Close(GUI::EC_KEY_CONT);
            return;
        }
        if (!SaveChanges())
        {
            return;
        }
        // Sent once the changes are in the job, so that listeners can read the new state.
        GUI::AppManagerC::Instance().BroadcastPointStored();
        SetViewKeys();
        // With a design height the viewer stays open after STORE, as F3 can be used next. It
        // closes when there is nothing to edit or when the key pressed read CONT.
        if (!poSaoModel->m_bDesignHeightAvailable || bContinue)
        {
            Close(GUI::EC_KEY_CONT);
        }
        return;
    }
    // True here means that the id cannot be used; the message has been shown already.
    if (CheckNewPointId())
    {
        return;
    }
    // A new point makes sense only with another height, so the user is sent back to the correction
    // field.
    if (!poSaoModel->m_bHeightEdited)
    {
        ShowMessage(MSG_KIND_PLAIN, MSG_NO_HEIGHT_CHANGED, TOK_NO_HEIGHT_CHANGED);
        SelectPage(PAGE_GENERAL);
        if (SaoStakedResultsGeneralDialogC* poGeneral = GetGeneralDialog())
        {
            poGeneral->FocusVertOffsetCorrection();
        }
        return;
    }
    // A new point that cannot be stored whole keeps the viewer editing what was typed.
    if (!StoreNewDesignHeight())
    {
        return;
    }
    // By now m_oResultKey names the new point, so SaveChanges below writes the annotations and the
    // code to that point and not to the original. The id was stored with the copy and is the new
    // baseline, so no renaming follows.
    m_bEditMode = false;
    m_bCodeChangedInEdit = false;
    SetViewKeys();
    SetEditMode(false);
    if (!SaveChanges())
    {
        UTL_ASSERT_TEXT("SaveChanges()");
    }
    UpdateTitle(TOK_TITLE_VIEW);
    UpdatePages();
    GUI::AppManagerC::Instance().BroadcastPointStored();
}

// For a record chosen from outside, the annotations shown are the stored ones, unlike after
// StoreNewDesignHeight.
void SaoStakeResultsTabbedControllerC::SetResultKey(const ODM::DbGenericResultC& oResultKey)
{
    if (ShowRecord(oResultKey))
    {
        ShowStoredAnnotations();
    }
}

// Switches the viewer to another record without touching the annotations in the model. False means
// that the pages were not built.
bool SaoStakeResultsTabbedControllerC::ShowRecord(const ODM::DbGenericResultC& oResultKey)
{
    if (m_poGeneralController == nullptr || m_poDetailsController == nullptr)
    {
        return false;
    }
    m_oResultKey = oResultKey;
    // The pages get the key before LoadHeights, which reads the annotations through the general
    // page.
    m_poGeneralController->SetResultKey(oResultKey);
    m_poDetailsController->SetResultKey(oResultKey);
    LoadHeights();
    if (m_poPointIdModel != nullptr)
    {
        m_poPointIdModel->SetPointId(m_strOrigPointId);
    }
    return true;
}

// Answers true when the id must not be used, either because the job holds it or because the job
// could not be asked. Without a page or a record it answers false and leaves the refusal to
// StoreNewDesignHeight.
bool SaoStakeResultsTabbedControllerC::CheckNewPointId()
{
    SaoStakedResultsGeneralDialogC* poGeneral = GetGeneralDialog();
    if (poGeneral == nullptr || m_oResultKey.IsNull())
    {
        return false;
    }
    const StringC strId = poGeneral->GetPointIdText();
    bool bExists = false;
    try
    {
        bExists = !m_oResultKey.GetDatabase()->FindPoint(strId).IsNull();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
        return true;
    }
    if (!bExists)
    {
        return false;
    }
    ShowMessage(MSG_KIND_PLAIN, MSG_ID_EXISTS, TOK_ID_EXISTS, strId);
    FocusPointId();
    return true;
}

bool SaoStakeResultsTabbedControllerC::RenamePoint()
{
    SaoStakedResultsGeneralDialogC* poGeneral = GetGeneralDialog();
    if (poGeneral == nullptr || m_oResultKey.IsNull())
    {
        return false;
    }
    const StringC strId = poGeneral->GetPointIdText();
    try
    {
        ODM::DbDatabaseC* poJob = m_oResultKey.GetDatabase();
        // The id is looked up before the transaction begins, so a taken id ends in a message with
        // nothing to undo.
        if (!poJob->FindPoint(strId).IsNull())
        {
            ShowMessage(MSG_KIND_PLAIN, MSG_ID_EXISTS, TOK_ID_EXISTS, strId);
            return false;
        }
        const ODM::DbObjectC oPoint = m_oResultKey.GetOwner();
        // The owner of the result must be a job point, as only that can be renamed.
        if (oPoint.IsNull() || oPoint.GetKind() != ODM::OK_Point)
        {
            return false;
        }
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        poJob->RenamePoint(oPoint, strId);
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
        return false;
    }
}

// Writes the text of the general page over the stored one, unlike the model's StoreAnnotation,
// which keeps an annotation already there.
void SaoStakeResultsTabbedControllerC::StoreAnnotation(short nIndex)
{
    SaoStakedResultsGeneralDialogC* poGeneral = GetGeneralDialog();
    if (poGeneral == nullptr || m_oResultKey.IsNull())
    {
        return;
    }
    if (nIndex != 0 && nIndex != 1)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const StringC strAnnotation = poGeneral->GetAnnotationText(nIndex);
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        ODM::DbTechnicalPointGenResultAccessorC oAnnotAccessor(m_oResultKey.GetDatabase());
        oAnnotAccessor.AttachPoint(m_oResultKey.GetOwner());
        if (ODM::DbTechnicalPointGenResultAccessorC::RARC_OK !=
            oAnnotAccessor.SetPointAnnotation(nIndex, static_cast<const wchar_t*>(strAnnotation)))
        {
            UTL_ASSERT_TEXT("ODM::DbTechnicalPointGenResultAccessorC::RARC_OK == oAnnotAccessor.SetPointAnnotation("
                            "eAnnotation, (const wchar_t*)strAnnotation)");
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
    }
}

// Leaves the original point and its result unchanged: both are copied under the new id, and the
// edited heights go into the copy. On success the viewer shows the new record.
bool SaoStakeResultsTabbedControllerC::StoreNewDesignHeight()
{
    SaoStakedResultsGeneralDialogC* poGeneral = GetGeneralDialog();
    REF::RefLineModelC* poModel = GetRefLineModel();
    SaoModelC* poSaoModel = GetSaoModel();
    if (poGeneral == nullptr || poModel == nullptr || poSaoModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (m_oResultKey.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const StringC strId = poGeneral->GetPointIdText();
    ODM::DbDatabaseC* poJob = m_oResultKey.GetDatabase();
    ODM::DbGenericResultC oNewRecord;
    try
    {
        // CheckNewPointId has already turned away a taken id with a message, so finding one here
        // is asserted.
        if (!poJob->FindPoint(strId).IsNull())
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        // The point, its result and the stake-out's point result are kept together or not
        // at all.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        const ODM::DbObjectC oOriginal = m_oResultKey.GetOwner();
        const ODM::DbObjectC oNewPoint = poJob->CopyPoint(oOriginal, strId);
        // The new point belongs to the measurements of the line as the original does, so
        // that the cut sheet lists it.
        for (const ODM::DbGenericResultC& oLink : poJob->FindLinksTo(oOriginal, ABL::PointStoreC::JOB_POINT_TABLE))
        {
            // Every owner that refers to the original gets a further record referring to the new
            // point. Two such links make two new records.
            poJob->CreateRecord(oLink.GetOwner(), ABL::PointStoreC::JOB_POINT_TABLE).SetPointRef(oNewPoint);
        }
        // The copy brings along chainage, offset and the other stored values; the heights in it
        // are still the old ones until the next call replaces them.
        oNewRecord = poJob->CopyRecord(m_oResultKey, oNewPoint);
        WriteNewDesignHeight(oNewRecord, oNewPoint);
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
        return false;
    }
    // The annotation composed for the new height stays shown, for SaveChanges to give it to
    // the new point.
    ShowRecord(oNewRecord);
    return true;
}

// The heights of the new result as the stores of its application write them: the
// difference is design minus measured in a stake-out result and measured minus design in a
// survey result; the staked height offset is measured minus design in both.
void SaoStakeResultsTabbedControllerC::WriteNewDesignHeight(const ODM::DbGenericResultC& oRecord,
                                                            const ODM::DbObjectC& oPoint)
{
    // Worked through for a result without its own design height: design 100.10 with an earlier
    // correction of 0.10 gives the reference 100.00. A typed correction of 0.15 is added to make
    // 0.25, which on that reference is the new height 100.25. Measured 100.40 makes dDelta -0.15.
    REF::RefLineModelC* poModel = GetRefLineModel();
    SaoModelC* poSaoModel = GetSaoModel();
    std::unique_ptr<REF::ACS::DbSurveyResultAccessorC> poResult = CreateResultAccessor(GetApplicationOfMode(poModel->GetApplMode()));
    double dDelta = 0.0;
    if (poResult != nullptr && poSaoModel->m_bDesignHeightAvailable)
    {
        poResult->Attach(oRecord);
        double dCorrection = 0.0;
        poResult->GetVertOffCor(dCorrection);
        double dReference = 0.0;
        if (!poResult->GetDesignOrthoHeight(dReference))
        {
            // A result without a design height of its own gets the line's height as its
            // reference, so that the corrections add up on it.
            poResult->SetRefOrthoHeight(poSaoModel->m_dDesignHeight - dCorrection);
        }
        // Corrections add up: the typed one is relative to the design height shown, which already
        // contains the earlier one.
        poResult->SetVertOffCor(dCorrection + poSaoModel->m_dVertOffsetCorrection);
        double dMeasured = 0.0;
        poResult->GetOrthoHeight(dMeasured);
        dDelta = poSaoModel->m_dNewDesignHeight - dMeasured;
        const bool bStakeout = poModel->GetApplMode() == MODE_STAKEOUT;
        // For the -0.15 above a stake-out stores -0.15 and a survey 0.15. LoadHeights relies on
        // this sign when it reads the record back.
        poResult->SetDeltaHt(bStakeout ? dDelta : -dDelta);
        poResult->SetStakedHtOffset(-dDelta);
        // The new height becomes the base from which the next correction in the model counts.
        poSaoModel->m_dDesignHeight = poSaoModel->m_dNewDesignHeight;
        poSaoModel->m_dDeltaHeight = dDelta;
    }
    // The stake-out's point result is written for a survey point as well, with design minus
    // measured in both modes. A difference of 0 counts as fill.
    STO::ACS::DbStakeOutPointResultAccessorC oPointResult(oPoint.GetDatabase());
    oPointResult.Attach(oPoint);
    oPointResult.SetDesignPtOrthoHt(poSaoModel->m_dNewDesignHeight);
    oPointResult.Set1dCoordDiff(dDelta);
    oPointResult.SetStakeDiffHeight(dDelta);
    oPointResult.SetCutFill(dDelta < 0.0 ? "Cut" : "Fill");
}

bool SaoStakeResultsTabbedControllerC::AskDropChanges() const
{
    ABL::MessageBoxC oBox(MSG_KIND_QUESTION, MSG_DROP_CHANGES, REFLINE_TEXTS, TOK_DROP_CHANGES, BUTTONS_YES_NO);
    // Only YES drops what was typed; NO or ESC keep it.
    return oBox.Run() == ANSWER_YES;
}

// Answers whether a close request may go on. In edit mode it does not close the viewer but ends
// the edit, so a second request is needed to leave.
bool SaoStakeResultsTabbedControllerC::OnControllerEvent(bool bCloseRequest)
{
    if (!bCloseRequest)
    {
        return true;
    }
    const SaoModelC* poSaoModel = GetSaoModel();
    if (m_bEditMode)
    {
        // The question is asked only when something was changed; an untouched edit ends without
        // it.
        if ((m_bCodeChangedInEdit || (poSaoModel != nullptr && poSaoModel->m_bHeightEdited)) && !AskDropChanges())
        {
            return false;
        }
        LeaveEditMode();
        return false;
    }
    GUI::FKeyDef oF1;
    // In view mode the STORE label is the sign of unsaved changes.
    if (GetFunctionKey(GUI::FKEY_F1, oF1) && oF1.strLable == StringC(0, K_STORE_TOK))
    {
        if (!AskDropChanges())
        {
            return false;
        }
        DropProposedId();
    }
    return true;
}

// Undoes an edit by reading the record again, since OnHeightEdited has overwritten the difference
// and the annotation in the model. The pages are updated last, when heights, annotations and id
// are all back to the stored ones.
void SaoStakeResultsTabbedControllerC::LeaveEditMode()
{
    m_bEditMode = false;
    m_bCodeChangedInEdit = false;
    SetViewKeys();
    SetEditMode(false);
    DropProposedId();
    LoadHeights();
    ShowStoredAnnotations();
    if (SaoModelC* poSaoModel = GetSaoModel())
    {
        poSaoModel->m_bHeightEdited = false;
    }
    UpdatePages();
    UpdateTitle(TOK_TITLE_VIEW);
}

// m_strOrigPointId still names the stored point during an edit, so it is what the id field returns
// to.
void SaoStakeResultsTabbedControllerC::DropProposedId()
{
    if (m_poPointIdModel != nullptr)
    {
        m_poPointIdModel->SetPointId(m_strOrigPointId);
    }
}

// Shows or hides the edit lines on both pages together, so that they agree whichever is in front.
// Turning them on puts the focus on the correction field.
void SaoStakeResultsTabbedControllerC::SetEditMode(bool bOn)
{
    SaoStakedResultsGeneralDialogC* poGeneral = GetGeneralDialog();
    SaoStakedResultsDetailsDialogC* poDetails = GetDetailsDialog();
    if (poGeneral == nullptr || poDetails == nullptr)
    {
        return;
    }
    poGeneral->ShowEditLines(bOn);
    poDetails->ShowEditLines(bOn);
    if (bOn)
    {
        poGeneral->FocusVertOffsetCorrection();
    }
}

void SaoStakeResultsTabbedControllerC::UpdatePages()
{
    SaoStakedResultsGeneralDialogC* poGeneral = GetGeneralDialog();
    SaoStakedResultsDetailsDialogC* poDetails = GetDetailsDialog();
    if (poGeneral != nullptr && poDetails != nullptr)
    {
        poGeneral->UpdateCtrls();
        poDetails->UpdateCtrls();
    }
}

// The focus is set on both pages, so the id field is ready on whichever of them is shown.
void SaoStakeResultsTabbedControllerC::FocusPointId()
{
    SaoStakedResultsGeneralDialogC* poGeneral = GetGeneralDialog();
    SaoStakedResultsDetailsDialogC* poDetails = GetDetailsDialog();
    if (poGeneral != nullptr && poDetails != nullptr)
    {
        poGeneral->FocusPointId();
        poDetails->FocusPointId();
    }
}

// A page that closes takes the whole viewer with it and passes on its exit code.
void SaoStakeResultsTabbedControllerC::OnActiveControllerClosed(long, long lExitCode)
{
    Close(lExitCode);
}
} // namespace SAO
