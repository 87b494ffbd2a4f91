#pragma once
#include "GUI/BitmapTextSelectDialogC.h"

namespace REP
{
class RefPlaneModelC;

// The main tasks the build offers, each with its picture.
class SelectRefPlaneTaskDialogC : public GUI::BitmapTextSelectDialogC
{
public:
    static constexpr long LINE_Task = 1;

    explicit SelectRefPlaneTaskDialogC(const RefPlaneModelC* poModel);

    // ComboBoxDynCtrlC::NO_ENTRY while nothing is offered.
    long GetSelectedId() const;
    // False when the task is not offered.
    bool SetSelectedId(long lTask);
};
} // namespace REP
