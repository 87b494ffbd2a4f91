/*
 * Fills the table of a PI list, horizontal or vertical, from the row on which the list iterator
 * currently stands. The constructor registers the columns of its kind, groups them into sets of
 * four and activates one set by the configured input methods. GetPIConfig and GetPVIConfig return
 * positions in the order in which the sets were added, so both sides must change together. FillRow
 * picks the row writer, which addresses cells by column id whichever set is active: it first puts
 * dashes into the value columns, then overwrites those that the row's type and input method
 * supply.
 */
#include "CVE_PIListCtrl.h"

#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_ElementPageAbs.h"
#include "CVE_PIList.h"
#include "GUI/ColumnDefsC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/ConfigC.h"
#include "GUI/DistanceUnit.h"
#include "GUI/FormatValue.h"
#include "UTL/Report.h"

#include <cmath>
#include <initializer_list>

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_PISets = 360;
constexpr unsigned long TOK_PVISets = 359;
// These ids tie AddCol, the column sets and SetCellText together; the order on screen comes from
// the active set, not from the number. COL_Radius serves both the PI and the PVI table.
constexpr short COL_Station = 0;
constexpr short COL_Elevation = 1;
constexpr short COL_ParabolaLength = 2;
constexpr short COL_ParabolaParameter = 3;
constexpr short COL_Radius = 4;
constexpr short COL_CurveLength = 5;
constexpr short COL_Easting = 6;
constexpr short COL_Northing = 7;
constexpr short COL_LengthIn = 8;
constexpr short COL_LengthOut = 9;
constexpr short COL_ParamIn = 10;
constexpr short COL_ParamOut = 11;
constexpr short COL_StartRadius = 12;
constexpr short COL_EndRadius = 13;
// The m_nVtInputMode value for which FillPVIRow scales a parabola's parameter by 0.01.
constexpr short PARAMETER_PERCENT = 2;
const StringC NO_VALUE(L"----");

void Write(GUI::ListMultiColCtrlC& oRow, short nColumn, short nRowIndex, double dValue)
{
    oRow.SetCellText(nColumn, nRowIndex, GUI::FormatDistance(dValue, 0));
}

// A transition's parameter A, a length, as its lines show it.
void WriteParameterA(GUI::ListMultiColCtrlC& oRow, short nColumn, short nRowIndex, double dValue)
{
    // An undefined, infinite or NaN value empties the cell, replacing the dashes written before.
    // An empty cell therefore marks a parameter that applies to the row but has no usable number.
    const bool bValue = !GMP::IsUndefined(dValue) && std::isfinite(dValue);
    oRow.SetCellText(nColumn, nRowIndex,
                     bValue ? GUI::FormatFixed(GUI::ConvertDistance(dValue), ElementPageAbstractC::PARAMETER_A_DECIMALS)
                            : StringC());
}

bool IsClothoidSet(PIElementTypeE eType)
{
    return eType == PIE_ClothoidClothoid || eType == PIE_ClothoidCurveClothoid;
}

ConfigModelC* ConfigOf(const PIListIteratorC* poList)
{
    // A null iterator or a null model both give null, so callers test one pointer instead of the
    // whole chain.
    return poList != nullptr && poList->GetCVEModel() != nullptr ? poList->GetCVEModel()->GetConfigModel() : nullptr;
}
} // namespace

// The column sets are chosen here once by IsVertical, while FillRow asks again for each row, so
// the iterator must keep its kind for as long as the table uses it.
PIListCtrlC::PIListCtrlC(PIListIteratorC* poPIListIter) : GUI::ListDynCtrlC(poPIListIter), m_poPIListIter(poPIListIter)
{
    const ConfigModelC* poConfig = ConfigOf(poPIListIter);
    // A configuration that was found also proves the iterator non-null, which the calls below rely
    // on. Without one the table is left with no columns and no active set.
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poPIListIter");
        return;
    }
    if (poPIListIter->IsVertical())
    {
        AddPVIColumns();
        if (!SetConfig(GetPVIConfig(poConfig->m_anInputMethods[ConfigModelC::METHOD_PVIParabola],
                                    poConfig->m_anInputMethods[ConfigModelC::METHOD_PVICurve])))
        {
            UTL_ASSERT_TEXT("SetConfig(GetPVIConfig(...))");
        }
    }
    else
    {
        AddPIColumns();
        // The PI input methods lie in one array from METHOD_PIFirst on, indexed by element type.
        // Only the entry for clothoid, curve and clothoid decides the starting set; the methods of
        // the other types have no say in it.
        if (!SetConfig(GetPIConfig(poConfig->m_anInputMethods[ConfigModelC::METHOD_PIFirst + PIE_ClothoidCurveClothoid])))
        {
            UTL_ASSERT_TEXT("SetConfig(GetPIConfig(m_poPIListIter->m_poCVEModel->GetConfigModel()->"
                            "m_nPIClothoidCurveClothoidMethod))");
        }
    }
}

