/*
 * Builds the measuring pages out of lines and makes the single lines of the information page. When
 * the dialog is created, the page links itself to the active set-out and road configuration
 * models, then asks its subclass for line ids one position at a time and adds the control made for
 * each. Later changes arrive through the two observers, and UpdateCtrls ends by letting the
 * subclass switch lines on or off. Information lines come from a table that maps an item id to a
 * kind, a label token or a creating function. No line is made for an item without a row.
 */
#include "CV_BaseMeasDialog.h"

#include "CV_ActHosPntLayComboLine.h"
#include "CV_ActVosPntLayComboLine.h"
#include "CV_ActHosPntSlpComboLine.h"
#include "CV_ActVosPntSlpComboLine.h"
#include "CV_ActVosPntSlpRaiComboLine.h"
#include "CV_DelHosPntStkComboLine.h"
#include "CV_DelVosPntStkComboLine.h"
#include "CV_ActOffsetAngleToCtlComboLine.h"
#include "CV_XslActHosPntXslComboLine.h"
#include "CV_ActRadCtlComboLine.h"
#include "CV_ActTypCtlComboLine.h"
#include "CV_AngleHzOutComboLine.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ChainageOutComboLine.h"
#include "CV_ConfigContainer.h"
#include "CV_DefHosStkRefComboLine.h"
#include "CV_DefStaComboLine.h"
#include "CV_DefStaIncComboLine.h"
#include "CV_DefStaOutComboLine.h"
#include "CV_DefVosStkRefComboLine.h"
#include "CV_DistanceOutComboLine.h"
#include "CV_DoubleOutComboLine.h"
#include "CV_GradeOutComboLine.h"
#include "CV_MeasPageRoutines.h"
#include "CV_ModelManager.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutModel.h"
#include "CV_SlopeOutComboLine.h"
#include "CV_StringOutComboLine.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <iterator>

