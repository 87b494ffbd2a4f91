#pragma once
#include "SUV_Surface.h"

#include <vector>

namespace ABL
{
class DataManagementControllerC;
} // namespace ABL

namespace GUI
{
class ControllerC;
} // namespace GUI

namespace SUV
{
// The picker of job points that the points pages open: one point or several.
ABL::DataManagementControllerC* CreatePointPicker(bool bSeveralPoints);
// Shows the picker as the page's sub-controller of that id, made and added first when
// the page has none open; the picker, or null (reported with the texts) when it could not
// be added.
ABL::DataManagementControllerC* ShowPointPicker(GUI::ControllerC& oPage, long lId, bool bSeveralPoints,
                                                ABL::DataManagementControllerC* poOpen, const char* pszAddText,
                                                const char* pszShowText);
// Tells the surveyor why a picked point was not added (statuses 1 to 3 of AddPoint);
// false for a status that is none of them.
bool ReportRefusedPoint(int nStatus);
// The info text of how many points were added.
void ShowAddedCount(long lAdded);
// The message naming the points that could not be added, each with why; none when every
// point was.
void ReportNotAdded(const std::vector<SurfaceC::RefusedPointS>& vecRefused);
} // namespace SUV