PIListCtrlC::~PIListCtrlC()
{
    m_poPIListIter = nullptr;
}

void PIListCtrlC::AddPIColumns()
{
    for (const auto& [nColumn, ulTitle] : {std::pair{COL_Easting, 40UL}, std::pair{COL_Northing, 41UL},
                                           std::pair{COL_Radius, 72UL}, std::pair{COL_LengthIn, 386UL},
                                           std::pair{COL_LengthOut, 387UL}, std::pair{COL_ParamIn, 392UL},
                                           std::pair{COL_ParamOut, 393UL}, std::pair{COL_StartRadius, 403UL},
                                           std::pair{COL_EndRadius, 404UL}})
    {
        AddCol(StringC(EDITOR_TEXTS, ulTitle), nColumn);
    }
    // Any order other than easting first puts the northing in front. Only the position within the
    // sets changes; FillPIRow writes by column id and needs no such switch.
    const bool bNorthingFirst = GUI::ConfigC::Instance()->GetCoordinateOrder() != GUI::ConfigC::CO_EastingFirst;
    const short nFirst = bNorthingFirst ? COL_Northing : COL_Easting;
    const short nSecond = bNorthingFirst ? COL_Easting : COL_Northing;
    // The order of these pairs numbers the sets from 0: GetPIConfig relies on radius with entry
    // length being 0 and radius with entry parameter being 2. A pair inserted ahead of them would
    // shift those numbers.
    for (const auto& [nThird, nFourth] :
         {std::pair{COL_Radius, COL_LengthIn}, std::pair{COL_Radius, COL_LengthOut}, std::pair{COL_Radius, COL_ParamIn},
          std::pair{COL_Radius, COL_ParamOut}, std::pair{COL_StartRadius, COL_EndRadius}})
    {
        GUI::ColumnDefsC oSet(EDITOR_TEXTS, TOK_PISets);
        for (short nColumn : {nFirst, nSecond, nThird, nFourth})
        {
            oSet.AddCol(AL_LEFT, nColumn);
        }
        AddConfig(oSet);
    }
}

void PIListCtrlC::AddPVIColumns()
{
    for (const auto& [nColumn, ulTitle] : {std::pair{COL_Station, 16UL}, std::pair{COL_Elevation, 254UL},
                                           std::pair{COL_ParabolaLength, 357UL}, std::pair{COL_ParabolaParameter, 110UL},
                                           std::pair{COL_Radius, 358UL}, std::pair{COL_CurveLength, 373UL}})
    {
        AddCol(StringC(EDITOR_TEXTS, ulTitle), nColumn);
    }
    // Sets 0 and 1 show the parabola's length, 2 and 3 its parameter, and within each half the
    // curve's radius comes before its length. GetPVIConfig computes its result from this layout.
    for (const auto& [nParabola, nCurve] :
         {std::pair{COL_ParabolaLength, COL_Radius}, std::pair{COL_ParabolaLength, COL_CurveLength},
          std::pair{COL_ParabolaParameter, COL_Radius}, std::pair{COL_ParabolaParameter, COL_CurveLength}})
    {
        GUI::ColumnDefsC oSet(EDITOR_TEXTS, TOK_PVISets);
        for (short nColumn : {COL_Station, COL_Elevation, nParabola, nCurve})
        {
            oSet.AddCol(AL_LEFT, nColumn);
        }
        AddConfig(oSet);
    }
}

short PIListCtrlC::GetPIConfig(short nClothoidCurveClothoidMethod)
{
    // Every method other than PIM_RadiusParams, an unknown one included, gives set 0 without an
    // assertion.
    return nClothoidCurveClothoidMethod == PIM_RadiusParams ? 2 : 0;
}

