#pragma once
#include "CNV_Progress.h"
#include "GUI/ProgressDialogC.h"

namespace DTM
{
// The progress window of a DXF read: its bar, its text while the file is read, and its
// cancel key, which stops the read at its next report.
class ProgressDialogC : public GUI::ProgressDialogC, public CNV::ProgressI
{
public:
    ProgressDialogC() = default;
    ~ProgressDialogC() override = default;

    void SetProgress(float fPercent) override;
    void SetStatus(const int& nStep) override;
    // True once the user pressed the cancel key; the window is then taken away.
    bool IsCancelled() override;
};
} // namespace DTM
