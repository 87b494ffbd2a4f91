#pragma once
#include "GUI/GModelC.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ABL
{
class PointIdModelC;
}
namespace GTK
{
class GtkDesignPointsManagerC;
class GtkModelC;
} // namespace GTK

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

    // The line parallel to the chosen job line or area at the entered offset (the other
    // side when reversed), computed again only after the settings changed; it is the
    // toolkit model's reference then. False when there is none.
    bool ComputeOffsetLine();
    // The design point of the chosen line or area at the entered chainage and offset,
    // measured from the other end when reversed; at a vertex the surveyor is asked which
    // point to take. It is the design points manager's current point then. False when
    // there is none.
    bool ComputeDesignPoint();
    GTK::GtkDesignPointsManagerC* GetDesignPointsManager() const { return m_poDesignPointsManager.get(); }

    // The methods chosen: a line's (1-3), an arc's (1-2), a polyline's (1-2) and the kind
    // of its next segment (1 line, 2 arc).
    long m_lLineMethod = 1;
    long m_lArcMethod = 1;
    long m_lPolylineMethod = 1;
    long m_lSegmentKind = 1;

private:
    std::unique_ptr<DMDataNewModelDataC> m_poModelData;
    // The answer while the settings are unchanged; none when a computation is due.
    std::optional<bool> UnchangedAnswer() const;
    // Questions at a vertex: the point taken there, false when none was.
    bool AskAtAreaStart();
    bool AskAtVertex(double dEndChainage);
    // Steps on until a point of one of the types; false when the line's end comes first.
    bool StepToType(const std::vector<std::uint32_t>& vecTypes);

    GTK::GtkModelC* m_poGtkModel = nullptr;
    std::unique_ptr<GTK::GtkDesignPointsManagerC> m_poDesignPointsManager;
};
} // namespace DDN
