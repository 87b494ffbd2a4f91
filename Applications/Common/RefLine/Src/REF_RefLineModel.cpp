/*
 * Keeps the shared state of the reference-line applications in typed model items that controllers
 * read and write by id. The constructor declares a common set of items, and controllers add the
 * ones they own through DeclareMissingItems before using them. Getters and setters go through a
 * few helpers that turn a failed item access into an assertion and then carry on with a default.
 * Two further models, for line selection and for measuring, are created on first request and held
 * by reference until the destructor. Stored values stay in the user's sense, and reversal of the
 * line is applied when the segment index is read.
 */
#include "REF_RefLineModel.h"

#include "REF_ConfigModel.h"

#include "GTK_Model.h"
#include "SAO_SaoModel.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace REF
{
namespace
{
using ItemDeclarationS = RefLineModelC::ItemDeclarationS;

// Builds one table row and turns its arguments into the assertion text, so a failed declaration
// names its own item, as in "AddItem(MI_LINE_INDEX, VT_Long)".
#define REF_ITEM(id, type) {RefLineModelC::id, GUI::ModelC::type, "AddItem(" #id ", " #type ")"}
// The items every controller finds; the others are declared by the controllers that own them.
const ItemDeclarationS g_aItems[] = {
    REF_ITEM(MI_LINE_INDEX, VT_Long),
    REF_ITEM(MI_LINE_NAME, VT_String),
    REF_ITEM(MI_LINE_TYPE, VT_String),
    REF_ITEM(MI_LINE_LENGTH, VT_Real),
    REF_ITEM(MI_DEFINED_DIST_ALONG_LINE, VT_Real),
    REF_ITEM(MI_LINE_START_CHAINAGE, VT_Real),
    REF_ITEM(MI_DEFINED_CHAINAGE, VT_Real),
    REF_ITEM(MI_DEFINED_OFFSET, VT_Real),
    REF_ITEM(MI_DEFINED_VERTICAL_OFFSET, VT_Real),
    REF_ITEM(MI_REVERSE_LINE, VT_Boolean),
    REF_ITEM(MI_SEGMENT_INDEX, VT_Long),
    REF_ITEM(MI_NUMBER_OF_SEGMENTS, VT_Long),
    REF_ITEM(MI_SLOPE_RATIO_DEFINED, VT_Real),
    REF_ITEM(MI_SLOPE_RATIO_MEAS, VT_Real),
    REF_ITEM(MI_SLOPE_DIST_HINGE, VT_Real),
    REF_ITEM(MI_SLOPE_DIST_LINE, VT_Real),
    REF_ITEM(MI_SLOPE_HEIGHT_DIFF, VT_Real),
    REF_ITEM(MI_DTM_HEIGHT, VT_Real),
    REF_ITEM(MI_DTM_HEIGHT_DIFF, VT_Real),
    REF_ITEM(MI_DTM_LAYER, VT_String),
    REF_ITEM(MI_INCREMENT_VALUE, VT_Real),
    REF_ITEM(MI_CURVE_INCREMENT_VALUE, VT_Real),
    REF_ITEM(MI_RADIUS_LIMIT, VT_Real),
    REF_ITEM(MI_USE_INCREMENTS, VT_Boolean),
    REF_ITEM(MI_USE_DIFFERENT_INCREMENTS, VT_Boolean),
    REF_ITEM(MI_ACTION_AFTER_STORING, VT_Short),
};
#undef REF_ITEM
} // namespace

// Takes a counted reference on the configuration model through its model base, which keeps it
// alive as long as this model. A null configuration is accepted here, but GetSaoModel asserts on
// it later.
RefLineModelC::RefLineModelC(ConfigModelC* poConfigModel) : m_poConfigModel(poConfigModel)
{
    if (m_poConfigModel != nullptr)
    {
        if (GUI::ModelC* poModelBase = m_poConfigModel->GetModelBase())
        {
            poModelBase->AddRef();
        }
    }
    DeclareItems();
}

// Gives back one reference for each one taken: the constructor's on the configuration and those of
// the two models created on demand. A model that was never requested is still null and is skipped.
RefLineModelC::~RefLineModelC()
{
    // Before the configuration model, which the measuring model it holds was built on.
    if (m_poSaoModel != nullptr)
    {
        m_poSaoModel->Release();
    }
    if (m_poConfigModel != nullptr)
    {
        if (GUI::ModelC* poModelBase = m_poConfigModel->GetModelBase())
        {
            poModelBase->Release();
        }
    }
    if (m_poGtkModel != nullptr)
    {
        m_poGtkModel->Release();
    }
}

// A row that cannot be added raises its assertion and the loop goes on, so one failure does not
// keep the remaining items from being declared.
void RefLineModelC::DeclareItems()
{
    for (const ItemDeclarationS& oItem : g_aItems)
    {
        if (!AddItem(oItem.lId, oItem.eType))
        {
            UTL_ASSERT_TEXT(oItem.pszAssertion);
        }
    }
    // Has to follow the loop, since the item must exist before it can take a value. The start
    // value is a quarter of pi, a slope of 45 degrees.
    SetReal(MI_SLOPE_RATIO_DEFINED, 0.25 * std::numbers::pi, "SetItemVal(MI_SLOPE_RATIO_DEFINED, 0.25 * M_PI)");
}

// Can be called repeatedly with overlapping lists: an item that is already there is skipped and
// not added again. Its type is not compared with the requested one, so controllers sharing an id
// must agree on the type.
void RefLineModelC::DeclareMissingItems(std::initializer_list<ItemDeclarationS> oItems)
{
    for (const ItemDeclarationS& oItem : oItems)
    {
        if (!HasItem(oItem.lId) && !AddItem(oItem.lId, oItem.eType))
        {
            UTL_ASSERT_TEXT(oItem.pszAssertion);
        }
    }
}

// Creates the model once and returns the same one afterwards. The reference taken here belongs to
// this model, so a caller that keeps the pointer longer needs a reference of its own.
GTK::GtkModelC* RefLineModelC::GetGtkModel()
{
    if (m_poGtkModel == nullptr)
    {
        m_poGtkModel = new GTK::GtkModelC();
        m_poGtkModel->AddRef();
        // Reference lines live in the data job: a line imported here is stored there, and
        // only lines made of straights and arcs can be staked.
        m_poGtkModel->m_bExclude3D = false;
        m_poGtkModel->m_bExcludeAreas = true;
        m_poGtkModel->m_bLinesArcsOnly = true;
        m_poGtkModel->m_eJobUsage = ABL::JobHelperC::JUT_DataJob;
    }
    return m_poGtkModel;
}

// Created on first use like the model above, with the configuration attached before the settings
// are loaded. A missing configuration raises the assertion, and null is then passed on.
SAO::SaoModelC* RefLineModelC::GetSaoModel()
{
    if (m_poSaoModel == nullptr)
    {
        m_poSaoModel = new SAO::SaoModelC();
        m_poSaoModel->AddRef();
        if (m_poConfigModel == nullptr)
        {
            UTL_ASSERT_TEXT("0!=m_poConfigModel");
        }
        m_poSaoModel->SetConfigModel(m_poConfigModel);
        m_poSaoModel->LoadSettings();
    }
    return m_poSaoModel;
}

// A null assertion text makes the read silent, for items that may rightly have no value yet. The
// result starts at 0.0, so a caller cannot tell an unset item from a stored zero; GetItemValue
// keeps that difference.
double RefLineModelC::GetReal(long lId, const char* pszAssertion) const
{
    double dValue = 0.0;
    if (!GetItemVal(lId, dValue) && pszAssertion != nullptr)
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
    return dValue;
}

void RefLineModelC::SetReal(long lId, double dValue, const char* pszAssertion)
{
    if (!SetItemVal(lId, dValue))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
}

short RefLineModelC::GetShortItem(long lId, const char* pszAssertion) const
{
    short sValue = 0;
    if (!GetItemVal(lId, sValue))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
    return sValue;
}

void RefLineModelC::SetShortItem(long lId, short sValue, const char* pszAssertion)
{
    if (!SetItemVal(lId, sValue))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
}

double RefLineModelC::GetDefinedChainage() const
{
    return GetReal(MI_DEFINED_CHAINAGE, "GetItemVal(MI_DEFINED_CHAINAGE, dChainage)");
}

double RefLineModelC::GetDefinedDistAlong() const
{
    return GetReal(MI_DEFINED_DIST_ALONG_LINE, "GetItemVal(MI_DEFINED_DIST_ALONG_LINE, dDist)");
}

// Sets the distance, its base and the chainage together, and puts the stepper back to the defined
// position so that no earlier stepping state outlives the new one. The chainage is not derived
// from the distance, so the caller must pass a matching pair. The base distance is not in the
// common table and has to be declared by a controller first.
void RefLineModelC::SetDefinedDistance(double dDistAlong, double dChainage)
{
    SetReal(MI_DEFINED_DIST_ALONG_LINE, dDistAlong, "SetItemVal(MI_DEFINED_DIST_ALONG_LINE, dDistAlong)");
    SetReal(MI_BASE_DIST_ALONG_LINE, dDistAlong, "SetItemVal(MI_BASE_DIST_ALONG_LINE, dDistAlong)");
    SetReal(MI_DEFINED_CHAINAGE, dChainage, "SetItemVal(MI_DEFINED_CHAINAGE, dChainage)");
    m_lStepperState = STEPPER_DEFINED_POSITION;
}

void RefLineModelC::SetDesignPosition(double dNorth, double dEast)
{
    SetReal(MI_DESIGN_NORTHING, dNorth, "SetItemVal(MI_DESIGN_NORTHING, dNorth)");
    SetReal(MI_DESIGN_EASTING, dEast, "SetItemVal(MI_DESIGN_EASTING, dEast)");
}

// Empties both items instead of writing zero, because 0.0 is itself a possible coordinate.
void RefLineModelC::ClearDesignPosition()
{
    if (!SetItemEmpty(MI_DESIGN_NORTHING))
    {
        UTL_ASSERT_TEXT("SetItemEmpty(MI_DESIGN_NORTHING)");
    }
    if (!SetItemEmpty(MI_DESIGN_EASTING))
    {
        UTL_ASSERT_TEXT("SetItemEmpty(MI_DESIGN_EASTING)");
    }
}

bool RefLineModelC::GetApplyShifts() const
{
    bool bUse = false;
    // Shifts never set, or never offered, are not applied.
    if (!GetItemValOrKeep(MI_APPLY_SHIFTS, bUse) && HasItem(MI_APPLY_SHIFTS))
    {
        UTL_ASSERT_TEXT("GetItemVal(MI_APPLY_SHIFTS, bUse)");
    }
    return bUse;
}

void RefLineModelC::SetApplyShifts(bool bUse)
{
    if (!SetItemVal(MI_APPLY_SHIFTS, bUse))
    {
        UTL_ASSERT_TEXT("SetItemVal(MI_APPLY_SHIFTS, bUse)");
    }
}

// Reads without an assertion, so an offset that was never entered counts as 0.0, on the line
// itself.
double RefLineModelC::GetDefinedOffset() const
{
    return GetReal(MI_DEFINED_OFFSET, nullptr);
}

double RefLineModelC::GetDefinedVerticalOffset() const
{
    return GetReal(MI_DEFINED_VERTICAL_OFFSET, nullptr);
}

// The sign does not matter and the limit itself counts: -0.002 is an offset, 0.0004 is not.
bool RefLineModelC::HasDefinedOffset() const
{
    return std::fabs(GetDefinedOffset()) >= 0.001;
}

double RefLineModelC::GetChainage() const
{
    return GetReal(MI_CHAINAGE, "GetItemVal(MI_CHAINAGE, dChainage)");
}

void RefLineModelC::SetChainage(double dChainage)
{
    SetReal(MI_CHAINAGE, dChainage, "SetItemVal(MI_CHAINAGE, dChainage)");
}

double RefLineModelC::GetSlopeRatioDefined() const
{
    return GetReal(MI_SLOPE_RATIO_DEFINED, "GetItemVal(MI_SLOPE_RATIO_DEFINED, dSlopeGrade)");
}

void RefLineModelC::SetSlopeRatioDefined(double dSlopeGrade)
{
    SetReal(MI_SLOPE_RATIO_DEFINED, dSlopeGrade, "SetItemVal(MI_SLOPE_RATIO_DEFINED, dSlopeGrade)");
}

// Gives the same slope measured from the other axis, in radians: a stored 0.5 becomes about
// 1.0708, while the 45 degree start value maps to itself.
double RefLineModelC::GetSlopeRatioDefinedComplement() const
{
    return 0.5 * std::numbers::pi - GetSlopeRatioDefined();
}

double RefLineModelC::GetSlopeHingeHzOffset() const
{
    return GetReal(MI_SLOPE_HINGE_HZ_OFFSET, "GetItemVal(MI_SLOPE_HINGE_HZ_OFFSET, dOffset)");
}

void RefLineModelC::SetSlopeHingeHzOffset(double dHingeOffset)
{
    SetReal(MI_SLOPE_HINGE_HZ_OFFSET, dHingeOffset, "SetItemVal(MI_SLOPE_HINGE_HZ_OFFSET, dHingeOffset)");
}

double RefLineModelC::GetSlopeHingeVtOffset() const
{
    return GetReal(MI_SLOPE_HINGE_VT_OFFSET, "GetItemVal(MI_SLOPE_HINGE_VT_OFFSET, dOffset)");
}

void RefLineModelC::SetSlopeHingeVtOffset(double dHingeOffset)
{
    SetReal(MI_SLOPE_HINGE_VT_OFFSET, dHingeOffset, "SetItemVal(MI_SLOPE_HINGE_VT_OFFSET, dHingeOffset)");
}

// Turns the angle only when there is a measured value. An invalid result passes through unchanged,
// so the caller must check the flag before using the number.
OptionalDoubleC RefLineModelC::GetSlopeRatioMeasComplement() const
{
    OptionalDoubleC oValue = GetSlopeRatioMeas();
    if (oValue.m_bValid)
    {
        oValue.m_dValue = 0.5 * std::numbers::pi - oValue.m_dValue;
    }
    return oValue;
}

// Inverse of the getter above: the angle is turned back before it is stored, so the item keeps one
// convention. The validity flag is copied from the input along with the rest, and SetItemValue
// receives both.
void RefLineModelC::SetSlopeRatioMeasComplement(const OptionalDoubleC& oValue)
{
    OptionalDoubleC oAngle = oValue;
    oAngle.m_dValue = 0.5 * std::numbers::pi - oValue.m_dValue;
    SetItemValue(MI_SLOPE_RATIO_MEAS, oAngle);
}

short RefLineModelC::GetGridNextLineMode() const
{
    return GetShortItem(MI_GRID_NEXT_LINE_MODE, "GetItemVal(MI_GRID_NEXT_LINE_MODE, sMode)");
}

void RefLineModelC::SetGridNextLineMode(short sMode)
{
    SetShortItem(MI_GRID_NEXT_LINE_MODE, sMode, "SetItemVal(MI_GRID_NEXT_LINE_MODE, (short) eMode)");
}

short RefLineModelC::GetGridPointIdMode() const
{
    return GetShortItem(MI_GRID_POINTID_MODE, "GetItemVal(MI_GRID_POINTID_MODE, sMode)");
}

void RefLineModelC::SetGridPointIdMode(short sMode)
{
    SetShortItem(MI_GRID_POINTID_MODE, sMode, "SetItemVal(MI_GRID_POINTID_MODE, (short) eMode)");
}

bool RefLineModelC::IsReverseLine() const
{
    bool bReverse = false;
    // A line never reversed is used forward.
    if (!GetItemValOrKeep(MI_REVERSE_LINE, bReverse))
    {
        UTL_ASSERT_TEXT("GetItemVal(MI_REVERSE_LINE, bReverse)");
    }
    return bReverse;
}

void RefLineModelC::SetReverseLine(bool bRev)
{
    if (!SetItemVal(MI_REVERSE_LINE, bRev))
    {
        UTL_ASSERT_TEXT("SetItemVal(MI_REVERSE_LINE, bRev)");
    }
}

// A direction that was never set reads as forward, so the first toggle reverses the line. The
// stored segment index stays as it is; GetSegmentIndex counts it from the other end from then on.
void RefLineModelC::ToggleReverseLine()
{
    SetReverseLine(!IsReverseLine());
}

// Converts the stored index, which counts from 1 in the direction of use, into an index from 0 in
// the line's own direction. With 5 segments, a stored 2 gives 1 on a forward line and 5 - 1 - 1 =
// 3 on a reversed one.
unsigned long RefLineModelC::GetSegmentIndex() const
{
    long lIndex = 0;
    if (!GetItemVal(MI_SEGMENT_INDEX, lIndex))
    {
        UTL_ASSERT_TEXT("GetItemVal(MI_SEGMENT_INDEX, ulIndex)");
    }
    // A segment index below 1 counts as the first segment.
    if (lIndex < 1)
    {
        UTL_ASSERT_TEXT("ulIndex >= 1");
        lIndex = 1;
    }
    // The subtraction is done while the value is still signed and at least 1, so the unsigned
    // result cannot wrap around.
    const unsigned long ulIndex = static_cast<unsigned long>(lIndex - 1);
    if (!IsReverseLine())
    {
        return ulIndex;
    }
    long lCount = 0;
    if (!GetItemVal(MI_NUMBER_OF_SEGMENTS, lCount))
    {
        return ulIndex;
    }
    // Guards the unsigned subtraction below: with 3 segments and an index of 3 it would wrap to a
    // huge number. In that case, and when the count cannot be read, the index is returned
    // unmirrored.
    if (lCount <= 0 || static_cast<unsigned long>(lCount) <= ulIndex)
    {
        UTL_ASSERT_TEXT("ulCount > 0");
        return ulIndex;
    }
    return static_cast<unsigned long>(lCount) - ulIndex - 1;
}

// Separates an empty item from a stored zero: an empty one comes back with the flag as the default
// constructor left it. A read that fails on an item that is not empty raises the assertion and is
// still marked valid.
OptionalDoubleC RefLineModelC::GetItemValue(long lId) const
{
    OptionalDoubleC oValue;
    if (GetItemVal(lId, oValue.m_dValue))
    {
        oValue.m_bValid = true;
    }
    else if (!IsItemEmpty(lId))
    {
        oValue.m_bValid = true;
        UTL_ASSERT_TEXT("GetItemVal(uiId, oValue.m_dValue)");
    }
    return oValue;
}
} // namespace REF
