#include "SAO_StakedResultsDetailsDialog.h"

#include "REF_DbSurveyResultAccessor.h"
#include "SAO_SaoModel.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ConfigC.h"
#include "ODM/DbVariantC.h"
#include "UTL/Report.h"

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

constexpr const char* DESIGN_EAST_KEY = "_SAO_DEast";
constexpr const char* DESIGN_NORTH_KEY = "_SAO_DNorth";

bool NorthFirst()
{
    return GUI::ConfigC::Instance()->GetCoordinateOrder() == GUI::ConfigC::CO_NorthingFirst;
}
} // namespace

SaoStakedResultsDetailsDialogC::SaoStakedResultsDetailsDialogC(GUI::ModelC* poModel, ABL::PointIdModelC* poPointIdModel)
    : SaoStakedResultsPageDialogC(poModel, poPointIdModel, CMD_VertOffsetCorrection, CMD_NewDesignHeight),
      m_oRefreshBinding(this, &SaoStakedResultsDetailsDialogC::OnCoordinateOrderChanged)
{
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
    for (GUI::ComboLineCtrlC* poLine : {m_pComboDesignHeight, m_pComboMeasHeight, m_pComboDeltaHeight})
    {
        AddCtrl(poLine);
    }
    InsertPair(m_pComboDesignNorth, m_pComboDesignEast, LINE_DesignHeight);
    InsertPair(m_pComboMeasNorth, m_pComboMeasEast, LINE_MeasHeight);
    InsertPair(m_pComboDeltaNorth, m_pComboDeltaEast, LINE_DeltaHeight);
    GUI::ConfigC::Instance()->GetCoordinateOrderNotifier().Attach(&m_oRefreshBinding);
}

SaoStakedResultsDetailsDialogC::~SaoStakedResultsDetailsDialogC() { m_oRefreshBinding.DetachAll(); }

long SaoStakedResultsDetailsDialogC::GetEditAnchorId() const
{
    return LINE_MeasNorth;
}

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
    if (bEditLines)
    {
        ShowEditLines(false);
    }
    for (GUI::ComboLineCtrlC* poLine :
         {m_pComboDesignNorth, m_pComboDesignEast, m_pComboMeasNorth, m_pComboMeasEast, m_pComboDeltaNorth, m_pComboDeltaEast})
    {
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
    double adValues[6] = {};
    bool bDesign = false;
    ReadRecord([&adValues, &bDesign](const REF::ACS::DbSurveyResultAccessorC& oResult) {
        ODM::DbVariantC oValue;
        bDesign = oResult.GetField(DESIGN_EAST_KEY, oValue) && oResult.GetField(DESIGN_NORTH_KEY, oValue);
        adValues[0] = oResult.GetNorth(true);
        adValues[1] = oResult.GetEast(true);
        adValues[2] = oResult.GetNorth(false);
        adValues[3] = oResult.GetEast(false);
        adValues[4] = oResult.GetDeltaNorth();
        adValues[5] = oResult.GetDeltaEast();
    });
    ShowPointId();
    GUI::ComboLineCtrlC* apLines[6] = {m_pComboDesignNorth, m_pComboDesignEast, m_pComboMeasNorth,
                                       m_pComboMeasEast,   m_pComboDeltaNorth, m_pComboDeltaEast};
    for (size_t n = 0; n < 6; ++n)
    {
        // A point measured to the line has no design position: its design and difference
        // lines stay empty instead of reading the measured coordinates against 0.
        const bool bMeasured = n == 2 || n == 3;
        bDesign || bMeasured ? SetValue(apLines[n], adValues[n]) : SetEmpty(apLines[n]);
    }
    ShowHeights(*poSaoModel);
    poSaoModel->m_bDesignHeightAvailable ? SetValue(m_pComboDeltaHeight, poSaoModel->m_dDeltaHeight)
                                         : SetEmpty(m_pComboDeltaHeight);
    GUI::StandardDialogC::UpdateCtrls();
}
} // namespace SAO
