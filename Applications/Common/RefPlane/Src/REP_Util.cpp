/*
 * Converts positions to grid positions with orthometric height and reads stored points from the
 * job's database. EnsureGridPosition and ConvPlaneDefPoint both rely on ToGrid, which answers with
 * a refusal whose number is 0 on success. They let it fill a separate position and copy that back
 * only on success. ReadDbPoint does no conversion to the grid itself.
 */
#include "REP_Util.h"
#include "ABL/DBCommonFunctionsC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"

namespace REP
{
namespace
{
// Why a position cannot define a plane: its message number and text token.
struct RefusalS
{
    long lNumber;
    unsigned long ulToken;
};
// Number 0 marks success for the callers, so a real refusal needs another number.
constexpr RefusalS REFUSED_NONE{0, 0};
constexpr RefusalS REFUSED_NOT_3D{6309, 55};       // M_RP_POS_OR_HEIGHT_ONLY_PNT_TOK
constexpr RefusalS REFUSED_NO_GRID{6302, 54};      // M_RP_CANNOT_CONVERT_TO_GRID_TOK
constexpr RefusalS REFUSED_NO_ORTHO{6307, 56};     // M_RP_CANNOT_COMPUTE_ORTHO_HEIGHT_TOK

// Dimension 3 is not enough: a position with an undefined height is still incomplete.
bool IsComplete(const SensorData::PositionC& oPosition)
{
    return oPosition.GetDimension() == 3 && oPosition.HasPlan() && !GMP::IsUndefined(oPosition.GetHeight());
}

// The grid position with its orthometric height into the output, or the refusal.
RefusalS ToGrid(const SensorData::PositionC& oPosition, SensorData::PositionC& oGrid)
{
    if (!IsComplete(oPosition))
    {
        return REFUSED_NOT_3D;
    }
    const CVT::ConverterC oConverter;
    try
    {
        oConverter.Convert(oPosition, oGrid);
    }
    catch (const CVT::ErrorC&)
    {
        return REFUSED_NO_GRID;
    }
    if (oGrid.GetHeightKind() == SensorData::PositionC::HK_Orthometric)
    {
        return REFUSED_NONE;
    }
    // A second try block keeps the two failures apart: a failed conversion gives 6302, a failed
    // height 6307.
    try
    {
        oConverter.ComputeOrthometricHeight(oGrid);
    }
    catch (const CVT::ErrorC&)
    {
        return REFUSED_NO_ORTHO;
    }
    return REFUSED_NONE;
}
} // namespace

bool EnsureGridPosition(SensorData::PositionC& oPosition)
{
    SensorData::PositionC oGrid;
    if (ToGrid(oPosition, oGrid).lNumber != 0)
    {
        return false;
    }
    oPosition = oGrid;
    return true;
}

bool ConvPlaneDefPoint(const StringC& strPointId, bool bShowMessage, SensorData::PositionC& oPosition)
{
    SensorData::PositionC oGrid;
    const RefusalS oRefusal = ToGrid(oPosition, oGrid);
    if (oRefusal.lNumber == 0)
    {
        oPosition = oGrid;
        return true;
    }
    // The flag decides only about the message box; the answer is false either way.
    if (bShowMessage)
    {
        ABL::MessageBoxC oBox(0, oRefusal.lNumber, ODM::DbApplicationC::AT_ReferencePlane, oRefusal.ulToken,
                              GUI::MessageDialogC::BTN_Ok);
        oBox.AddArgument(strPointId);
        oBox.Run();
    }
    return false;
}

bool ReadDbPoint(const ODM::DbObjectC& oPoint, SensorData::PositionC& oPosition, StringC& strPointId,
                 unsigned long& ulKey)
{
    if (oPoint.IsNull() || oPoint.GetDatabase() == nullptr)
    {
        return false;
    }
    try
    {
        ODM::DbPointS oStored;
        // The lowest flag bit marks a deleted point: flags 3 are refused, flags 2 pass.
        if (!oPoint.GetDatabase()->LoadPoint(oPoint, oStored) || (oStored.m_ulFlags & 1ul) != 0)
        {
            return false;
        }
        ABL::DbTransactionGuardC oTransaction(0, 0);
        if (!ABL::DBCommonFunctionsC::ReadPointPosition(oPoint, oPosition))
        {
            return false;
        }
        // A return before this step leaves the caller's id and key as they were.
        strPointId = oStored.m_strId;
        ulKey = oPoint.GetId();
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, false);
        return false;
    }
}
} // namespace REP
