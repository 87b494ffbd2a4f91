/*
 * Lays out and fills the coordinates page: design, measured and difference values as north and
 * east pairs, with a height line closing each group. The constructor places the height lines
 * first, because InsertPair uses them as anchors. A change of the coordinate-order setting arrives
 * through m_oRefreshBinding and makes ArrangeCoordinateLines take the pairs out and insert them
 * again, while UpdateCtrls reads the record and fills the lines whatever their order.
 */
#include "SAO_StakedResultsDetailsDialog.h"

#include "REF_DbSurveyResultAccessor.h"
#include "REF_RefLineModel.h"
#include "SAO_DeltaHeight.h"
#include "SAO_ResultRecord.h"
#include "SAO_SaoModel.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ConfigC.h"
#include "UTL/Report.h"

#include <optional>

namespace SAO
{
namespace
{
constexpr unsigned long TOK_DESIGN_NORTH = 233;
constexpr unsigned long TOK_DESIGN_EAST = 234;
constexpr unsigned long TOK_MEAS_NORTH = 238;
constexpr unsigned long TOK_MEAS_EAST = 239;
constexpr unsigned long TOK_DELTA_NORTH = 232;
constexpr unsigned long TOK_DELTA_EAST = 231;
constexpr unsigned long TOK_DELTA_HEIGHT = 235;

bool NorthFirst()
{
    return GUI::ConfigC::Instance()->GetCoordinateOrder() == GUI::ConfigC::CO_NorthingFirst;
}
} // namespace

SaoStakedResultsDetailsDialogC::SaoStakedResultsDetailsDialogC(GUI::ModelC* poModel, ABL::PointIdModelC* poPointIdModel)
    : SaoStakedResultsPageDialogC(poModel, poPointIdModel, CMD_VertOffsetCorrection, CMD_NewDesignHeight),
      m_oRefreshBinding(this, &SaoStakedResultsDetailsDialogC::OnCoordinateOrderChanged)
{
    // Without the cut-sheet model the line pointers stay null and the binding is not attached;
    // ArrangeCoordinateLines and UpdateCtrls return early in that case.
    if (GetSaoModel() == nullptr)
    {
        return;
    }
    CreatePointIdLine(false);
    m_pComboDesignNorth = CreateValueLine(LINE_DesignNorth, TOK_DESIGN_NORTH, false, false);
    m_pComboDesignEast = CreateValueLine(LINE_DesignEast, TOK_DESIGN_EAST, false, false);
    m_pComboDesignHeight = CreateValueLine(LINE_DesignHeight, TOK_DESIGN_HEIGHT, false, false);
    m_pComboMeasNorth = CreateValueLine(LINE_MeasNorth, TOK_MEAS_NORTH, false, false);
    m_pComboMeasEast = CreateValueLine(LINE_MeasEast, TOK_MEAS_EAST, false, false);
    m_pComboMeasHeight = CreateValueLine(LINE_MeasHeight, TOK_MEAS_HEIGHT, false, false);
    m_pComboDeltaNorth = CreateValueLine(LINE_DeltaNorth, TOK_DELTA_NORTH, false, false);
    m_pComboDeltaEast = CreateValueLine(LINE_DeltaEast, TOK_DELTA_EAST, false, false);
    m_pComboDeltaHeight = CreateValueLine(LINE_DeltaHeight, TOK_DELTA_HEIGHT, false, false);
    // The height lines must be in the dialog before InsertPair runs; the north and east lines are
    // created above but not yet placed.
    for (GUI::ComboLineCtrlC* poLine : {m_pComboDesignHeight, m_pComboMeasHeight, m_pComboDeltaHeight})
    {
        AddCtrl(poLine);
    }
    InsertPair(m_pComboDesignNorth, m_pComboDesignEast, LINE_DesignHeight);
    InsertPair(m_pComboMeasNorth, m_pComboMeasEast, LINE_MeasHeight);
    InsertPair(m_pComboDeltaNorth, m_pComboDeltaEast, LINE_DeltaHeight);
    // Attached last, when the lines that a notification rearranges exist.
    GUI::ConfigC::Instance()->GetCoordinateOrderNotifier().Attach(&m_oRefreshBinding);
}

// Ends the notifications before the dialog goes; otherwise a later change of the setting would
// call into a destroyed object.
SaoStakedResultsDetailsDialogC::~SaoStakedResultsDetailsDialogC() { m_oRefreshBinding.DetachAll(); }

long SaoStakedResultsDetailsDialogC::GetEditAnchorId() const
{
    return LINE_MeasNorth;
}

// Both lines go before the same anchor, so the one inserted first ends up on top: north first
// gives north, east, height, otherwise east, north, height. If the first insertion fails, the
// second is not tried.
void SaoStakedResultsDetailsDialogC::InsertPair(GUI::ComboLineCtrlC* poNorth, GUI::ComboLineCtrlC* poEast, long lAnchorId)
{
    GUI::ComboLineCtrlC* poFirst = NorthFirst() ? poNorth : poEast;
    GUI::ComboLineCtrlC* poSecond = NorthFirst() ? poEast : poNorth;
    if (!InsertBeforeCtrl(poFirst, lAnchorId) || !InsertBeforeCtrl(poSecond, lAnchorId))
    {
        UTL_ASSERT_TEXT("InsertBeforeCtrl(m_pComboDesignHeight, m_pComboDesignNorth)");
    }
}

void SaoStakedResultsDetailsDialogC::ArrangeCoordinateLines()
{
    if (m_pComboDesignNorth == nullptr)
    {
        return;
    }
    SuspendRedraw();
    const bool bEditLines = AreEditLinesShown();
    // The edit lines are anchored at LINE_MeasNorth, which is released below, so they go out first
    // and come back once the pairs are in place.
    if (bEditLines)
    {
        ShowEditLines(false);
    }
    for (GUI::ComboLineCtrlC* poLine :
         {m_pComboDesignNorth, m_pComboDesignEast, m_pComboMeasNorth, m_pComboMeasEast, m_pComboDeltaNorth, m_pComboDeltaEast})
    {
        // The height lines are not released, as they stay the anchors; the same six line objects
        // are inserted again below.
        ReleaseCtrl(poLine->GetId());
    }
    InsertPair(m_pComboDesignNorth, m_pComboDesignEast, LINE_DesignHeight);
    InsertPair(m_pComboMeasNorth, m_pComboMeasEast, LINE_MeasHeight);
    InsertPair(m_pComboDeltaNorth, m_pComboDeltaEast, LINE_DeltaHeight);
    if (bEditLines)
    {
        // What was typed stays in the cut-sheet model and is shown again.
        ShowEditLines(true);
        if (const SaoModelC* poSaoModel = GetSaoModel())
        {
            ShowHeights(*poSaoModel);
        }
    }
    ResumeRedraw();
}

void SaoStakedResultsDetailsDialogC::OnCoordinateOrderChanged(long, long)
{
    ArrangeCoordinateLines();
}

void SaoStakedResultsDetailsDialogC::UpdateCtrls()
{
    const SaoModelC* poSaoModel = GetSaoModel();
    if (poSaoModel == nullptr)
    {
        return;
    }
    const REF::RefLineModelC* poModel = GetRefLineModel();
    const long lApplicationId = poModel != nullptr ? GetApplicationOfMode(poModel->GetApplMode()) : 0;
    std::optional<DesignPositionS> oDesign;
    double dNorth = 0.0;
    double dEast = 0.0;
    const ReadE eRead = ReadRecord([&](const REF::ACS::DbSurveyResultAccessorC& oResult) {
        // Read into a local first, so that oDesign stays empty unless ReadDesignPosition succeeds.
        DesignPositionS oRead;
        if (ReadDesignPosition(oResult, lApplicationId, oRead))
        {
            oDesign = oRead;
        }
        dNorth = oResult.GetNorth(false);
        dEast = oResult.GetEast(false);
    });
    // After a failed read the lines keep what they showed before.
    if (eRead == ReadE::Failed)
    {
        return;
    }
    ShowPointId();
    SetValue(m_pComboMeasNorth, dNorth);
    SetValue(m_pComboMeasEast, dEast);
    // Without a design position (a point measured to the line that could not be set
    // against it) the design and difference lines stay empty instead of reading the
    // measured coordinates against 0.
    const auto fnShow = [](GUI::ComboLineCtrlC* poLine, const std::optional<double>& oValue) {
        oValue ? SetValue(poLine, *oValue) : SetEmpty(poLine);
    };
    fnShow(m_pComboDesignNorth, oDesign ? std::optional<double>(oDesign->dNorth) : std::nullopt);
    fnShow(m_pComboDesignEast, oDesign ? std::optional<double>(oDesign->dEast) : std::nullopt);
    // The differences are optional in themselves, so these lines can stay empty although there is
    // a design position.
    fnShow(m_pComboDeltaNorth, oDesign ? oDesign->oDeltaNorth : std::nullopt);
    fnShow(m_pComboDeltaEast, oDesign ? oDesign->oDeltaEast : std::nullopt);
    ShowHeights(*poSaoModel);
    // Comes from the cut-sheet model and not from the record read above, and keeps its sign.
    poSaoModel->m_bDesignHeightAvailable ? SetValue(m_pComboDeltaHeight, poSaoModel->m_dDeltaHeight)
                                         : SetEmpty(m_pComboDeltaHeight);
    GUI::StandardDialogC::UpdateCtrls();
}
} // namespace SAO
