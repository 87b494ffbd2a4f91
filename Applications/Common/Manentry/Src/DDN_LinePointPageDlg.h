#pragma once
#include "DDN_SegmentPointPageDlg.h"

namespace DDN
{
// The input page of new line: the line's id and start point, then by its method the end
// point with the length between them, or azimuth, distance and zenith angle or height
// difference with the id of the end point that is computed and stored.
class LinePointPageDlg : public SegmentPointPageDlgC
{
public:
    LinePointPageDlg(DMDataNewModelC* poModel, STO::ManageReferenceNewEditModelC* poExchange);

    void UpdateCtrls() override;
    void StoreCtrls() override;
    long CheckInput(GUI::BaseCtrlC** ppoFocus) override;
    void ExportToExchange() override;

protected:
    void UpdateLength() override;

private:
    long GetMethod() const;
    double Value(long lId) const;
    void SetValue(long lId, double dValue) const;
};
} // namespace DDN
