#pragma once
#include "GUI/MessageDialogC.h"
#include "KRT/ValueC.h"

namespace CV
{
// The two directions of the line at a break and their mean, with the kinds of the
// segments on either side.
struct TangentDirectionsC
{
    KRT::ValueC oIncoming;
    KRT::ValueC oOutgoing;
    KRT::ValueC oMean;
    int nSegmentTypeBefore = 0;
    int nSegmentTypeAfter = 0;
};

// Where the defined chainage falls on a change of the centreline's direction, the
// direction to stake from is the surveyor's choice: the incoming one, the outgoing one
// or their mean, written into the set-out model's tangent direction.
class SelectTangentDirectionMsgDlgC : public GUI::MessageDialogC
{
public:
    // The keys the choice is made with, as the box answers them.
    enum ResultE : long
    {
        RES_Incoming = 3,
        RES_Mean = 4,
        RES_Outgoing = 5
    };

    SelectTangentDirectionMsgDlgC();
    ~SelectTangentDirectionMsgDlgC() override;
    SelectTangentDirectionMsgDlgC(const SelectTangentDirectionMsgDlgC&) = delete;
    SelectTangentDirectionMsgDlgC& operator=(const SelectTangentDirectionMsgDlgC&) = delete;

    // True when the defined chainage lies on a segment boundary where the directions
    // differ, so that the surveyor has to choose.
    bool ComputeDirections();
    // Shows the three directions and keeps the chosen one; the box's answer, 0 without
    // a set-out model.
    short ChooseDirection();

    const TangentDirectionsC& GetDirections() const { return *m_poDirections; }

private:
    StringC ComposeText() const;

    TangentDirectionsC* m_poDirections;
};
} // namespace CV
