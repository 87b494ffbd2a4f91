/*
 * Shows the data job on a map where one line or area can be picked, and draws the pick with an
 * arrow in the direction of use. Map events come in through Execute and end in
 * OnMapSelectionChanged, which redraws the highlight and the name line. SelectLine and ReverseLine
 * call that same method after changing the selection or the direction, so the display is updated
 * in one place. The direction itself lives in the model, and m_bShownReverse only remembers which
 * one was drawn last. The id and name getters read the pick back from the layers' selections.
 */
#include "REF_DefineLineMapDialog.h"

#include "REF_DefineLineReverseCommand.h"
#include "REF_RefLineModel.h"

#include "ABLMap/CadLayerC.h"
#include "ABLMap/DbAreaLayerC.h"
#include "ABLMap/DbFeatureMapItemC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/DbPointLayerC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABL/JobHelperC.h"
#include "ABL/ReportDbError.h"
#include "GMP/CurveC.h"
#include "GUI/BusyIndicatorC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/MapDrawingInfo.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "UTL/Report.h"

#include <boost/shared_ptr.hpp>

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
// The picked line is named as the point page names it (the common text of the framework's
// own number captions the key-in's input page).
// Common 5181 is a key's word ("INPUT") elsewhere: the name line says what it names.
constexpr unsigned long TOK_NAME = 281;
constexpr unsigned long TOK_REVERSE_KEY = 319;
constexpr unsigned long TOK_REVERSE_MENU = 318;
constexpr long CM_FirstUserID = 100;
// The one event OnMapSelectionChanged acts on. The page also passes it itself when it wants the
// highlight drawn again.
constexpr long SEL_Tap = 0;
constexpr unsigned short CHOSEN_WIDTH = 3;
const wchar_t* const NO_NAME = L"----";

// A layer the map refuses is deleted here, since nothing else holds it, and must not be touched
// afterwards; hence the return before the selection setting.
void AddChecked(ABL::MapDialogC& oMap, GUI::LayerC* poLayer, bool bSelectable, const char* pszCall)
{
    if (!oMap.AddLayer(poLayer))
    {
        UTL_ASSERT_TEXT(pszCall);
        delete poLayer;
        return;
    }
    poLayer->EnableSelection(bSelectable);
}
} // namespace

DefineLineMapDialogC::DefineLineMapDialogC(RefLineModelC* poModel) : ABL::MapDialogC(0L)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
        return;
    }
    ABL::JobHelperC oJob;
    // Without an open data job the page gets no layers of its own, which is why the layer getters
    // below can give null.
    if (!oJob.Open(ABL::JobHelperC::JUT_DataJob) || oJob.GetDatabase() == nullptr)
    {
        return;
    }
    ODM::DbDatabaseC* poJob = oJob.GetDatabase();
    // Clears the layers already present before the page adds its own. Index 0 is removed each
    // time, because the rest move up; a rising index would skip every second layer.
    while (GetLayerCount() > 0)
    {
        RemoveLayer(GetLayerAt(0));
    }
    SetDatabase(poJob);
    // Only the line and area layers can be selected. Points, CAD data and the highlight are there
    // to be seen, so a tap cannot pick them.
    AddChecked(*this, new ABL::DbPointLayerC(LID_DbPoint, poJob), false, "AddLayer(m_poDbPointLayer)");
    AddChecked(*this, new ABL::DbLineLayerC(LID_DbLine, poJob), true, "AddLayer(m_poDbLineLayer)");
    AddChecked(*this, new ABL::DbAreaLayerC(LID_DbArea, poJob), true, "AddLayer(m_poDbAreaLayer)");
    AddChecked(*this, new ABL::CadLayerC(LID_Cad, poJob), false, "AddLayer(m_poCadLayer)");
    AddChecked(*this, new ABL::GraphicsLayerC(LID_Graphics), false, "AddLayer(poGraphicsLayer)");
    if (!AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(new DefineLineReverseCommandC(this)),
                            StringC(REFLINE_TEXTS, TOK_REVERSE_MENU), CM_FirstUserID))
    {
        UTL_ASSERT_TEXT("AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(new DefineLineReverseCommandC(this)), "
                        "StringC(ODM::DbApplicationC::AT_ReferenceLine, CM_REVERSE_TOK), ABL::MapDialogC::CM_FirstUserID)");
    }
}

DefineLineMapDialogC::~DefineLineMapDialogC()
{
    DetachAll();
}

ABL::GraphicsLayerC* DefineLineMapDialogC::GetGraphicsLayer() const
{
    return dynamic_cast<ABL::GraphicsLayerC*>(GetLayer(LID_Graphics));
}

