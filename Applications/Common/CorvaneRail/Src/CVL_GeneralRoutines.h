#pragma once
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"

namespace CV
{
class SetoutModelC;
}

namespace CVL
{
// Seconds since midnight of the controller's clock, to the hundredth.
double GetTimeOfDaySeconds();
// A time of day in seconds (not negative) cut to the hundredth, as the clock's fields
// (hour, minute, second and hundredths) give it.
double CutToHundredth(double dSeconds);

// Records a staked point in the measurement job without an instrument measurement: the
// point (an existing one of that id outside the surveyed classes, else a new one), a
// measurement object of it assigned to the task and a "staked" result record of the task
// referencing it, whose reference goes to oResult. Written in the caller's transaction
// when one is open; "POINT_STORED" is announced once the outermost one commits. False,
// with nothing stored, when the id is empty or taken or the job fails.
bool StoreStakedPoint(const StringC& strPointId, const ODM::DbObjectC& oTaskRecord, ODM::DbObjectC& oResult);
// The staked point of the set-out model's task with the model's rail record on its
// "staked" result: all of it in one transaction, so that a failed write keeps nothing of
// the point (the job's error shown). False then.
bool StoreStakedPointWithResults(const StringC& strPointId, CV::SetoutModelC& oModel);
} // namespace CVL
