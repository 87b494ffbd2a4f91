// The tunnel lines offered to the pages by line id, registered while the library is loaded.
#include "CVN_ActDistAlongProfCtrl.h"
#include "CVN_ActDistFromTopCtrl.h"
#include "CVN_ActHosRotPntCtlCtrl.h"
#include "CVN_ActPerAlongElementCtrl.h"
#include "CVN_ActProfileOffsetCtrl.h"
#include "CVN_ActTunnelElementCtrl.h"
#include "CVN_ActVosRotPntCtlCtrl.h"
#include "CVN_BackChainageCtrl.h"
#include "CVN_BackDistanceCtrl.h"
#include "CVN_DefDistAlongProfCtrl.h"
#include "CVN_DefDistFromTopCtrl.h"
#include "CVN_DefTunnelElementCtrl.h"
#include "CVN_FowardChainageCtrl.h"
#include "CVN_FowardDistanceCtrl.h"
#include "ABL/ComboLineFactoryI.h"

namespace
{
// Text tokens below are looked up under the road module's type, not the tunnel's own CVN_DbAppl
// (10130).
constexpr unsigned short AT_ROAD = 10040;
// Fixes the last two factory arguments, so an entry names just its control class, line id and text
// token: <CVN::ActProfileOffsetCtrl, 328, 814> stands for ComboLineFactoryC with 328, 814, 0,
// 10040.
template <class CtrlT, unsigned short LineId, unsigned long TextTok>
using TunnelLineFactoryT = ABL::ComboLineFactoryC<CtrlT, LineId, TextTok, 0, AT_ROAD>;

// No code refers to these objects by name; constructing them is their whole effect. That happens
// during static initialisation, whose order relative to other source files is not fixed. A new
// entry needs a line id not yet used here.
const TunnelLineFactoryT<CVN::ActProfileOffsetCtrl, 328, 814> s_oActProfileOffset;
const TunnelLineFactoryT<CVN::DefDistAlongProfCtrl, 320, 776> s_oDefDistAlongProf;
const TunnelLineFactoryT<CVN::DefTunnelElementCtrl, 322, 783> s_oDefTunnelElement;
const TunnelLineFactoryT<CVN::ActDistAlongProfCtrl, 327, 805> s_oActDistAlongProf;
const TunnelLineFactoryT<CVN::ActPerAlongElementCtrl, 330, 806> s_oActPerAlongElement;
const TunnelLineFactoryT<CVN::ActTunnelElementCtrl, 329, 807> s_oActTunnelElement;
const TunnelLineFactoryT<CVN::BackDistanceCtrl, 308, 739> s_oBackDistance;
const TunnelLineFactoryT<CVN::FowardDistanceCtrl, 311, 741> s_oFowardDistance;
const TunnelLineFactoryT<CVN::BackChainageCtrl, 305, 819> s_oBackChainage;
const TunnelLineFactoryT<CVN::FowardChainageCtrl, 306, 820> s_oFowardChainage;
// This entry and the next share text 839, so the line id, not the text, tells them apart.
const TunnelLineFactoryT<CVN::ActDistFromTopCtrl, 335, 839> s_oActDistFromTop;
const TunnelLineFactoryT<CVN::DefDistFromTopCtrl, 334, 839> s_oDefDistFromTop;
const TunnelLineFactoryT<CVN::ActHosRotPntCtlCtrl, 342, 895> s_oActHosRotPntCtl;
const TunnelLineFactoryT<CVN::ActVosRotPntCtlCtrl, 343, 896> s_oActVosRotPntCtl;
} // namespace
