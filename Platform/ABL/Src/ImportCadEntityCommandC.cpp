/*
 * Stores the vertices of the CAD entity selected on the map as points in the database of its
 * layer. FindSelectedEntity serves both IsExecutable and Import, so what is checked is also what
 * is imported. All points of an entity are written in one transaction, and each gets an id made
 * from the entity's name.
 */
#include "ABL/ImportCadEntityCommandC.h"

#include "ABLMap/CadDrawingC.h"
#include "ABLMap/CadLayerC.h"
#include "ABLMap/CadMapItemC.h"
#include "ABL/IdGeneratorC.h"
#include "ABL/ReportDbError.h"
#include "GUI/MapDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"

#include <string>

namespace ABL
{
namespace
{
StringC VertexId(const CadEntityS& oEntity, size_t nIndex)
{
    // A point entity keeps the bare name, others get the vertex number counted from 1: "WALL"
    // gives "WALL.1", "WALL.2". An entity without a name uses "CAD".
    const StringC strName = oEntity.strName.IsEmpty() ? StringC(L"CAD") : oEntity.strName;
    if (oEntity.lKind == CadEntityS::CE_Point)
        return strName;
    return StringC::FromUtf8(strName.ToUtf8() + "." + std::to_string(nIndex + 1));
}
} // namespace

ImportCadEntityCommandC::ImportCadEntityCommandC(GUI::MapDialogC* poMapDialog, GUI::ControllerC* poOwner)
    : m_poMapDialog(poMapDialog), m_poOwner(poOwner)
{
}

const CadEntityS* ImportCadEntityCommandC::FindSelectedEntity(CadLayerC*& poLayer) const
{
    if (m_poMapDialog == nullptr)
        return nullptr;
    // The first selected entity in layer order wins and further ones are ignored; layers that are
    // not CAD layers are passed over.
    for (size_t n = 0; n < m_poMapDialog->GetLayerCount(); ++n)
    {
        auto* poCad = dynamic_cast<CadLayerC*>(m_poMapDialog->GetLayerAt(n));
        if (poCad == nullptr)
            continue;
        const GUI::MapItemCollectionC& oSelection = poCad->GetSelection();
        for (unsigned long ul = 0; ul < oSelection.GetItemCount(); ++ul)
        {
            const auto* poItem = dynamic_cast<const CadMapItemC*>(oSelection.GetItem(ul).get());
            if (const CadEntityS* poEntity = poItem == nullptr ? nullptr : poItem->GetEntity())
            {
                // Set only together with a found entity, so callers must test the result before
                // they use poLayer.
                poLayer = poCad;
                return poEntity;
            }
        }
    }
    return nullptr;
}

bool ImportCadEntityCommandC::IsExecutable()
{
    CadLayerC* poLayer = nullptr;
    return FindSelectedEntity(poLayer) != nullptr && poLayer->GetDatabase() != nullptr &&
           !poLayer->GetDatabase()->IsReadOnly();
}

ODM::DbObjectC ImportCadEntityCommandC::Import()
{
    if (!IsExecutable())
        return ODM::DbObjectC();
    // IsExecutable has just found an entity and a writable database, which is why both results are
    // dereferenced below without a test.
    CadLayerC* poLayer = nullptr;
    // Copied: the drawing may change while the points are written.
    const CadEntityS oEntity = *FindSelectedEntity(poLayer);
    ODM::DbDatabaseC& oJob = *poLayer->GetDatabase();
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        ODM::DbObjectC oFirst;
        for (size_t n = 0; n < oEntity.vecVertices.size(); ++n)
        {
            const GMP::Point3DC& oVertex = oEntity.vecVertices[n];
            ODM::DbPointS oPoint;
            // Steps past ids the job holds: if "WALL.1" is taken and "WALL.2" is free, the first
            // vertex is stored as "WALL.2".
            oPoint.m_strId = IdGeneratorC::NextFree(VertexId(oEntity, n), oJob);
            oPoint.m_dEast = oVertex.GetX();
            oPoint.m_dNorth = oVertex.GetY();
            // Whatever counts as undefined is turned into the database's own marker; the next line
            // then makes the point two-dimensional instead of giving it a false height.
            oPoint.m_dHeight = ODM::IsUndefined(oVertex.GetZ()) ? ODM::DB_UNDEFINED_DOUBLE : oVertex.GetZ();
            oPoint.m_nDimension = ODM::IsUndefined(oPoint.m_dHeight) ? 2 : 3;
            const ODM::DbObjectC oStored = oJob.StorePoint(oPoint);
            if (n == 0)
                oFirst = oStored;
        }
        oTransaction.Commit();
        // The first vertex's point stands for the whole import; it is a null object when the
        // entity has no vertices.
        return oFirst;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // An error at any vertex leaves the loop before Commit; the user sees the message and the
        // caller gets a null object.
        ShowDbErrorMessage(oError);
        return ODM::DbObjectC();
    }
}
} // namespace ABL
