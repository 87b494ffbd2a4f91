#pragma once
#include "GUI/ControllerC.h"

namespace ABL
{
class MapDialogC;
}

namespace SOA
{
class SetsModelC;

// The plot page beside a point table: the measurement job's points on a map of the job of
// the kind given (the measurement job for a group, the data job for the job's points).
// It has no keys of its own.
class PointListMapViewControllerC : public GUI::ControllerC
{
public:
    static constexpr long LID_SurveyPoints = 1;

    PointListMapViewControllerC(SetsModelC* poSetsModel, long lMapJobKind);

    ABL::MapDialogC* GetMapDialog() const { return m_poMapDialog; }

private:
    ABL::MapDialogC* m_poMapDialog;
};
} // namespace SOA
