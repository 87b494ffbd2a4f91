#include "ABL/DbPointLayerC.h"

#include "ODM/DbDatabaseC.h"

namespace ABL
{
void DbPointLayerC::Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut)
{
    if (m_poDatabase == nullptr || nMapMode != 1)
        return;
    for (const ODM::DbObjectC& oRef : m_poDatabase->FindPoints(ODM::DbPointFilterS()))
    {
        ODM::DbPointS oPoint;
        if (!m_poDatabase->LoadPoint(oRef, oPoint))
            continue;
        GUI::MapPrimitiveS oDrawn;
        oDrawn.eKind = GUI::MapPrimitiveS::PK_Point;
        oDrawn.lLayerId = GetId();
        oDrawn.lTag = static_cast<long>(oRef.GetId());
        oDrawn.vecCoords.emplace_back(oPoint.m_dEast, oPoint.m_dNorth);
        oDrawn.unBitmap = POINT_BITMAP;
        oDrawn.strLabel = oPoint.m_strId.ToUtf8();
        oDrawn.bSelected = GetSelection().Contains(oRef.GetId());
        vecOut.push_back(std::move(oDrawn));
    }
}
} // namespace ABL
