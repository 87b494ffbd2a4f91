/*
 * Draws the job's points in map mode 1 and refines their pictures on demand. Draw gives each point
 * that passes the filter a plain or a staked bitmap; GetPictureBitmap later swaps the plain one
 * for a station or measured picture, using owner lists that it reads once and that the next Draw
 * in that mode discards. The drawing and its version rest on the same shared read of the points.
 */
#include "ABLMap/DbPointLayerC.h"

#include "ABLMap/DbPointMapItemC.h"
#include "GUI/MapSymbols.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbSurveyTables.h"

#include <algorithm>

namespace ABL
{
void DbPointLayerC::Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut)
{
    ODM::DbDatabaseC* poDatabase = GetDatabase();
    if (poDatabase == nullptr || nMapMode != 1)
        return;
    // Forgets the owner lists, so that records added since the last drawing can show in the
    // pictures.
    m_oPictureKinds = PictureKindsS();
    // All points in one read, shared by the map screens until the job changes: a job holds
    // up to 10^5 of them.
    const std::shared_ptr<const std::vector<ODM::DbPointS>> spPoints = poDatabase->LoadAllPoints();
    vecOut.reserve(vecOut.size() + spPoints->size());
    for (const ODM::DbPointS& oPoint : *spPoints)
    {
        if (!GetFilter()->Passes(oPoint.m_ulUniqueId) || !GetFilter()->PassesTime(oPoint.m_dCreated))
            continue;
        GUI::MapPrimitiveS oDrawn;
        oDrawn.eKind = GUI::MapPrimitiveS::PK_Point;
        oDrawn.lLayerId = GetId();
        oDrawn.lTag = static_cast<long>(oPoint.m_ulUniqueId);
        oDrawn.vecCoords.emplace_back(oPoint.m_dEast, oPoint.m_dNorth);
        oDrawn.vecHeights.push_back(oPoint.m_dHeight);
        oDrawn.unBitmap = (oPoint.m_ulFlags & FLAG_Staked) != 0 ? GUI::MB_StakedPoint : POINT_BITMAP;
        oDrawn.ulColour = POINT_COLOUR;
        oDrawn.strLabel = oPoint.m_strId.ToUtf8();
        oDrawn.bSelected = IsDrawnSelected(oPoint.m_ulUniqueId);
        vecOut.push_back(std::move(oDrawn));
    }
}

unsigned long long DbPointLayerC::GetDrawingVersion(int)
{
    ODM::DbDatabaseC* poDatabase = GetDatabase();
    return DrawingVersionOf(poDatabase != nullptr ? poDatabase->LoadAllPoints() : nullptr);
}

unsigned int DbPointLayerC::GetPictureBitmap(const GUI::MapPrimitiveS& oDrawn) const
{
    ODM::DbDatabaseC* poDatabase = GetDatabase();
    if (poDatabase == nullptr || oDrawn.unBitmap != POINT_BITMAP)
        return oDrawn.unBitmap;
    // The two table reads wait for the first plain point whose picture is asked for, and then
    // serve all the others of this drawing.
    if (!m_oPictureKinds.bRead)
    {
        m_oPictureKinds.vecStations = poDatabase->FindRecordOwners(ODM::OK_Point, ODM::TABLE_TpsStation);
        m_oPictureKinds.vecMeasured = poDatabase->FindRecordOwners(ODM::OK_Point, ODM::TABLE_TpsMeasurement);
        m_oPictureKinds.bRead = true;
    }
    const auto ulPoint = static_cast<unsigned long>(oDrawn.lTag);
    // The binary search relies on FindRecordOwners returning ascending ids. Stations are asked
    // first, so a point that is both a station and measured shows as a station.
    if (std::binary_search(m_oPictureKinds.vecStations.begin(), m_oPictureKinds.vecStations.end(), ulPoint))
        return GUI::MB_Station;
    if (std::binary_search(m_oPictureKinds.vecMeasured.begin(), m_oPictureKinds.vecMeasured.end(), ulPoint))
        return GUI::MB_MeasuredPoint;
    return oDrawn.unBitmap;
}

GUI::MapItemCollectionC::ItemPtrT DbPointLayerC::CreateItem(unsigned long ulUniqueId) const
{
    return GUI::MapItemCollectionC::ItemPtrT(
        new DbPointMapItemC(ODM::DbObjectC(GetDatabase(), ODM::OK_Point, ulUniqueId)));
}
} // namespace ABL
