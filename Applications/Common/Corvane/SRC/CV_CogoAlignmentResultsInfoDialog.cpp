/*
 * Shows the values of one computed point at a time, in the lines that the active information page
 * configuration lists. Activation rebuilds the chooser and the lines; UpdateCtrls refills the
 * chooser from the model and then runs OnCtrlChanged itself, which writes the values. A line
 * carries its item's id as control id, so BuildInfoLines and OnCtrlChanged must walk the same
 * configuration for a line to be found again. The model keeps the current point as an index from
 * 0, while the chooser's ids start at 1.
 */
#include "CV_CogoAlignmentResultsInfoDialog.h"

#include "ABL/LineSpace.h"
#include "CV_AlignmentInfoModel.h"
#include "CV_CogoUtils.h"
#include "CV_ConfigContainer.h"
#include "CV_GeneralRoutines.h"
#include "CV_InfoPageConfig.h"
#include "CV_ObjectWizardModel.h"
#include "CV_PointInfo.h"
#include "CV_RoadComboLine.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "UTL/Report.h"

#include <memory>

namespace CV
{
namespace
{
constexpr long CONTEXT_RESULTS = 643;
constexpr unsigned long P_POINT_ID_TOK = 6026;
constexpr unsigned short CHOOSER_WIDTH = 24;

// A missing input is ignored, so callers can pass the result of a getter unchecked. An invalid
// value empties the input; otherwise the number of the point shown before would stay in the line.
void SetNumber(GUI::ComboLineNumberInputC* poInput, const KRT::ValueC& oValue)
{
    if (poInput == nullptr)
    {
        return;
    }
    if (oValue.IsValid())
    {
        poInput->SetValue(oValue.GetDbl());
    }
    else
    {
        poInput->SetEmpty();
    }
}

void SetText(GUI::ComboLineCtrlC& oLine, const StringC& strText)
{
    if (GUI::ComboLineStringInputC* poInput = oLine.GetStringInputCtrl())
    {
        poInput->SetString(strText);
    }
}

// A direction of the point (the tangent, a flow direction) reads as the measuring page
// shows it: as a bearing.
KRT::ValueC ShownAngleHz(long lItemId, const PointInfoC& oInfo)
{
    const KRT::ValueC oAngle = oInfo.GetDouble(static_cast<int>(lItemId));
    return RoadComboLineC::IsDirectionItem(lItemId) ? SetoutModelC::ToBearing(oAngle) : oAngle;
}

// One line of the information page with the value of the point.
void ShowItem(GUI::ComboLineCtrlC& oLine, long lItemId, const PointInfoC& oInfo)
{
    const short nKind = oLine.GetInputType();
    // Tested before the kind of the line, because the chainage is read with GetChainage; a
    // chainage item in a distance line would otherwise take the GetDouble branch below.
    if (lItemId == MVI_ActSta)
    {
        // The chainage's line is a chainage line: the chainage goes there, as it would into
        // a distance line.
        const KRT::ChainageC oChainage = oInfo.GetChainage(MVI_ActSta);
        SetNumber(oLine.GetDistanceInputCtrl() != nullptr ? oLine.GetDistanceInputCtrl() : oLine.GetChainageInputCtrl(),
                  oChainage.IsValid() ? KRT::ValueC(oChainage.GetDbl()) : KRT::ValueC());
        return;
    }
    // Handles distance lines whatever their item is, so the item cases below are reached only by
    // lines of another kind.
    if (nKind == GUI::ComboLineCtrlC::IC_Distance)
    {
        SetNumber(oLine.GetDistanceInputCtrl(), oInfo.GetDouble(static_cast<int>(lItemId)));
        return;
    }
    // These items need a certain input or a source other than the plain value. Each case returns,
    // so only the remaining items go on to the choice by kind.
    switch (lItemId)
    {
    case MVI_ActTngCtl: SetNumber(oLine.GetAngleHzInputCtrl(), ShownAngleHz(lItemId, oInfo)); return;
    case MVI_ActRatXslCtl: SetNumber(oLine.GetGradeAInputCtrl(), oInfo.GetDouble(MVI_ActRatXslCtl)); return;
    case MVI_ActTypCtl:
    {
        // The point holds the segment type as a number; the line shows the text for it.
        StringC strType;
        GetSegmentTypeText(static_cast<int>(oInfo.GetLong(MVI_ActTypCtl)), strType);
        SetText(oLine, strType);
        return;
    }
    case MVI_ActDirPntDefPnt:
    case MVI_ActOffAngToCtl:
        // No defined point or direction belongs to a COGO point.
        SetNumber(oLine.GetAngleHzInputCtrl() != nullptr ? oLine.GetAngleHzInputCtrl() : oLine.GetAngleInputCtrl(),
                  KRT::ValueC());
        return;
    case MVI_NamTskStl:
    {
        // The task name comes from the active object wizard model and not from the point, so
        // choosing another point does not change it.
        const ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
        SetText(oLine, poObjWizModel != nullptr ? poObjWizModel->GetTaskName() : StringC());
        return;
    }
    case MVI_3DCoordQuality: SetText(oLine, StringC()); return;
    default: break;
    }
    // Items without a case of their own are shown by the kind of their line. A kind not listed
    // here leaves the line as it is.
    switch (nKind)
    {
    case GUI::ComboLineCtrlC::IC_String: SetText(oLine, oInfo.GetStr(static_cast<int>(lItemId))); break;
    case GUI::ComboLineCtrlC::IC_Angle:
        SetNumber(oLine.GetAngleInputCtrl(), oInfo.GetDouble(static_cast<int>(lItemId)));
        break;
    case GUI::ComboLineCtrlC::IC_AngleHz: SetNumber(oLine.GetAngleHzInputCtrl(), ShownAngleHz(lItemId, oInfo)); break;
    default: break;
    }
}
} // namespace

CogoAlignmentResultsInfoDialogC::CogoAlignmentResultsInfoDialogC()
    : m_oObserver(this, &CogoAlignmentResultsInfoDialogC::OnCtrlChanged)
{
    SetHelpId(CONTEXT_RESULTS, 0);
}

CogoAlignmentResultsInfoDialogC::~CogoAlignmentResultsInfoDialogC()
{
    // The observer is a member and is destroyed before the base class part of the dialog, so the
    // chooser must let go of it here.
    if (auto* poChooser = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_PointChooser)))
    {
        poChooser->GetSubject().Detach(&m_oObserver);
    }
}