namespace CV
{
namespace
{
constexpr int LOG_LEVEL_WARNING = 6;

// How the information line of an item is made: a typed line of a kind with the item's
// label, or a road line class that carries its own label and behaviour.
enum InfoLineKindE
{
    ILK_String,
    ILK_Distance,
    // The scaled kinds use the same line classes as the plain ones and differ only in the scale
    // argument that CreateLineOfRow passes.
    ILK_ScaledDistance,
    ILK_ScaledChainage,
    ILK_AngleHz,
    ILK_Slope,
    ILK_GradeB,
    ILK_Grade,
    ILK_Double,
    ILK_Road,
    // The framework's line of the token's number, from its registry.
    ILK_Framework
};

using CreateLineT = GUI::BaseCtrlC* (*)();
// Turns a line class into a plain function pointer that a table row can hold. The class needs a
// constructor without arguments, and the new line belongs to the caller.
template <class LineT> GUI::BaseCtrlC* CreateLine()
{
    return new LineT();
}

// The kind decides which of the other fields count: a road line uses only pfnCreate and ignores
// its token of 0, the other kinds use the token and leave pfnCreate null. A road row must
// therefore name its function, because it is called without a check.
struct InfoLineRowS
{
    long lItemId;
    InfoLineKindE eKind;
    unsigned long ulToken;
    CreateLineT pfnCreate = nullptr;
};

// One row per item that the information page can show; the label tokens are of the road
// module.
const InfoLineRowS INFO_LINES[] = {
    // texts
    {20, ILK_String, 64}, {21, ILK_String, 278}, {27, ILK_String, 376}, {110, ILK_String, 155},
    {111, ILK_String, 154}, {112, ILK_String, 165}, {130, ILK_String, 279}, {131, ILK_String, 69},
    {137, ILK_String, 52}, {138, ILK_String, 159}, {139, ILK_String, 151}, {188, ILK_String, 277},
    {189, ILK_String, 149}, {203, ILK_String, 41}, {204, ILK_String, 44}, {205, ILK_String, 47},
    {207, ILK_String, 169}, {265, ILK_String, 548},
    // distances as held
    {22, ILK_Distance, 65}, {23, ILK_Distance, 158}, {28, ILK_Distance, 377}, {29, ILK_Distance, 378},
    {54, ILK_Distance, 37}, {57, ILK_Distance, 38}, {60, ILK_Distance, 541}, {67, ILK_Distance, 406},
    {68, ILK_Distance, 407}, {69, ILK_Distance, 412}, {70, ILK_Distance, 411}, {80, ILK_Distance, 79},
    {81, ILK_Distance, 80}, {82, ILK_Distance, 276}, {92, ILK_Distance, 357}, {93, ILK_Distance, 358},
    {94, ILK_Distance, 359}, {96, ILK_Distance, 28}, {97, ILK_Distance, 29}, {98, ILK_Distance, 30},
    {116, ILK_Distance, 156}, {117, ILK_Distance, 157}, {118, ILK_Distance, 163}, {119, ILK_Distance, 171},
    {120, ILK_Distance, 160}, {122, ILK_Distance, 164}, {144, ILK_Distance, 56}, {146, ILK_Distance, 150},
    {154, ILK_Distance, 68}, {183, ILK_Distance, 173}, {210, ILK_Distance, 168}, {211, ILK_Distance, 43},
    {214, ILK_Distance, 46}, {215, ILK_Distance, 49}, {224, ILK_Distance, 897}, {268, ILK_Distance, 551},
    // distances without the scale factor
    {53, ILK_ScaledDistance, 722}, {55, ILK_ScaledDistance, 854}, {59, ILK_ScaledDistance, 12},
    {90, ILK_ScaledDistance, 250}, {121, ILK_ScaledDistance, 125}, {123, ILK_ScaledDistance, 161},
    {124, ILK_ScaledDistance, 280}, {143, ILK_ScaledDistance, 55}, {145, ILK_ScaledDistance, 152},
    {149, ILK_ScaledDistance, 58}, {182, ILK_ScaledDistance, 174}, {208, ILK_ScaledDistance, 170},
    {212, ILK_ScaledDistance, 45}, {213, ILK_ScaledDistance, 48}, {216, ILK_ScaledDistance, 63},
    {217, ILK_ScaledDistance, 991}, {218, ILK_ScaledDistance, 51}, {267, ILK_ScaledDistance, 550},
    // chainages without the scale factor
    {49, ILK_ScaledChainage, 567}, {266, ILK_ScaledChainage, 549},
    // directions
    {24, ILK_AngleHz, 66}, {30, ILK_AngleHz, 379}, {56, ILK_AngleHz, 40}, {89, ILK_AngleHz, 249},
    // slopes
    {25, ILK_Slope, 67}, {31, ILK_Slope, 380}, {147, ILK_Slope, 57}, {153, ILK_Slope, 62},
    // the grade of the second kind
    {62, ILK_GradeB, 284},
    // grades
    {113, ILK_Grade, 162}, {114, ILK_Grade, 167}, {115, ILK_Grade, 153}, {206, ILK_Grade, 50},
    // plain numbers
    {150, ILK_Double, 59}, {151, ILK_Double, 60}, {152, ILK_Double, 61},
    // the road lines
    {45, ILK_Road, 0, &CreateLine<DefStaComboLineC>}, {46, ILK_Road, 0, &CreateLine<DefStaOutComboLineC>},
    {50, ILK_Road, 0, &CreateLine<DefStaIncComboLineC>}, {58, ILK_Road, 0, &CreateLine<ActRadCtlComboLineC>},
    {63, ILK_Road, 0, &CreateLine<ActTypCtlComboLineC>}, {184, ILK_Road, 0, &CreateLine<DefHosStkRefComboLineC>},
    {185, ILK_Road, 0, &CreateLine<DefVosStkRefComboLineC>},
    {132, ILK_Road, 0, &CreateLine<ActHosPntLayComboLineC>},
    {133, ILK_Road, 0, &CreateLine<ActVosPntLayComboLineC>},
    {140, ILK_Road, 0, &CreateLine<ActHosPntSlpComboLineC>},
    {141, ILK_Road, 0, &CreateLine<ActVosPntSlpComboLineC>},
    {142, ILK_Road, 0, &CreateLine<ActVosPntSlpRaiComboLineC>},
    {180, ILK_Road, 0, &CreateLine<DelHosPntStkComboLineC>},
    {181, ILK_Road, 0, &CreateLine<DelVosPntStkComboLineC>},
    {191, ILK_Road, 0, &CreateLine<ActOffsetAngleToCtlComboLineC>},
    {209, ILK_Road, 0, &CreateLine<XslActHosPntXslComboLineC>},
    // the 3D coordinate quality
    {251, ILK_Framework, 154},
};

// Creates a new line that the caller owns. Item 22 with token 65 becomes a distance line with
// SCALE_None, while item 53 with token 722 becomes the same class with SCALE_Factor.
GUI::BaseCtrlC* CreateLineOfRow(const InfoLineRowS& oRow)
{
    using SM = RoadComboLineC;
    switch (oRow.eKind)
    {
    case ILK_String: return new StringOutComboLineC(oRow.ulToken, oRow.lItemId);
    case ILK_Distance: return new DistanceOutComboLineC(oRow.ulToken, oRow.lItemId, SM::SCALE_None);
    case ILK_ScaledDistance: return new DistanceOutComboLineC(oRow.ulToken, oRow.lItemId, SM::SCALE_Factor);
    case ILK_ScaledChainage: return new ChainageOutComboLineC(oRow.ulToken, oRow.lItemId, SM::SCALE_Factor);
    case ILK_AngleHz: return new AngleHzOutComboLineC(oRow.ulToken, oRow.lItemId);
    case ILK_Slope: return new SlopeOutComboLineC(oRow.ulToken, oRow.lItemId);
    // Both grade kinds share one class, and the last argument tells them apart. Item 62 is the
    // only row that passes true.
    case ILK_GradeB: return new GradeOutComboLineC(oRow.ulToken, oRow.lItemId, true);
    case ILK_Grade: return new GradeOutComboLineC(oRow.ulToken, oRow.lItemId, false);
    case ILK_Double: return new DoubleOutComboLineC(oRow.ulToken, oRow.lItemId);
    case ILK_Road: return oRow.pfnCreate();
    case ILK_Framework:
        // The token here is a number in the framework's registry, not a road label: 154 in the row
        // of item 251 has nothing to do with the road label 154 of item 111. The cast requires
        // such tokens to fit in 16 bits.
        return CreateFrameworkLine(static_cast<unsigned short>(oRow.ulToken), ModelManagerC::Instance()->GetModel(MODEL_Road));
    }
    // Reached only by a kind without a case above, so a new kind needs its own case or its items
    // stay without a line.
    return nullptr;
}
} // namespace

// Only binds the page's two handlers; nothing is attached yet, which matters because the page is
// still under construction here. The handlers are virtual, so a notification reaches the override
// of the subclass.
MeasDialogObserversC::MeasDialogObserversC(BaseMeasDialogC* poDialog)
    : oConfigObserver(poDialog, &BaseMeasDialogC::OnConfigChanged),
      oSetoutObserver(poDialog, &BaseMeasDialogC::OnModelItemChanged)
{
}

BaseMeasDialogC::BaseMeasDialogC() : m_poObservers(std::make_unique<MeasDialogObserversC>(this))
{
    // A refused model is reported but does not stop the construction, so the page then exists
    // without the road model set here.
    if (!GUI::ModelHandlerC::SetModel(ModelManagerC::Instance()->GetModel(MODEL_Road)))
    {
        UTL_ASSERT_TEXT("BaseMeasDialogC::SetModel(ModelManagerC::Instance()->GetModel(MODEL_Road))");
    }
}

// The observers, a member, go before the lines of the dialog base: nothing reaches the
// page while its lines are deleted.
BaseMeasDialogC::~BaseMeasDialogC() = default;

void BaseMeasDialogC::Execute(long, long)
{
}

// This hook and the three below do nothing by default, so a subclass overrides just those it needs
// and has no base work to repeat.
void BaseMeasDialogC::OnCtrlsCreated()
{
}

void BaseMeasDialogC::OnConfigChanged(long, long)
{
}

void BaseMeasDialogC::OnModelItemChanged(long, long)
{
}

void BaseMeasDialogC::UpdateCtrlStates()
{
}

void BaseMeasDialogC::OnDialogCreated()
{
    // The title is looked up by dialog number, so the subclass must have set its number before the
    // dialog is created.
    SetTitle(GetPanelTitle(static_cast<unsigned long>(GetDialogNumber())));
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    // Either model may be absent. The page is then built all the same, but gets no notifications
    // from that side.
    if (SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel())
    {
        poSetoutModel->GetNotifier().Attach(&m_poObservers->oSetoutObserver);
    }
    if (RoadConfigModelC* poRoadCfgModel = poContainer->GetActiveRoadConfigModel())
    {
        poRoadCfgModel->GetSubject()->Attach(&m_poObservers->oConfigObserver);
    }
    // Ids 0, 1 and 2 are reserved and cannot name a control. If a subclass answers 45, 1, 46, 0
    // for positions 1 to 4, the page gets a line, a gap and a line, and the loop ends at position
    // 4. A subclass that never answers 0 would keep the loop running.
    for (long lPosition = 1;; ++lPosition)
    {
        const long lLineId = GetCtrlLineId(lPosition);
        if (lLineId == 0)
        {
            break;
        }
        if (lLineId == 1)
        {
            InsertEmptyLine(EMPTY_LINE_SPACE);
        }
        else if (lLineId == 2)
        {
            AddSpacer();
        }
        else
        {
            // Starts again at 0 for each line, so an indentation set for one line does not carry
            // over to the next.
            unsigned short unIndentation = 0;
            // A null control simply leaves the line out. A control that AddCtrl refuses is dropped
            // too, and the loop goes on with the next position.
            if (GUI::BaseCtrlC* poCtrl = CreateCtrl(lLineId, unIndentation))
            {
                AddCtrl(poCtrl, lLineId, unIndentation);
            }
        }
    }
    // Runs once all lines exist, so an override can look them up by id, and still before the base
    // class completes the creation.
    OnCtrlsCreated();
    GUI::StandardDialogC::OnDialogCreated();
}

void BaseMeasDialogC::UpdateCtrls()
{
    GUI::StandardDialogC::UpdateCtrls();
    // Comes after the base class update, so the states are decided on lines that are already
    // refreshed.
    UpdateCtrlStates();
}

bool BaseMeasDialogC::AddCtrl(GUI::BaseCtrlC* poCtrl, long lLineId, unsigned short unIndentation)
{
    if (poCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The id must be set before the control is added, because the dialog recognises a duplicate by
    // it.
    poCtrl->SetId(lLineId);
    // The dialog owns the control from here on, and deletes one it refuses.
    if (!GUI::StandardDialogC::AddCtrl(poCtrl))
    {
        UTL_ASSERT_TEXT("false");
        UTL_LOG(LOG_LEVEL_WARNING, "Control not added; control with given id already exists\n");
        return false;
    }
    // Done only after the control was accepted, since a refused one is already deleted. With 0 the
    // control keeps its own indentation.
    if (unIndentation > 0)
    {
        poCtrl->SetIndentation(unIndentation);
    }
    return true;
}

// Gives null both when no control has this id and when the control is of another type, so callers
// need a single check. GetCheckBoxCtrl works the same way.
GUI::ComboLineCtrlC* BaseMeasDialogC::GetComboLineCtrl(long lId) const
{
    return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId));
}

GUI::CheckBoxCtrlC* BaseMeasDialogC::GetCheckBoxCtrl(long lId) const
{
    return dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(lId));
}
GUI::BaseCtrlC* BaseMeasDialogC::CreateInfoLineCtrl(long lItemId)
{
    // The first matching row wins, so a second row for the same item would never be used.
    const auto itRow = std::find_if(std::begin(INFO_LINES), std::end(INFO_LINES),
                                    [lItemId](const InfoLineRowS& oRow) { return oRow.lItemId == lItemId; });
    return itRow == std::end(INFO_LINES) ? nullptr : CreateLineOfRow(*itRow);
}
} // namespace CV