short PIListCtrlC::GetPVIConfig(short nParabolaMethod, short nCurveMethod)
{
    const bool bKnownCurve = nCurveMethod == PIM_Radius || nCurveMethod == PIM_Length;
    // An unknown parabola method gives set 0 whatever the curve method is. An unknown curve method
    // is only reported and then counts as radius, so the parabola's choice is kept.
    if (nParabolaMethod != PIM_Length && nParabolaMethod != PIM_Parameter)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    if (!bKnownCurve)
    {
        UTL_ASSERT_TEXT("false");
    }
    // The parabola method weighs 2 and the curve method 1: parameter with curve length gives 2 + 1
    // = 3, parabola length with radius gives 0.
    const short nBase = nParabolaMethod == PIM_Parameter ? 2 : 0;
    return static_cast<short>(nBase + (nCurveMethod == PIM_Length ? 1 : 0));
}

GUI::ListIteratorC* PIListCtrlC::GetListIterator() const
{
    // The assertion only reports; a null iterator is still returned.
    if (m_poPIListIter == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poPIListIter");
    }
    return m_poPIListIter;
}

bool PIListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    // The data comes from the iterator's current row, and nRowIndex only names the table row that
    // receives it, so the iterator must already stand on the matching row. Without a row no cell
    // is written and the result is false.
    PIRowDataC* poRow = m_poPIListIter != nullptr ? m_poPIListIter->GetCurrentPIRow() : nullptr;
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("0!=pRowData");
        return false;
    }
    if (m_poPIListIter->IsVertical())
    {
        FillPVIRow(*poRow, nRowIndex, oRow);
    }
    else
    {
        FillPIRow(*poRow, nRowIndex, oRow);
    }
    return true;
}

void PIListCtrlC::FillPVIRow(PIRowDataC& oPVI, short nRowIndex, GUI::ListMultiColCtrlC& oRow) const
{
    // The station text is refreshed in the row data as well as in the cell, which is why this
    // writer takes its row non-const.
    oPVI.m_strStation = GUI::FormatChainage(oPVI.m_dStation, 0);
    oRow.SetCellText(COL_Station, nRowIndex, oPVI.m_strStation);
    Write(oRow, COL_Elevation, nRowIndex, oPVI.m_dElevation);
    for (short nColumn : {COL_ParabolaLength, COL_ParabolaParameter, COL_Radius, COL_CurveLength})
    {
        oRow.SetCellText(nColumn, nRowIndex, NO_VALUE);
    }
    // PIM_Unknown singles out no quantity, so all values of the type are shown; a definite method
    // shows only the quantity it names.
    const bool bAny = oPVI.m_eMethod == PIM_Unknown;
    if (oPVI.m_eType == PIE_Parabola)
    {
        const ConfigModelC* poConfig = ConfigOf(m_poPIListIter);
        // With PARAMETER_PERCENT a parameter of 2500 is passed on as 25. Without a configuration
        // it stays unscaled.
        const double dFactor = poConfig != nullptr && poConfig->m_nVtInputMode == PARAMETER_PERCENT ? 0.01 : 1.0;
        if (bAny || oPVI.m_eMethod == PIM_Length)
        {
            Write(oRow, COL_ParabolaLength, nRowIndex, oPVI.m_dLength);
        }
        if (bAny || oPVI.m_eMethod == PIM_Parameter)
        {
            Write(oRow, COL_ParabolaParameter, nRowIndex, oPVI.m_dParameter * dFactor);
        }
    }
    else if (oPVI.m_eType == PIE_Curve)
    {
        if (bAny || oPVI.m_eMethod == PIM_Length)
        {
            Write(oRow, COL_CurveLength, nRowIndex, oPVI.m_dLength);
        }
        if (bAny || oPVI.m_eMethod == PIM_Radius)
        {
            Write(oRow, COL_Radius, nRowIndex, oPVI.m_dRadius);
        }
    }
}