// Rebuilding at each activation picks up a method or page configuration that has changed since the
// last one.
void CogoAlignmentResultsInfoDialogC::OnDialogActivated()
{
    BuildInfoLines();
    GUI::StandardDialogC::OnDialogActivated();
}

void CogoAlignmentResultsInfoDialogC::UpdateCtrls()
{
    FillPointChooser();
    GUI::StandardDialogC::UpdateCtrls();
}

void CogoAlignmentResultsInfoDialogC::BuildInfoLines()
{
    // Detached before RemoveAllCtrls, since the old chooser can no longer be found by its id
    // afterwards.
    if (auto* poOld = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_PointChooser)))
    {
        poOld->GetSubject().Detach(&m_oObserver);
    }
    RemoveAllCtrls();
    auto* poChooser = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, LINE_PointChooser);
    poChooser->SetWidth(CHOOSER_WIDTH);
    poChooser->SetLabel(0, P_POINT_ID_TOK);
    AddCtrl(poChooser);
    poChooser->GetSubject().Attach(&m_oObserver);

    const ConfigContainerC* poContainer = ConfigContainerC::Instance();
    const InfoPageConfigC* poInfoPageConfig = poContainer->GetActiveInfoPageConfig();
    SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    // The chooser has been added by now, so without a configuration or a method the dialog still
    // offers the points, just without value lines.
    if (poInfoPageConfig == nullptr || poMethod == nullptr)
    {
        return;
    }
    // The created helper is owned here and released when the lines are built. If the method
    // returns none, the value lines are left out but the empty lines are still inserted.
    const std::unique_ptr<CogoUtilsC> upUtils(poMethod->CreateCogoUtils());
    const unsigned short unLast = poInfoPageConfig->GetLastUsedLineIndex();
    for (unsigned short unIndex = 0; unIndex <= unLast; ++unIndex)
    {
        long lComboLineId = 0;
        unsigned long ulApplId = 0;
        if (!poInfoPageConfig->GetInfoLineId(unIndex, lComboLineId, ulApplId))
        {
            UTL_ASSERT_TEXT("poInfoPageConfig->GetInfoLineId(unIndex, lComboLineId, ulApplId)");
            continue;
        }
        if (lComboLineId == ABL::SMC_TYP_LineSpaceFull || lComboLineId == ABL::SMC_TYP_LineSpaceHalf)
        {
            const unsigned short unSpace =
                lComboLineId == ABL::SMC_TYP_LineSpaceFull ? ABL::LINE_SPACE_FULL : ABL::LINE_SPACE_HALF;
            if (InsertEmptyLine(unSpace) == nullptr)
            {
                UTL_ASSERT_TEXT("0 != InsertEmptyLine(ABL::LINE_SPACE_FULL)");
            }
            continue;
        }
        if (GUI::ComboLineCtrlC* poLine = upUtils ? upUtils->CreateCtrl(lComboLineId) : nullptr)
        {
            // The id is set before the line is added, because OnCtrlChanged looks the line up with
            // GetCtrl under the item id.
            poLine->SetId(lComboLineId);
            // An accepted line belongs to the dialog; a refused one is still owned here and must
            // be deleted.
            if (!AddCtrl(poLine))
            {
                delete poLine;
            }
        }
    }
}

