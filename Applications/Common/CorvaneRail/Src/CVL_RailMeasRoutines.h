#pragma once
#include "Common/StringC.h"

namespace GUI
{
class BaseDialogC;
class TabbedDialogC;
} // namespace GUI

namespace CVL
{
class RailConfigModelC;

// What the rail measuring controllers of both sensors share: the rail pages, the job
// record's number, the reactions to changed rail settings, the second point of a two-point
// cant and the chainage steps on a track with a chainage centreline of its own. Each
// controller calls them around its own sensor's road handlers.
namespace RailMeas
{
constexpr long PAGE_General = 19;

long ActiveMethod();
bool IsRuleMethod();
// Null without the rail configuration model.
RailConfigModelC* ConfigModel();
// True while the reflector height is measured perpendicular to the rails.
bool IsPerpendicularReflector(const RailConfigModelC& oConfigModel);

// On activation: the reflector-height warning (its token differs per sensor) while the
// mode is perpendicular; false (asserted) without the rail configuration model.
bool WarnOfPerpendicularReflector(unsigned long ulReflectorWarning);

void GetPageInfo(short nIndex, long& lPageId, StringC& strTitle);
// Null for a page the road controller builds.
GUI::BaseDialogC* CreatePageDialog(long lPageId);
long GetSubApplicationId();

// Before the road handler of a finished extras command: false (asserted) without the
// active rail method or the rail configuration model.
bool CanHandleExtrasCommand();
// After the road handler: the design values, the reflector-height warning (its token
// differs per sensor) and the reclassified track, each once per change of the setting.
void ApplyChangedSettings(GUI::BaseDialogC* poGeneralPage, unsigned long ulReflectorWarning);

// The title of the cant's second point after the extras command that asked for it.
void OnSecondCantPointAsked(long lCtrlId, long lExitCode, GUI::TabbedDialogC* poTabbed);
// The track check leaves the mode of a cant's second point, if it is in it: true then.
bool EndSecondCantPoint(GUI::TabbedDialogC* poTabbed);
// A close request in the mode of a cant's second point leaves the mode instead: the
// answer to the request.
bool OnCloseRequest(bool bMayClose, bool bCloseRequest, GUI::TabbedDialogC* poTabbed);

// Steps along the track's chainage centreline when the selected layer has one: false when
// the road stepping is due instead.
bool StepAlongChainageCentreline(bool bUp, GUI::TabbedDialogC* poTabbed);

// A gauge-device method stores only with both of the device's readings: false (and the
// message) when one is missing; true for the other methods.
bool HasGaugeReadings();
// After a stored point of a gauge-device method: the device's after-store command. The
// point is stored whatever happens here.
void AfterRuleStore();
} // namespace RailMeas
} // namespace CVL
