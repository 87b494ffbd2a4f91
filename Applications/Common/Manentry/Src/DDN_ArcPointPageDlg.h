#pragma once
#include "DDN_SegmentPointPageDlg.h"

namespace DDN
{
// The input page of new arc: the line's id, the start point, the second point (arc
// through three points) or the radius (arc between two points), the end point, and the
// length of the arc they give, computed anew on every change.
class ArcPointPageDlg : public SegmentPointPageDlgC
{
public:
    ArcPointPageDlg(DMDataNewModelC* poModel, STO::ManageReferenceNewEditModelC* poExchange);

    void UpdateCtrls() override;
    void StoreCtrls() override;
    long CheckInput(GUI::BaseCtrlC** ppoFocus) override;
    void ExportToExchange() override;

protected:
    void UpdateLength() override;

private:
    long GetMethod() const;
    std::vector<long> PointLines() const;
    long CheckRadius(const std::vector<GMP::Point3DC>& vecRead, GUI::BaseCtrlC** ppoFocus) const;
    long CheckArc(const std::vector<GMP::Point3DC>& vecRead, GUI::BaseCtrlC** ppoFocus) const;
};
} // namespace DDN
