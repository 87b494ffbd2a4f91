#pragma once
#include "Common/StringC.h"

namespace ABL
{
// The framework's state of a station set-up that takes more than one step: whether the
// set-up is complete, and the station point on which each of the framework's two
// follow-up steps (commands 38 and 39) goes on. The state lives in the framework; an
// object holds a copy that Read takes and Write hands back.
class SetupStateC
{
public:
    // The framework's commands that continue a set-up of kind 4 and of kind 5.
    static constexpr long CMD_ContinueKind4 = 38;
    static constexpr long CMD_ContinueKind5 = 39;

    void Read();
    void Write() const;

    bool IsComplete() const { return m_bComplete; }
    void SetComplete(bool bComplete) { m_bComplete = bComplete; }
    // The station on which command 38 goes on.
    const StringC& GetKind4Station() const { return m_strKind4Station; }
    void SetKind4Station(const StringC& strPointId) { m_strKind4Station = strPointId; }
    // The station on which command 39 goes on.
    const StringC& GetKind5Station() const { return m_strKind5Station; }
    void SetKind5Station(const StringC& strPointId) { m_strKind5Station = strPointId; }

    // Back to the state of a new run: nothing complete, no station.
    static void ResetCurrent();
    // The framework's step of that number (CMD_ContinueKind4 or CMD_ContinueKind5) goes
    // on on that station point; false when the framework has no such step.
    static bool Continue(long lCommand, const StringC& strStation);

private:
    bool m_bComplete = false;
    StringC m_strKind4Station;
    StringC m_strKind5Station;
};
} // namespace ABL
