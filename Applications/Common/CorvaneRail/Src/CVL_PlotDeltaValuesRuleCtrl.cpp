/*
 * Fills one row of values over the rail map from the active setout model. The constructor binds
 * the row, creates the lines that its method group and kind select from one table, and then writes
 * the values a second table lists for them; the line number ties the two tables together. Later
 * changes in the model arrive at OnModelItemChanged, which rewrites the entries of the changed
 * item through one of four writers. The chainage line stands outside the value table and has a
 * path of its own.
 */
#include "CVL_PlotDeltaValuesRuleCtrl.h"

#include "CVL_RailValueItems.h"
#include "CVL_TaskOWizardModel.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_MeasPageRoutines.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ConfigC.h"
#include "GUI/EditDistanceCtrlC.h"
#include "GUI/FormatValue.h"
#include "GUI/ModelC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <cmath>

namespace CVL
{
namespace
{
using MT = GUI::MultiTextValueCtrlC;

constexpr unsigned long TOK_FILL = 858;
constexpr unsigned long TOK_CUT = 859;
constexpr unsigned long TOK_LEFT = 860;
constexpr unsigned long TOK_RIGHT = 861;
constexpr unsigned long TOK_CHAINAGE = 22;
constexpr unsigned long TOK_MEASURED_GAUGE = 1102;
constexpr unsigned long TOK_MEASURED_CANT = 1101;
constexpr short LINE_CHAINAGE = 1;

// Stake and check with the gauge share their rows; the rails-position check has its own.
enum MethodGroupE
{
    MG_Gauge,
    MG_RailsPosition
};

// Leaves eGroup untouched when it returns false, so a caller may rely on it only after true. A
// method id without a group here gets neither lines nor values.
bool GroupOf(long lMethodId, MethodGroupE& eGroup)
{
    if (lMethodId == 102 || lMethodId == 602)
    {
        eGroup = MG_Gauge;
        return true;
    }
    if (lMethodId == 603)
    {
        eGroup = MG_RailsPosition;
        return true;
    }
    return false;
}

struct LineS
{
    MethodGroupE eGroup;
    int nKind;
    short nLine;
    MT::ValueTypeE eType;
    short nPosition;
    short nWidth;
    MT::AlignmentE eValueAlignment;
    bool bTopString;
    // With 0 AddLines sets no caption; the writer of the value or ShowChainage supplies it
    // instead.
    unsigned long ulLabelTok;
};

// Every line number used in s_aValues occurs here under the same group and kind. Keep that so when
// adding an entry, as AddLines creates no other lines.
constexpr LineS s_aLines[] = {
    {MG_Gauge, 0, 2, MT::VT_String, 0, -1, MT::AL_LEFT, false, 0},
    {MG_Gauge, 0, 8, MT::VT_String, 30, -1, MT::AL_LEFT, false, 0},
    {MG_Gauge, 0, 4, MT::VT_String, 70, -1, MT::AL_LEFT, false, 0},
    {MG_Gauge, 1, 3, MT::VT_String, 0, -1, MT::AL_LEFT, false, 0},
    {MG_Gauge, 1, 9, MT::VT_String, 30, -1, MT::AL_LEFT, false, 0},
    {MG_Gauge, 1, 5, MT::VT_String, 70, -1, MT::AL_LEFT, false, 0},
    {MG_RailsPosition, 0, LINE_CHAINAGE, MT::VT_Distance, 0, 45, MT::AL_RIGHT, true, 0},
    {MG_RailsPosition, 1, 6, MT::VT_String, 0, 45, MT::AL_RIGHT, true, TOK_MEASURED_GAUGE},
    {MG_RailsPosition, 1, 7, MT::VT_String, 50, -1, MT::AL_RIGHT, true, TOK_MEASURED_CANT},
};

// How a value is written on its line, with the caption that says which way to go.
enum WriterE
{
    WR_Side,
    WR_Height,
    WR_Gauge,
    WR_Plain
};

struct ValueS
{
    MethodGroupE eGroup;
    int nKind;
    long lItemId;
    short nLine;
    // True passes the value through CV::UnscaleDistance before it is written. The table asks for
    // this for the offsets and heights of the two rails, and takes the gauge, the cant and the
    // reference rail's offset as the model gives them.
    bool bUnscaled;
    WriterE eWriter;
};

// The item id does double duty: it selects the entry when a notification comes in and names the
// value that is then read from the model.
constexpr ValueS s_aValues[] = {
    {MG_Gauge, 0, MVI_DelLeftRailOffset, 2, true, WR_Side},
    {MG_Gauge, 0, MVI_DelRightRailOffset, 4, true, WR_Side},
    {MG_Gauge, 0, MVI_DelMeasGauge, 8, false, WR_Gauge},
    {MG_Gauge, 1, MVI_DelLeftRailHtDiff, 3, true, WR_Height},
    {MG_Gauge, 1, MVI_DelRightRailHtDiff, 5, true, WR_Height},
    {MG_Gauge, 1, MVI_DelRefRailOffset, 9, false, WR_Side},
    {MG_RailsPosition, 1, MVI_ActMeasGauge, 6, false, WR_Plain},
    {MG_RailsPosition, 1, MVI_ActMeasCant, 7, false, WR_Plain},
};

StringC Text(unsigned long ulTok)
{
    return StringC(ODM::DbApplicationC::AT_Corvane, ulTok);
}

// The size of a difference, whose caption gives its direction: millimetres in metric
// units, else the surveyor's unit.
StringC ValueText(double dValue)
{
    if (GUI::ConfigC::Instance()->GetDistanceUnit() == GUI::DU_Metre)
    {
        return GUI::FormatMillimetres(std::fabs(dValue));
    }
    return GUI::EditDistanceCtrlC::Value2String(std::fabs(dValue), true);
}

// A rail offset: the side to move it to, seen as the chainage runs (or against it).
void WriteSide(MT& oRow, short nLine, const KRT::ValueC& oValue, int nChainDirection)
{
    // An unknown offset clears the caption together with the value, so that no direction from the
    // previous position is left standing.
    if (!oValue.IsValid())
    {
        oRow.SetText(nLine, StringC());
        oRow.SetValueEmpty(nLine);
        return;
    }
    // At chain direction 0 a negative offset reads left, at any other a positive one does: -0.012
    // gives the left caption at 0 and the right one at 1. Exactly zero takes the right caption
    // either way.
    const bool bLeft = nChainDirection != 0 ? oValue.GetDbl() > 0.0 : oValue.GetDbl() < 0.0;
    oRow.SetText(nLine, Text(bLeft ? TOK_LEFT : TOK_RIGHT));
    oRow.SetSigned(nLine, false);
    oRow.SetString(nLine, ValueText(oValue.GetDbl()));
}

void WriteHeight(MT& oRow, short nLine, const KRT::ValueC& oValue)
{
    if (!oValue.IsValid())
    {
        oRow.SetText(nLine, StringC());
        oRow.SetValueEmpty(nLine);
        return;
    }
    // Zero counts as fill. The chain direction plays no part, since up and down look the same from
    // both ways.
    oRow.SetText(nLine, Text(oValue.GetDbl() >= 0.0 ? TOK_FILL : TOK_CUT));
    oRow.SetString(nLine, ValueText(oValue.GetDbl()));
}

// The difference is nominal minus measured: a gauge too wide (below zero) brings the left rail
// right and the right rail left, one too narrow moves them apart. The caption keeps the last
// one it had while the difference is unknown.
void WriteGauge(MT& oRow, short nLine, const KRT::ValueC& oValue)
{
    if (!oValue.IsValid())
    {
        oRow.SetValueEmpty(nLine);
        return;
    }
    // A difference of exactly zero takes the caption of a gauge too narrow, left before right.
    const bool bWide = oValue.GetDbl() < 0.0;
    oRow.SetText(nLine, Text(bWide ? TOK_RIGHT : TOK_LEFT) + StringC(L" ") + Text(bWide ? TOK_LEFT : TOK_RIGHT));
    oRow.SetString(nLine, ValueText(oValue.GetDbl()));
}

// Touches no caption, so the label that AddLines gave the line stays even while the value is
// unknown.
void WritePlain(MT& oRow, short nLine, const KRT::ValueC& oValue)
{
    if (!oValue.IsValid())
    {
        oRow.SetValueEmpty(nLine);
        return;
    }
    oRow.SetString(nLine, ValueText(oValue.GetDbl()));
}

void WriteValue(MT& oRow, const ValueS& oEntry, const KRT::ValueC& oValue, int nChainDirection)
{
    // Unscaling comes before the writer, so that the sign it tests and the size it prints belong
    // to the same figure.
    const KRT::ValueC oShown = oEntry.bUnscaled ? CV::UnscaleDistance(oValue) : oValue;
    // There is no default, so a writer added to WriterE needs its own case or its line is never
    // filled.
    switch (oEntry.eWriter)
    {
    case WR_Side: WriteSide(oRow, oEntry.nLine, oShown, nChainDirection); break;
    case WR_Height: WriteHeight(oRow, oEntry.nLine, oShown); break;
    case WR_Gauge: WriteGauge(oRow, oEntry.nLine, oShown); break;
    case WR_Plain: WritePlain(oRow, oEntry.nLine, oShown); break;
    }
}
} // namespace

PlotDeltaValuesRuleCtrlC::PlotDeltaValuesRuleCtrlC(int nKind)
    : m_oModelObserver(this, &PlotDeltaValuesRuleCtrlC::OnModelItemChanged), m_nKind(nKind)
{
    if (!SetCtrlState(CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("MultiTextValueCtrlC::SetCtrlState(GUI::TextCtrlC::CS_FocusUnable)");
    }
    CV::BindToSetoutModel(*this, CV::ConfigContainerC::Instance()->GetActiveSetoutModel(), m_oModelObserver);
    // The lines must exist before the first write below, which addresses them by number. They are
    // chosen once, for the method active now, whereas OnModelItemChanged asks for the active
    // method at each call.
    AddLines(CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId());
    // The map opened after a measurement shows its values at once, as the other pages do.
    if (GetModel() != nullptr && !GetItems().empty())
    {
        // ITEM_All matches every table entry of the row's group and kind, so one call fills them
        // all.
        OnModelItemChanged(GUI::ModelC::ITEM_All, 0);
    }
}

void PlotDeltaValuesRuleCtrlC::Execute(long, long)
{
}

void PlotDeltaValuesRuleCtrlC::AddLines(long lMethodId)
{
    MethodGroupE eGroup = MG_Gauge;
    if (!GroupOf(lMethodId, eGroup))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    for (const LineS& oLine : s_aLines)
    {
        if (oLine.eGroup != eGroup || oLine.nKind != m_nKind)
        {
            continue;
        }
        AddItem(oLine.nLine, oLine.eType, oLine.nPosition, AL_LEFT, oLine.nWidth, oLine.eValueAlignment, oLine.bTopString);
        if (oLine.ulLabelTok != 0)
        {
            SetText(oLine.nLine, Text(oLine.ulLabelTok));
        }
    }
}

void PlotDeltaValuesRuleCtrlC::OnModelItemChanged(long lItemId, long)
{
    const auto* poModel = dynamic_cast<const CV::SetoutModelC*>(GetModel());
    const auto* poTaskModel =
        dynamic_cast<const TaskObjectWizardModelC*>(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel());
    MethodGroupE eGroup = MG_Gauge;
    // The setout model gives the values and the task model the direction that decides between left
    // and right. If either or the method group is lacking, the row keeps what it showed.
    if (poModel == nullptr || poTaskModel == nullptr ||
        !GroupOf(CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId(), eGroup))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Answered apart from the loop below, because the value table has no entry for this item.
    if (eGroup == MG_RailsPosition && m_nKind == 0 && lItemId == CV::MVI_ActSta)
    {
        ShowChainage(poModel->GetChainage(CV::MVI_ActSta).GetValue());
        return;
    }
    for (const ValueS& oEntry : s_aValues)
    {
        if (oEntry.eGroup == eGroup && oEntry.nKind == m_nKind &&
            (lItemId == oEntry.lItemId || lItemId == GUI::ModelC::ITEM_All))
        {
            WriteValue(*this, oEntry, poModel->GetDouble(static_cast<int>(oEntry.lItemId)),
                       poTaskModel->GetChainageIncrement());
        }
    }
}

void PlotDeltaValuesRuleCtrlC::ShowChainage(const KRT::ValueC& oChainage)
{
    const CV::ObjectWizardModelC* poObjWizModel = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    // Without a wizard model the unscaling gets 0.0 as the start.
    const double dStart = poObjWizModel == nullptr ? 0.0 : CV::GetSelectedLayerStart(*poObjWizModel);
    // The caption is set before the validity test, so it stands even while the chainage is
    // unknown.
    SetText(LINE_CHAINAGE, Text(TOK_CHAINAGE));
    // A chainage is no difference to read in millimetres: it keeps its sign and the unit.
    const KRT::ValueC oShown = CV::UnscaleChainage(oChainage, KRT::ValueC(dStart));
    if (oShown.IsValid())
    {
        SetValueStd(LINE_CHAINAGE, oShown.GetDbl());
    }
    else
    {
        SetValueEmpty(LINE_CHAINAGE);
    }
}
} // namespace CVL
