#pragma once
#include "Common/StringC.h"
#include "TRI_Triangulation.h"

namespace ODM
{
class DbDatabaseC;
class DbVariantC;
} // namespace ODM

namespace TRI
{
// Stores the triangulation as one terrain-model feature (type 15) of the job database,
// every triangle with its corners N1, N2, N3 (with their tags as point identifiers when
// bPointIds). An existing model of the name is replaced only with bOverwrite, in the same
// transaction as the new one is written, so that a failed store keeps it. Sends events 8,
// 9 for every step-th triangle, 10 and 11 to the triangulation's event handler. Failures
// are engine errors: 20005 (not to be overwritten), 20011 (bExtended), 30006 (the job
// could not be written).
void StoreTerrainModel(const StringC& strName, ODM::DbDatabaseC& oDatabase, const TriangulationC& oTriangulation,
                       bool bOverwrite, bool bPointIds, bool bExtended, const ODM::DbVariantC* poAttributeInfo,
                       const ODM::DbVariantC* poSensorInfo);
} // namespace TRI