// Null when the id is unknown or belongs to a layer that is not a feature layer, such as the
// graphics layer. Callers test for it.
ABL::DbFeatureLayerC* DefineLineMapDialogC::GetFeatureLayer(long lId) const
{
    return dynamic_cast<ABL::DbFeatureLayerC*>(GetLayer(lId));
}

void DefineLineMapDialogC::OnDialogCreated()
{
    ABL::MapDialogC::OnDialogCreated();
    SetDialogNumber(DIALOG_NUMBER);
    auto* poName = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTL_Name);
    poName->SetLabel(REFLINE_TEXTS, TOK_NAME);
    poName->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(poName);
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(REFLINE_TEXTS, TOK_REVERSE_KEY));
    // The page observes its own subject, so selection events of the map come back to it through
    // Execute; the destructor detaches it again.
    GetSubject().Attach(this);
}

void DefineLineMapDialogC::OnDialogActivated()
{
    ABL::MapDialogC::OnDialogActivated();
    const RefLineModelC* poModel = GetRefLineModel();
    // The model's direction may have been changed while another page was active. Comparing it with
    // the one last drawn avoids a redraw on every activation.
    if (poModel != nullptr && poModel->IsReverseLine() != m_bShownReverse)
    {
        m_bShownReverse = poModel->IsReverseLine();
        OnMapSelectionChanged(SEL_Tap, LID_DbLine);
    }
}

void DefineLineMapDialogC::OnF3Pressed()
{
    ReverseLine();
}

void DefineLineMapDialogC::Execute(long lEventId, long lDetail)
{
    OnMapSelectionChanged(lEventId, lDetail);
}

// Gives false without drawing when the feature cannot be loaded or its shape is not a curve. It
// opens no transaction and catches no database error, both of which are left to the caller.
bool DefineLineMapDialogC::DrawFeature(const ODM::DbObjectC& oFeature, unsigned long ulColour, bool bReverse)
{
    ODM::DbFeatureC oLoaded;
    // A line kept only as its vertices is drawn through them.
    if (!GetDatabase()->LoadFeature(oFeature, oLoaded))
    {
        return false;
    }
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oLoaded.GetShape();
    if (!spShape || dynamic_cast<const GMP::CurveC*>(spShape.Get()) == nullptr)
    {
        return false;
    }
    // The arrow stands at the end the line is used towards.
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spDrawn(spShape->CloneGeometry());
    auto* poDrawn = dynamic_cast<GMP::CurveC*>(spDrawn.Get());
    // The order of the tests matters: the copy is reversed only when asked, a result other than 0
    // counts as failure, and the curve is added only after that, so it is never drawn pointing the
    // wrong way.
    if (poDrawn == nullptr || (bReverse && poDrawn->Reverse() != 0) ||
        !GetGraphicsLayer()->AddCurve(0, GUI::MapDialogC::MC_Fix, poDrawn,
                                      GUI::CurveDrawingInfoC(GUI::CAP_ToPoint, GUI::SOLID_PATTERN, ulColour,
                                                             CHOSEN_WIDTH)))
    {
        UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, poCurve, GUI::CurveDrawingInfoC(eArrowPos, "
                        "ulLinePattern, eColor, 3))");
    }
    return true;
}

// The second argument is the id of the layer whose selection changed. Anything but a tap on the
// line or area layer is ignored and leaves the current highlight alone.
void DefineLineMapDialogC::OnMapSelectionChanged(long lEventId, long lDetail)
{
    if (lEventId != SEL_Tap || (lDetail != LID_DbLine && lDetail != LID_DbArea))
    {
        return;
    }
    const RefLineModelC* poModel = GetRefLineModel();
    auto* poName = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(CTL_Name));
    ABL::DbFeatureLayerC* poLines = GetFeatureLayer(LID_DbLine);
    ABL::DbFeatureLayerC* poAreas = GetFeatureLayer(LID_DbArea);
    ABL::GraphicsLayerC* poGraphics = GetGraphicsLayer();
    if (poModel == nullptr || poName == nullptr || poLines == nullptr || poAreas == nullptr || poGraphics == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The old highlight goes first, so that it also disappears when the new selection is empty.
    poGraphics->RemoveAll();
    ABL::DbFeatureLayerC* poChanged = lDetail == LID_DbLine ? poLines : poAreas;
    ABL::DbFeatureLayerC* poOther = lDetail == LID_DbLine ? poAreas : poLines;
    StringC strName;
    if (poChanged->GetSelection().GetItemCount() > 0)
    {
        const auto* poItem = dynamic_cast<const ABL::DbFeatureMapItemC*>(poChanged->GetSelection().GetItem(0).get());
        try
        {
            const ABL::DbTransactionGuardC oTransaction(1, 0);
            if (poItem != nullptr)
            {
                // The name is taken before drawing, so it still appears if loading the feature for
                // the highlight throws.
                strName = poItem->GetName();
                m_bShownReverse = poModel->IsReverseLine();
                DrawFeature(poItem->GetFeature().GetObject(),
                            lDetail == LID_DbLine ? ABL::DbLineLayerC::LINE_COLOUR : ABL::DbAreaLayerC::AREA_COLOUR,
                            m_bShownReverse);
            }
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ShowDbErrorMessage(oError);
        }
        // At most one line or area is picked.
        poOther->GetSelection().Clear();
    }
    // An empty name, whether from an empty selection or from a feature without one, is shown as
    // dashes.
    poName->GetStringInputCtrl()->SetString(strName.IsEmpty() ? StringC(NO_NAME) : strName);
    RefreshMap();
    Refresh();
}

