#pragma once
#include "ODM/DbObjectC.h"
#include "REP_PlanePageDialog.h"

#include <vector>

namespace REP
{
// One of the job's stored planes, with its point count and the date and time it was
// stored last; the plane shown is loaded into the model at once.
class SelectPlaneDialogC : public PlanePageDialogC
{
public:
    explicit SelectPlaneDialogC(DefineReferencePlaneModelC* poModel);

    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    void FillPlanes();
    void ShowPlane();

    std::vector<ODM::DbObjectC> m_vecPlanes;
};
} // namespace REP
