#pragma once
#include "REF_RefLineModelHandler.h"

#include "GUI/BitmapTextSelectDialogC.h"

namespace REF
{
// The task page: one picture entry per task of the application's mode, the pictures of
// the active sensor; each activation selects the model's task.
class SelectTaskDialogC : public GUI::BitmapTextSelectDialogC, public RefLineModelHandlerC
{
public:
    static constexpr long LINE_Task = 1;

    SelectTaskDialogC(long lTextModule, RefLineModelC* poModel, bool bStake);

    void OnDialogActivated() override;
};
} // namespace REF