// Flips the flag in the model and then replays the selection event, so that the arrow moves to the
// other end. Two calls in a row restore the first direction.
void DefineLineMapDialogC::ReverseLine()
{
    RefLineModelC* poModel = GetRefLineModel();
    ABL::DbFeatureLayerC* poLines = GetFeatureLayer(LID_DbLine);
    if (poModel == nullptr || poLines == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GUI::BusyIndicatorC oBusy;
    poModel->SetReverseLine(!poModel->IsReverseLine());
    m_bShownReverse = poModel->IsReverseLine();
    // The event must name the layer that holds the pick, or the highlight would be cleared and not
    // drawn again; the area layer is named when no line is picked.
    OnMapSelectionChanged(SEL_Tap, poLines->GetSelection().GetItemCount() > 0 ? LID_DbLine : LID_DbArea);
}

// A missing layer counts as an empty one.
bool DefineLineMapDialogC::HasSelection() const
{
    const ABL::DbFeatureLayerC* poLines = GetFeatureLayer(LID_DbLine);
    const ABL::DbFeatureLayerC* poAreas = GetFeatureLayer(LID_DbArea);
    return (poLines != nullptr && poLines->GetSelection().GetItemCount() > 0) ||
           (poAreas != nullptr && poAreas->GetSelection().GetItemCount() > 0);
}

// Lines are looked at before areas, and 0 means that nothing is picked. GetSelectedFeatureName
// relies on that value to stop early.
unsigned long DefineLineMapDialogC::GetSelectedFeatureId() const
{
    for (const long lId : {LID_DbLine, LID_DbArea})
    {
        const ABL::DbFeatureLayerC* poLayer = GetFeatureLayer(lId);
        if (poLayer != nullptr && poLayer->GetSelection().GetItemCount() > 0)
        {
            return poLayer->GetSelection().GetItem(0)->GetObjectId();
        }
    }
    return 0;
}

// Loads the name from the data job by id instead of taking it from the map item. The result is
// empty when nothing is picked, the job does not open, the feature cannot be loaded or the
// database reports an error.
StringC DefineLineMapDialogC::GetSelectedFeatureName() const
{
    const unsigned long ulId = GetSelectedFeatureId();
    StringC strName;
    if (ulId == 0)
    {
        return strName;
    }
    try
    {
        ABL::JobHelperC oJob;
        if (oJob.Open(ABL::JobHelperC::JUT_DataJob) && oJob.GetDatabase() != nullptr)
        {
            const ABL::DbTransactionGuardC oTransaction(1, 0);
            ODM::DbFeatureC oFeature;
            if (oJob.GetDatabase()->LoadFeature(ODM::DbObjectC(oJob.GetDatabase(), ODM::OK_Feature, ulId), oFeature))
            {
                strName = oFeature.GetName();
            }
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
    }
    return strName;
}

void DefineLineMapDialogC::SelectLine(unsigned long ulLineId)
{
    ABL::DbFeatureLayerC* poLines = GetFeatureLayer(LID_DbLine);
    if (poLines == nullptr || GetDatabase() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The old pick is removed first because the other methods only look at item 0, which has to be
    // the new line.
    poLines->GetSelection().Clear();
    try
    {
        const ABL::DbTransactionGuardC oTransaction(1, 0);
        const ODM::DbObjectC oFeature(GetDatabase(), ODM::OK_Feature, ulLineId);
        ODM::DbFeatureC oLoaded;
        // The load serves as a check that the id exists in the job; the map item is built from the
        // reference, not from the loaded feature.
        if (GetDatabase()->LoadFeature(oFeature, oLoaded))
        {
            poLines->GetSelection().AddItem(
                boost::shared_ptr<ABL::DbFeatureMapItemC>(new ABL::DbFeatureMapItemC(ODM::DbFeatureRefC(oFeature))));
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
    }
    // Called after the selection is filled, and also when the line was not found; in that case the
    // highlight is cleared and the name line shows dashes.
    OnMapSelectionChanged(SEL_Tap, LID_DbLine);
}
} // namespace REF
