#pragma once
#include "DDN_InputRecords.h"

#include "Common/StringC.h"
#include "GMP/Polyline2DC.h"
#include "GUI/ModelHandlerC.h"
#include "ODM/DbObjectC.h"

#include <memory>

namespace ODM
{
class DbDatabaseC;
}

namespace DDN
{
// Everything the key-in's entries share and offer again: the job the results go to, the
// models proposing the next point and line ids, what was entered last and the polyline
// being entered.
class DMDataNewModelDataC
{
public:
    DMDataNewModelDataC();
    virtual ~DMDataNewModelDataC() = default;
    DMDataNewModelDataC(const DMDataNewModelDataC&) = delete;
    DMDataNewModelDataC& operator=(const DMDataNewModelDataC&) = delete;

    // The data job once the first entry needs it.
    ODM::DbDatabaseC* m_poDatabase = nullptr;
    GUI::ModelHandlerC m_oLineIdModel;
    GUI::ModelHandlerC m_oPointIdModel;
    LineInputC m_oLineInput;
    ArcInputC m_oArcInput;
    OffsetLineSettingsC m_oOffsetSettings;
    // New point entry opens again after a store-and-next.
    bool m_bPointRestart = false;
    // The next line or arc goes onto an existing line feature.
    bool m_bContinueLine = false;
    // 0 a line or arc, 1 a polyline, 2 an extended line.
    long m_lEntryMode = 0;
    StringC m_strLastLineId;
    ODM::DbObjectC m_oRefExtendLine;
    ODM::DbObjectC m_oRefLastEndPoint;
    // The line feature this run's entries created last: the segments of a polyline go
    // onto it, never onto a line written meanwhile by anyone else.
    ODM::DbObjectC m_oRefLastNewLine;
    std::unique_ptr<GMP::Polyline2DC> m_poPolyline;
};
} // namespace DDN
