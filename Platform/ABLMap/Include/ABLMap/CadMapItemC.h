#pragma once
#include "GUI/MapItemC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
struct CadEntityS;

// An entity of a job's CAD drawing as a selectable item of the map's CAD layer.
class CadMapItemC : public GUI::MapItemC
{
public:
    CadMapItemC(ODM::DbDatabaseC* poJob, unsigned long ulEntityId) : m_poJob(poJob), m_ulEntityId(ulEntityId) {}
    unsigned long GetObjectId() const override { return m_ulEntityId; }
    // Null when the drawing no longer holds it.
    const CadEntityS* GetEntity() const;
    ODM::DbDatabaseC* GetJob() const { return m_poJob; }

private:
    ODM::DbDatabaseC* m_poJob;
    unsigned long m_ulEntityId;
};

// Whether the item is one of a CAD drawing whose vertices can be imported.
bool IsCadVertexItem(const GUI::MapItemC* poItem);
} // namespace ABL
