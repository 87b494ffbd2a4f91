#pragma once
#include "Common/StringC.h"
#include "KRT/ValueC.h"

#include <initializer_list>

class ConfigSetArchiveC;

namespace GUI
{
class ComboLineCtrlC;
}

namespace ODM
{
class DbDatabaseC;
class DbErrorC;
}

namespace CV
{
// The road text of a segment type of the road computation library.
void GetSegmentTypeText(int nSegmentType, StringC& strSegmentType);
// The slope with the sign convention of the road configuration, relative to the
// reference; flipped is pi minus the slope as an angle, else its negation.
void ApplySlopeSign(KRT::ValueC& oResult, const KRT::ValueC& oSlope, const KRT::ValueC& oReference, bool bAsAngle);

// Modal message boxes with a text of the road module; they answer the closing key.
long ShowMessage(long lMessageNumber, unsigned long ulToken, long lButtons, long lKind);
// The token's text takes the arguments in place of its placeholders, as text.
long ShowMessageWithArgs(long lMessageNumber, unsigned long ulToken, const StringC& strArg1, const StringC& strArg2,
                         long lButtons, long lKind);
long ShowMessageWith3Args(long lMessageNumber, unsigned long ulToken, const StringC& strArg1, const StringC& strArg2,
                          const StringC& strArg3, long lButtons, long lKind);
long ShowMessageWithDistances(long lMessageNumber, unsigned long ulToken, double dValue1, double dValue2,
                              long lButtons, long lKind);
// A text with each "%s" replaced by the next argument (never read as a format).
StringC InsertTextArguments(const StringC& strFormat, std::initializer_list<StringC> lstArguments);

bool IsConfigArchiveVersion4(const ConfigSetArchiveC& oArchive);
// The active method works on one line of its own (individual stringline or manual slope).
bool IsIndividualLineSetoutMethod();
// The active method may take its line from the data job, and a data job is used.
bool IsDataJobLineMethod();
// A slope stored as an angle from the vertical as horizontal distance per unit height.
double SlopeAngleToRatio(const KRT::ValueC& oAngle);
// Whether the road model takes positions continuously (tracking).
bool GetRoadModelFlag();
// The folder of the job's files on the storage device: the device's job folder, and the
// job's own directory below it when it keeps one. False (and an empty path) when the
// folder cannot be had.
bool GetJobFolderPath(StringC& strPath, ODM::DbDatabaseC* poJob, unsigned long ulDevice);
// The two reference points of the cross slope, each moved by the adjustment (vertically
// or perpendicular to the line between them), into the set-out model; false (and the
// results reset) when a line has no point of its own in the task's cross section.
bool ComputeXSlopeAdjustedPoints();
// A read-only number line shows the value, or nothing when it is not valid.
void ShowNumberOrNothing(GUI::ComboLineCtrlC& oLine, const KRT::ValueC& oValue);
// A job-database error in the log: its code and its text.
void LogDbError(const ODM::DbErrorC& oError);
// A job-database error told to the user: an error box of the message number with the
// error's text and code.
void ShowDbErrorBox(long lMessageNumber, const ODM::DbErrorC& oError);
} // namespace CV
