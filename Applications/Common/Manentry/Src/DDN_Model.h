#pragma once
#include "GUI/GModelC.h"

#include <memory>

namespace ABL
{
class PointIdModelC;
}
namespace GTK
{
class GtkModelC;
}

namespace DDN
{
class DMDataNewModelDataC;

// The model every entry of the key-in shares: what was entered, the entry methods chosen,
// and the geometry toolkit's model of the offset line, made on first use. The entries
// read and write its data directly.
class DMDataNewModelC : public GUI::GModelC
{
public:
    DMDataNewModelC();
    ~DMDataNewModelC() override;
    DMDataNewModelC(const DMDataNewModelC&) = delete;
    DMDataNewModelC& operator=(const DMDataNewModelC&) = delete;

    DMDataNewModelDataC* GetModelData() const { return m_poModelData.get(); }
    ABL::PointIdModelC* GetLineIdModel() const;
    ABL::PointIdModelC* GetPointIdModel() const;
    // Made on first use: the data job's lines and areas, for offsets.
    GTK::GtkModelC* GetGtkModel();
    // Whether the key-in stores into the job the framework measures into; false, asserted,
    // while either job is missing.
    bool IsMeasJobActive() const;

    // The methods chosen: a line's (1-3), an arc's (1-2), a polyline's (1-2) and the kind
    // of its next segment (1 line, 2 arc).
    long m_lLineMethod = 1;
    long m_lArcMethod = 1;
    long m_lPolylineMethod = 1;
    long m_lSegmentKind = 1;

private:
    std::unique_ptr<DMDataNewModelDataC> m_poModelData;
    GTK::GtkModelC* m_poGtkModel = nullptr;
};
} // namespace DDN
