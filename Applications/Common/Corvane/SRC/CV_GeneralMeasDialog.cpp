/*
 * Runs the measuring page for point id, height, defined chainage, increment and manual design
 * height. CreateCtrl makes the lines, and OnDialogCreated then links two of them to the page's
 * observer, which leads their events to OnCommand. UpdateCtrls fills the lines from the active
 * set-out model, taking the scale out of distances and chainages for display. An entered chainage
 * goes out through the page's own subject, which exists only after GetSubject has been called. The
 * block also remembers the focused line between OnLoseFocus and OnGetFocus.
 */
#include "CV_GeneralMeasDialog.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_DefManualHeightInOutComboline.h"
#include "CV_DefStaComboLine.h"
#include "CV_DefStaIncComboLine.h"
#include "CV_DefUseManualHeightInOutCheckBox.h"
#include "CV_MeasPageRoutines.h"
#include "CV_RoadModel.h"
#include "CV_RoadCheckBox.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "ABL/SystemStateC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/TextCtrlC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
// The framework's lines of the point id and of the target height: the antenna's while a
// satellite sensor measures, else the reflector's.
constexpr unsigned short FRAMEWORK_LINE_POINT_ID = 150;
constexpr unsigned short FRAMEWORK_LINE_ANTENNA_HEIGHT = 240;
constexpr unsigned short FRAMEWORK_LINE_REFLECTOR_HEIGHT = 321;

unsigned short HeightLineId()
{
    const ABL::SystemStateC* poSystemState = ABL::SystemStateC::Instance();
    // Without a system state the sensor is unknown; this is reported and the reflector's line is
    // used, so the page still gets a height line.
    if (poSystemState == nullptr)
    {
        UTL_ASSERT_TEXT("systemState!=NULL");
        return FRAMEWORK_LINE_REFLECTOR_HEIGHT;
    }
    return poSystemState->GetMeasSensor() == ABL::SystemStateC::SENSOR_GNSS ? FRAMEWORK_LINE_ANTENNA_HEIGHT
                                                                             : FRAMEWORK_LINE_REFLECTOR_HEIGHT;
}
} // namespace

// OnCommand is virtual, so a call through this member pointer reaches the override of a derived
// page.
GeneralPageBlockC::GeneralPageBlockC(GeneralMeasDialogC* poPage) : oPageObserver(poPage, &GeneralMeasDialogC::OnCommand)
{
}

GeneralMeasDialogC::GeneralMeasDialogC() : m_poBlock(std::make_unique<GeneralPageBlockC>(this))
{
    SetDialogNumber(PAGE_ID);
}

// The block goes first, its link leaving every subject, before the lines go with the
// dialog base.
GeneralMeasDialogC::~GeneralMeasDialogC() = default;

GUI::BaseCtrlC* GeneralMeasDialogC::CreateCtrl(long lLineId, unsigned short& unIndentation)
{
    switch (lLineId)
    {
    case LINE_PointId: return CreateSurveyLine(FRAMEWORK_LINE_POINT_ID);
    // The sensor is asked when the line is created; a later change of sensor does not exchange a
    // line that already exists.
    case LINE_Height: return CreateSurveyLine(HeightLineId());
    case LINE_DefinedChainage: return new DefStaComboLineC();
    case LINE_Increment: return new DefStaIncComboLineC();
    case LINE_UseManualHeight: return new DefUseManualHeightInOutCheckBoxC();
    // The indentation is an output for the caller and is set for this line alone, which places it
    // under the switch it depends on.
    case LINE_ManualHeight: unIndentation = CTRL_LINE_HEIGHT; return new DefManualHeightInOutCombolineC();
    default: return nullptr;
    }
}