void PIListCtrlC::FillPIRow(const PIRowDataC& oPI, short nRowIndex, GUI::ListMultiColCtrlC& oRow) const
{
    Write(oRow, COL_Easting, nRowIndex, oPI.m_dEasting);
    Write(oRow, COL_Northing, nRowIndex, oPI.m_dNorthing);
    for (short nColumn : {COL_Radius, COL_LengthIn, COL_LengthOut, COL_ParamIn, COL_ParamOut, COL_StartRadius,
                          COL_EndRadius})
    {
        oRow.SetCellText(nColumn, nRowIndex, NO_VALUE);
    }
    const PIElementTypeE eType = oPI.m_eType;
    const PIInputMethodE eMethod = oPI.m_eMethod;
    // The set builders that read the plan leave PIM_Unknown in their rows, so those rows show
    // everything their type has.
    const bool bAny = eMethod == PIM_Unknown;
    const auto Radius = [&] { Write(oRow, COL_Radius, nRowIndex, oPI.m_dRadius); };
    if (eType == PIE_Curve)
    {
        Radius();
        return;
    }
    if (eType == PIE_Clothoid || eType == PIE_Parabola3 || eType == PIE_Bloss)
    {
        const short nLengthColumn = oPI.m_bEntry ? COL_LengthIn : COL_LengthOut;
        const double dLength = oPI.m_bEntry ? oPI.m_dLengthIn : oPI.m_dLengthOut;
        // A partial transition has a radius at each end, so both take the place of the single one.
        // The input method is not consulted, and the parameter stays dashed.
        if (oPI.m_bPartial)
        {
            Write(oRow, COL_StartRadius, nRowIndex, oPI.m_dStartRadius);
            Write(oRow, COL_EndRadius, nRowIndex, oPI.m_dEndRadius);
            Write(oRow, nLengthColumn, nRowIndex, dLength);
            return;
        }
        if (eMethod == PIM_ParamLength || eMethod == PIM_RadiusParam)
        {
            if (eType != PIE_Clothoid)
            {
                UTL_ASSERT_TEXT("CVE::PIE_Clothoid == pRowData->m_eType");
            }
        }
        // Parameter and length already fix a clothoid's radius as A * A / L, for example 100 * 100
        // / 50 = 200, so with PIM_ParamLength the radius stays dashed.
        if (eMethod != PIM_ParamLength)
        {
            Radius();
        }
        if (bAny || eMethod == PIM_RadiusLength || eMethod == PIM_ParamLength)
        {
            Write(oRow, nLengthColumn, nRowIndex, dLength);
        }
        if ((bAny && eType == PIE_Clothoid) || eMethod == PIM_RadiusParam || eMethod == PIM_ParamLength)
        {
            WriteParameterA(oRow, oPI.m_bEntry ? COL_ParamIn : COL_ParamOut, nRowIndex,
                  oPI.m_bEntry ? oPI.m_dParamIn : oPI.m_dParamOut);
        }
        return;
    }
    const bool bEntrySide = eType == PIE_ClothoidCurve || eType == PIE_Parabola3Curve || eType == PIE_BlossCurve;
    const bool bExitSide = eType == PIE_CurveClothoid || eType == PIE_CurveParabola3 || eType == PIE_CurveBloss;
    if (bEntrySide || bExitSide)
    {
        const bool bClothoid = eType == PIE_ClothoidCurve || eType == PIE_CurveClothoid;
        Radius();
        if (bAny || eMethod == PIM_RadiusLength)
        {
            Write(oRow, bEntrySide ? COL_LengthIn : COL_LengthOut, nRowIndex,
                  bEntrySide ? oPI.m_dLengthIn : oPI.m_dLengthOut);
        }
        // FillPairRow stores a parameter for cubic parabola and Bloss pairs too; this test keeps
        // it out of their rows.
        if (bClothoid && (bAny || eMethod == PIM_RadiusParam))
        {
            WriteParameterA(oRow, bEntrySide ? COL_ParamIn : COL_ParamOut, nRowIndex,
                  bEntrySide ? oPI.m_dParamIn : oPI.m_dParamOut);
        }
        return;
    }
    // A PI without a curve, such as the start, the end or a kink, keeps its coordinates and the
    // dashes.
    if (eType == PIE_None)
    {
        return;
    }
    // Sets with a transition on each side, such as PIE_ClothoidClothoid, get this far and fill
    // both the entry and the exit columns.
    Radius();
    if (bAny || eMethod == PIM_RadiusLengths)
    {
        Write(oRow, COL_LengthIn, nRowIndex, oPI.m_dLengthIn);
        Write(oRow, COL_LengthOut, nRowIndex, oPI.m_dLengthOut);
    }
    if (IsClothoidSet(eType) && (bAny || eMethod == PIM_RadiusParams))
    {
        WriteParameterA(oRow, COL_ParamIn, nRowIndex, oPI.m_dParamIn);
        WriteParameterA(oRow, COL_ParamOut, nRowIndex, oPI.m_dParamOut);
    }
}
} // namespace CVE
