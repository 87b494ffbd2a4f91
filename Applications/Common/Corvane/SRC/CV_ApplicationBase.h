#pragma once
#include "GUI/ApplicationC.h"
#include "GUI/ModelHandlerC.h"

namespace CV
{
// The road application: it walks the flow job selection (2026) → define work (2028,
// only where the configuration offers a choice of method) → define (2018), and back
// again with EC_KEY_ESC. The tunnel and rail add-ons build their applications on it,
// so the order of its virtual operations is an interface between libraries.
class RoadApplicationBaseC : public GUI::ApplicationC, public GUI::ModelHandlerC
{
public:
    // bCheck: the check application (true) or the stake application (false).
    explicit RoadApplicationBaseC(bool bCheck = false);
    ~RoadApplicationBaseC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

    // Open the controller that follows the closed one after EC_KEY_CONT (EC_KEY_ESC);
    // true when one was added and activated.
    bool NextController(long lCtrlId);
    bool PreviousController(long lCtrlId);

private:
    bool ActivateSingleMenuMethod();
    bool LoadAndOpenDefine(long lCtrlId);
};
} // namespace CV
