#pragma once
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
class PointIdModelC;

// What the framework's point entry works on: the job the point goes into and the model
// that proposes its id (shared with whoever else draws ids from it).
class DMPointNewModelC : public GUI::ModelC
{
public:
    void SetDatabase(ODM::DbDatabaseC* poJob) { m_poJob = poJob; }
    ODM::DbDatabaseC* GetDatabase() const { return m_poJob; }
    // The entry holds a reference to the id model.
    void SetPointIdModel(PointIdModelC* poIdModel);
    PointIdModelC* GetPointIdModel() const;

private:
    ODM::DbDatabaseC* m_poJob = nullptr;
    GUI::ModelHandlerC m_oIdModel;
};
} // namespace ABL