// Refills the entries from the model's results and selects its current point. Without a chooser or
// a model nothing is changed.
void CogoAlignmentResultsInfoDialogC::FillPointChooser()
{
    auto* poChooser = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_PointChooser));
    GUI::ComboBoxDynCtrlC* poEntries = poChooser == nullptr ? nullptr : poChooser->GetComboBoxInputCtrl();
    if (poEntries == nullptr || m_poModel == nullptr)
    {
        return;
    }
    poEntries->RemoveAll();
    for (size_t n = 0; n < m_poModel->GetPointInfoCount(); ++n)
    {
        // The id is the index plus one, so the result at index 2 gets id 3. Id 0 is given to no
        // entry, and OnCtrlChanged treats it as no choice.
        poEntries->AddItem(m_poModel->GetPointInfo(n)->GetPointId(), static_cast<short>(n + 1));
    }
    poEntries->SetSelectedId(static_cast<short>(m_poModel->GetCurrentPoint() + 1));
    // Called directly, so that the lines are filled whether or not setting the selection notifies
    // the observer.
    OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, LINE_PointChooser);
}

void CogoAlignmentResultsInfoDialogC::OnCtrlChanged(long lEventId, long lLineId)
{
    auto* poChooser = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lLineId));
    if (lEventId != GUI::BaseCtrlC::EVT_ChoiceChanged || lLineId != LINE_PointChooser || poChooser == nullptr ||
        m_poModel == nullptr || poChooser->GetComboBoxInputCtrl() == nullptr)
    {
        return;
    }
    // Back from id to index: id 3 gives index 2, id 0 gives -1. With no result for the index, the
    // lines and the model's current point stay as they are.
    const long lIndex = poChooser->GetComboBoxInputCtrl()->GetSelectedId() - 1;
    const PointInfoC* poInfo = lIndex < 0 ? nullptr : m_poModel->GetPointInfo(static_cast<size_t>(lIndex));
    if (poInfo == nullptr)
    {
        return;
    }
    if (const InfoPageConfigC* poInfoPageConfig = ConfigContainerC::Instance()->GetActiveInfoPageConfig())
    {
        const unsigned short unLast = poInfoPageConfig->GetLastUsedLineIndex();
        for (unsigned short unIndex = 0; unIndex <= unLast; ++unIndex)
        {
            long lItemId = 0;
            unsigned long ulApplId = 0;
            // Ids up to SMC_TYP_LineSpaceHalf get no value, and an index whose id cannot be read
            // is passed over without ending the walk.
            if (!poInfoPageConfig->GetInfoLineId(unIndex, lItemId, ulApplId) || lItemId <= ABL::SMC_TYP_LineSpaceHalf)
            {
                continue;
            }
            if (auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lItemId)))
            {
                ShowItem(*poLine, lItemId, *poInfo);
            }
        }
    }
    // Done even when no page configuration is active, so that a dialog using the same model can
    // start from the point chosen here.
    m_poModel->SetCurrentPoint(lIndex);
}
} // namespace CV
