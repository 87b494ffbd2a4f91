// The grid converter of the stake-out and survey models.
#include "ABL/GridConverterC.h"
#include "CNV/ConverterC.h"

#include <gtest/gtest.h>

namespace
{
using SensorData::PositionC;

TEST(GridConverterTest, AGridPositionPassesAndAnyOtherFailsWithTheConvertersCodeLeftUntouched)
{
    struct CaseS
    {
        short nKind;
        bool bConverts;
    };
    const CaseS aCases[] = {{PositionC::CK_Grid, true},       {PositionC::CK_None, false}, {PositionC::CK_Geodetic, false},
                            {PositionC::CK_Cartesian, false}, {PositionC::CK_Local, false}, {PositionC::CK_Grid, true}};
    CNV::ConverterC::SetFailureCode(47);
    ABL::GridConverterC oConverter;
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nKind);
        PositionC oPosition(10.0, 20.0, 3.0, 3, oCase.nKind);
        oPosition.SetHeightKind(PositionC::HK_Orthometric);
        EXPECT_EQ(oCase.bConverts, oConverter.Convert(oPosition));
        EXPECT_EQ(oCase.bConverts ? 0 : 47, oConverter.GetErrorCode());
        EXPECT_EQ(10.0, oPosition.GetEast());
        EXPECT_EQ(20.0, oPosition.GetNorth());
        EXPECT_EQ(3.0, oPosition.GetHeight());
        EXPECT_EQ(oCase.nKind, oPosition.GetCoordinateKind());
        EXPECT_EQ(PositionC::GD_Local, oPosition.GetGeodeticDatum());
        EXPECT_EQ(PositionC::HK_Orthometric, oPosition.GetHeightKind());
    }
    CNV::ConverterC::SetFailureCode(CNV::ConverterC::DEFAULT_FAILURE_CODE);
    EXPECT_FALSE(oConverter.IsMirrored());
}
} // namespace
