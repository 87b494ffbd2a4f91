#pragma once
#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

namespace SES
{
class ShotpegModelC;
class ZonesListCtrlC;

// The zone selection's table of zones; a row chosen with ENTER answers like F1.
class ZonesDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    explicit ZonesDialogC(ShotpegModelC* poModel);

    ZonesListCtrlC* GetZonesTable() const { return m_poTable; }

private:
    void OnTableEvent(long lEvent);

    ZonesListCtrlC* m_poTable = nullptr;
    GUI::EventCallbackC m_oTableObserver;
};
} // namespace SES
