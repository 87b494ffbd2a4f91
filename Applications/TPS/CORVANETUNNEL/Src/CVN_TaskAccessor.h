#pragma once
#include "CV_DbRoadTaskAccessor.h"

namespace CVN
{
// The road task record with the tunnel task's fields. A field the record lacks (a task
// the road application wrote) reads as 1 for the shift method and the scan mode, 0.5 for
// the scan interval and 0 or false for the others.
class TaskAccessorC : public CV::DbRoadTaskAccessorC
{
public:
    explicit TaskAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    // Whether the task's layer holds no more than one line; written, never read.
    void SetTaskTypeTunnel(short nValue);

    bool GetApplyShiftTun() const;
    void SetApplyShiftTun(bool bValue);
    short GetShiftTunMethod() const;
    void SetShiftTunMethod(short nValue);
    double GetShiftTunnel() const;
    void SetShiftTunnel(double dValue);
    double GetShiftEndTunnel() const;
    void SetShiftEndTunnel(double dValue);
    double GetChBegShfTunnel() const;
    void SetChBegShfTunnel(double dValue);
    double GetChEndShfTunnel() const;
    void SetChEndShfTunnel(double dValue);
    bool GetApplyJumboGuid() const;
    void SetApplyJumboGuid(bool bValue);
    bool GetCheckJumboPos() const;
    void SetCheckJumboPos(bool bValue);
    double GetJumboLength() const;
    void SetJumboLength(double dValue);
    double GetJumboLenghtTol() const;
    void SetJumboLenghtTol(double dValue);
    double GetJumboDriLength() const;
    void SetJumboDriLength(double dValue);
    bool GetApplyReflRadius() const;
    void SetApplyReflRadius(bool bValue);
    double GetReflRadius() const;
    void SetReflRadius(double dValue);
    short GetScanTask() const;
    void SetScanTask(short nValue);
    short GetScanMode() const;
    void SetScanMode(short nValue);
    double GetScanInterval() const;
    void SetScanInterval(double dValue);
    bool GetScanHandleOn() const;
    void SetScanHandleOn(bool bValue);
    short GetScanHandleT() const;
    void SetScanHandleT(short nValue);
};
} // namespace CVN
