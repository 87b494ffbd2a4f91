/*
 * Writes a terrain model into a job as text blocks, many points, ids or faces to a record. Write
 * feeds the model through the Add methods, each of which appends its numbers to a block and lets
 * Counted flush the block when it is full. Finish then writes what remains.
 */
#include "KRT/TerrainModelBlocksC.h"
#include <charconv>
#include <cstdio>
#include "GMP/TerrainModelC.h"
#include "KRT/RoadJobLayout.h"

namespace KRT
{
namespace RJL = RoadJobLayout;

namespace
{
// The space goes before a number, never after the last. to_chars writes the shortest text that
// reads back as the same value, so coordinates lose nothing, and 32 characters hold any double or
// integer in that form.
template <class T>
void AppendNumber(std::string& strOut, T value)
{
    char szBuffer[32];
    const auto oResult = std::to_chars(szBuffer, szBuffer + sizeof(szBuffer), value);
    if (!strOut.empty())
        strOut += ' ';
    strOut.append(szBuffer, oResult.ptr);
}

// Leading zeros make codes of equal width sort as text in the order of their numbers, so that
// block 10 does not come before block 2.
std::string Code(size_t nIndex)
{
    char szCode[16];
    std::snprintf(szCode, sizeof(szCode), "%0*zu", RJL::CODE_DIGITS, nIndex);
    return szCode;
}

} // namespace

TerrainModelBlocksC::TerrainModelBlocksC(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oFeature)
    : m_oDatabase(oDatabase), m_oFeature(oFeature), m_oPoints{RJL::TBL_DTM_POINTS, RJL::DTM_POINTS_PER_RECORD, {}},
      m_oIds{RJL::TBL_DTM_POINT_IDS, RJL::DTM_POINTS_PER_RECORD, {}},
      m_oFaces{RJL::TBL_DTM_FACES, RJL::DTM_FACES_PER_RECORD, {}}
{
}

void TerrainModelBlocksC::AddPoint(double dEast, double dNorth, double dHeight)
{
    AppendNumber(m_oPoints.strData, dEast);
    AppendNumber(m_oPoints.strData, dNorth);
    AppendNumber(m_oPoints.strData, dHeight);
    Counted(m_oPoints);
}

void TerrainModelBlocksC::AddPointId(unsigned long ulId)
{
    AppendNumber(m_oIds.strData, ulId);
    Counted(m_oIds);
}

void TerrainModelBlocksC::AddFace(unsigned int unA, unsigned int unB, unsigned int unC)
{
    for (unsigned int unIndex : {unA, unB, unC})
        AppendNumber(m_oFaces.strData, unIndex);
    Counted(m_oFaces);
}

// Counts entries, not numbers: a point adds three numbers but one to the count.
void TerrainModelBlocksC::Counted(BlockS& oBlock)
{
    if (++oBlock.nInBlock == oBlock.nPerRecord)
        Flush(oBlock);
}

// With three entries to a record, seven points give blocks 0 and 1 when full and block 2 with one
// point from Finish. Six leave nothing over, and the check for an empty block avoids a record
// without data.
void TerrainModelBlocksC::Flush(BlockS& oBlock)
{
    if (oBlock.nInBlock == 0)
        return;
    ODM::DbGenericResultC oRecord = m_oDatabase.CreateRecord(m_oFeature, oBlock.pszTable, Code(oBlock.nBlock++).c_str());
    oRecord.SetField(RJL::FLD_DATA, ODM::DbVariantC(ODM::VT_Text, oBlock.strData.c_str(), -1));
    oRecord.SetField(RJL::FLD_COUNT, ODM::DbVariantC(ODM::VT_Long, static_cast<long>(oBlock.nInBlock), 0));
    oBlock.strData.clear();
    oBlock.nInBlock = 0;
}

void TerrainModelBlocksC::Finish()
{
    Flush(m_oPoints);
    Flush(m_oIds);
    Flush(m_oFaces);
}

void TerrainModelBlocksC::Write(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oFeature,
                                const GMP::TerrainModelC& oModel)
{
    TerrainModelBlocksC oBlocks(oDatabase, oFeature);
    for (const GMP::TerrainModelC::PointS& oPoint : oModel.GetPoints())
    {
        oBlocks.AddPoint(oPoint.dX, oPoint.dY, oPoint.dZ);
        // Added in step with the points and with the same number to a record, so an id has the
        // same block and place as its point.
        if (oModel.HasPointIds())
            oBlocks.AddPointId(oPoint.ulPointId);
    }
    for (const GMP::TerrainModelC::FaceT& aFace : oModel.GetFaces())
        oBlocks.AddFace(aFace[0], aFace[1], aFace[2]);
    oBlocks.Finish();
}
} // namespace KRT
