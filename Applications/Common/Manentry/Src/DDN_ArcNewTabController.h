#pragma once
#include "DDN_InputRecords.h"
#include "DDN_SegmentTabController.h"

#include "GMP/Point3DC.h"

namespace GMP
{
class CircularArcC;
}

namespace DDN
{
// New arc: its input and map pages. An arc by radius is stored through its mid point,
// which is stored with it, in the same transaction.
class ArcNewTabControllerC : public SegmentTabControllerC
{
public:
    ArcNewTabControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel);

protected:
    bool StoreEntry(ODM::DbObjectC& oEndPoint, ODM::DbObjectC& oNewLine) override;
    // F1 ends a polyline or an extended line.
    void OnFinished() override;

private:
    // The point half way along the arc, at the mean height of its ends when both have one.
    static GMP::Point3DC MidPoint(const GMP::CircularArcC& oArc, const ArcInputC& oInput);
};
} // namespace DDN