GUI::BaseCtrlC* GeneralMeasDialogC::CreateSurveyLine(unsigned short unFrameworkLineId)
{
    // The cast only checks the kind of model; the line itself is created with the page's model as
    // it stands.
    if (dynamic_cast<RoadModelC*>(GetModel()) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return CreateFrameworkLine(unFrameworkLineId, GetModel());
}

void GeneralMeasDialogC::OnModelItemChanged(long lItemId, long)
{
    // Other items change no line's state, so they are ignored here.
    if (lItemId == MVI_ApplyDefHgt)
    {
        UpdateCtrlStates();
    }
}

void GeneralMeasDialogC::UpdateCtrlStates()
{
    const SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (GUI::BaseCtrlC* poLine = GetCtrl(LINE_ManualHeight))
    {
        // The sense is reversed: the line is grey while the switch is off and usable while it is
        // on.
        poLine->GreyOut(!poSetoutModel->GetBool(MVI_ApplyDefHgt));
    }
}

void GeneralMeasDialogC::OnCommand(long lEventId, long lArgument)
{
    // Events of the height line arrive here too and are dropped by the first two tests. A null
    // subject means that GetSubject was never called, so nobody can be listening. The line id in
    // the argument is replaced by the model item MVI_DefSta, since listeners go by the item.
    if (lEventId == EVT_CHAINAGE_ENTERED && lArgument == LINE_DefinedChainage && m_poBlock->poSubject != nullptr)
    {
        m_poBlock->poSubject->Notify(EVT_CHAINAGE_ENTERED, MVI_DefSta);
    }
}

void GeneralMeasDialogC::OnDialogCreated()
{
    // The base class goes first, because the lines are looked up directly afterwards. A line that
    // this page lacks is skipped.
    BaseMeasDialogC::OnDialogCreated();
    for (const long lId : {LINE_DefinedChainage, LINE_Height})
    {
        if (GUI::BaseCtrlC* poLine = GetCtrl(lId))
        {
            poLine->GetSubject().Attach(&m_poBlock->oPageObserver);
        }
    }
}

void GeneralMeasDialogC::UpdateCtrls()
{
    SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The model is handed over for writing here, as an increment not yet set is filled in on the
    // way; the chainage update only reads it.
    UpdateIncrement(*poSetoutModel);
    UpdateDefinedChainage(*poSetoutModel);
    if (auto* poBox = dynamic_cast<RoadCheckBoxC*>(GetCtrl(LINE_UseManualHeight)))
    {
        poBox->UpdateFromModel();
    }
    if (auto* poLine = dynamic_cast<RoadComboLineC*>(GetCtrl(LINE_ManualHeight)))
    {
        poLine->UpdateFromModel();
    }
    BaseMeasDialogC::UpdateCtrls();
}

void GeneralMeasDialogC::UpdateIncrement(SetoutModelC& oSetoutModel)
{
    // A check task has no increment to show, and the DTM check's model holds none.
    auto* poLine = dynamic_cast<RoadComboLineC*>(GetCtrl(LINE_Increment));
    if (poLine == nullptr)
    {
        return;
    }
    KRT::ValueC oIncrement = UnscaleDistance(oSetoutModel.GetDouble(MVI_DefStaInc));
    if (!oIncrement.IsValid())
    {
        // An increment never set steps by nothing rather than showing an empty line.
        oIncrement = 0.0;
        // The zero is written to the model as well, so the model holds the same increment as the
        // line shows.
        oSetoutModel.SetDouble(MVI_DefStaInc, oIncrement);
    }
    poLine->ShowDistance(oIncrement);
}

void GeneralMeasDialogC::UpdateDefinedChainage(const SetoutModelC& oSetoutModel)
{
    auto* poLine = dynamic_cast<RoadComboLineC*>(GetCtrl(LINE_DefinedChainage));
    if (poLine == nullptr)
    {
        return;
    }
    const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = GetSelectedCentreline();
    KRT::ChainageInfoC oInfo;
    // Without a centreline the query is skipped and oInfo stays as constructed; the limits are
    // tested for validity before use in either case.
    if (spCentreline && !spCentreline->GetChainageInfo(oInfo))
    {
        UTL_ASSERT_TEXT("spStringline->GetChainageInfo(oChainageInfo)");
    }
    const KRT::ValueC oStart = oInfo.GetStartChainage();
    // A range needs both limits. If one is invalid, the input keeps the range it had and only the
    // value is updated.
    if (oInfo.GetMinChainage().IsValid() && oInfo.GetMaxChainage().IsValid())
    {
        // The limits and the value shown further down are unscaled from the same start chainage,
        // so that the typed number and its permitted range match.
        const KRT::ValueC oMin = UnscaleChainage(oInfo.GetMinChainage(), oStart);
        const KRT::ValueC oMax = UnscaleChainage(oInfo.GetMaxChainage(), oStart);
        // The chainage is typed into the line's chainage part.
        GUI::ComboLineNumberInputC* poInput = poLine->GetChainageInputCtrl();
        if (poInput == nullptr || !poInput->SetRangeStd(oMin.GetDbl(), oMax.GetDbl()))
        {
            UTL_ASSERT_TEXT("poCtrl->GetDistanceInputCtrl()->SetRangeStd(oChainageMin.GetDbl(), oChainageMax.GetDbl())");
        }
    }
    const KRT::ChainageC oDefined = oSetoutModel.GetChainage(MVI_DefSta);
    if (oDefined.IsChainageValid())
    {
        // Only the number is converted; the scope id is carried over, so the chainage shown still
        // belongs to the same scope.
        poLine->ShowChainage(KRT::ChainageC(UnscaleChainage(oDefined.GetValue(), oStart), oDefined.GetScopeId()));
    }
    else
    {
        // Clearing the line keeps a chainage shown earlier from standing there as if it were still
        // defined.
        poLine->SetEmpty();
    }
}

void GeneralMeasDialogC::OnGetFocus()
{
    // An id of 0 means that no line has been remembered yet. The id is kept after use, and a line
    // that can no longer be found leaves the focus to the base class.
    if (m_poBlock->lFocusId != 0)
    {
        if (GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(m_poBlock->lFocusId))
        {
            poLine->SetFocus();
        }
    }
    BaseMeasDialogC::OnGetFocus();
}

void GeneralMeasDialogC::OnLoseFocus()
{
    const GUI::BaseCtrlC* poFocus = GetFocusCtrl();
    // Positions count from 1 and a line id of 0 marks the end. If the defined chainage stands
    // third and has the focus, positions 1 and 2 are passed and id 5 is stored at position 3. With
    // no focused control, the loop does not run and the earlier id remains.
    for (long lPosition = 1; poFocus != nullptr; ++lPosition)
    {
        const long lLineId = GetCtrlLineId(lPosition);
        if (lLineId == 0)
        {
            break;
        }
        const GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(lLineId);
        // The null test matters because a line of another kind gives no combo line; such a line is
        // passed over and never remembered.
        if (poLine != nullptr && poLine == poFocus)
        {
            m_poBlock->lFocusId = lLineId;
            break;
        }
    }
    BaseMeasDialogC::OnLoseFocus();
}

bool GeneralMeasDialogC::GreyOutDefinedChainage(bool bGreyOut)
{
    GUI::BaseCtrlC* poLine = GetCtrl(LINE_DefinedChainage);
    if (poLine == nullptr)
    {
        return false;
    }
    // The result is that of the state change itself, so false can also mean that the line exists
    // but did not take the state.
    return poLine->SetCtrlState(bGreyOut ? GUI::BaseCtrlC::CS_Disabled : GUI::BaseCtrlC::CS_ReadWrite);
}

OBS::SubjectC* GeneralMeasDialogC::GetSubject()
{
    if (m_poBlock->poSubject == nullptr)
    {
        m_poBlock->poSubject = std::make_unique<OBS::SubjectC>();
    }
    return m_poBlock->poSubject.get();
}

void GeneralMeasDialogC::AttachSubject(OBS::SubjectC* poSubject)
{
    if (poSubject == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Outside subjects share the observer of the page's own lines, so their events pass through
    // the same OnCommand and its tests.
    poSubject->Attach(&m_poBlock->oPageObserver);
}

void GeneralMeasDialogC::DetachSubject(OBS::SubjectC* poSubject)
{
    if (poSubject == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Only the link to this subject is taken away; the page's lines and other attached subjects go
    // on reporting.
    poSubject->Detach(&m_poBlock->oPageObserver);
}
GUI::TextCtrlC* GeneralMeasDialogC::GetTextCtrl(long lId) const
{
    return dynamic_cast<GUI::TextCtrlC*>(GetCtrl(lId));
}
} // namespace CV
