#pragma once
#include <string>
#include "ODM/DbDatabaseC.h"
#include "ODM/DbObjectC.h"

namespace GMP
{
class TerrainModelC;
} // namespace GMP

namespace KRT
{
// Writes the points and triangles of a terrain-model feature in the blocks of the DTM
// layout (RoadJobLayout.h): each block is written once it is full, the rest by Finish.
class TerrainModelBlocksC
{
public:
    TerrainModelBlocksC(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oFeature);

    // Points are numbered from 0 in the order they are added.
    void AddPoint(double dEast, double dNorth, double dHeight);
    // The identifiers, when written, go point by point in the same order.
    void AddPointId(unsigned long ulId);
    void AddFace(unsigned int unA, unsigned int unB, unsigned int unC);
    void Finish();

    // The whole model, its point identifiers only when one of its points has one.
    static void Write(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oFeature, const GMP::TerrainModelC& oModel);

private:
    struct BlockS
    {
        const char* pszTable;
        size_t nPerRecord;
        std::string strData;
        size_t nInBlock = 0;
        size_t nBlock = 0;
    };
    void Counted(BlockS& oBlock);
    void Flush(BlockS& oBlock);

    ODM::DbDatabaseC& m_oDatabase;
    ODM::DbObjectC m_oFeature;
    BlockS m_oPoints;
    BlockS m_oIds;
    BlockS m_oFaces;
};
} // namespace KRT
