#pragma once
#include "GTK_PwkRoadFile.h"

namespace GTK
{
class GtkReference2DC;

// The plan of a road in a PWK alignment file: a header that names the alignment, then one
// record per element in station-coordinate form (chainage, start point, type, radius or
// parameter), each element closed by the record after it.
class GtkPwkAlignmentFileC : public GtkPwkRoadFileC
{
public:
    enum ElementTypeE : int
    {
        ET_Straight = 0,
        ET_Curve = 1,
        ET_SpiralIn = 2,
        ET_SpiralOut = 3,
        ET_CurveIn = 4,
        ET_CurveOut = 5,
        ET_EndOfAlignment = 6,
    };
    // One element record, in metres.
    struct ElementS
    {
        int nType = 0;
        double dChainage = 0.0;
        double dEasting = 0.0;
        double dNorthing = 0.0;
        double dValue1 = 0.0; // signed radius, clothoid parameter or start radius
        double dValue2 = 0.0; // end radius of a transition between two radii
    };

    ~GtkPwkAlignmentFileC() override;

    // Reads the file into an empty reference: its name, start chainage and elements. On a
    // failure the user has been told where, and the reference holds what was read before.
    bool Read(GtkReference2DC* poReference, StringC strFileName);
    // The element from the previous record to the current one, appended to the reference.
    bool AddElement(const ElementS& oPrevious, const ElementS& oCurrent, GtkReference2DC* poReference);

private:
    bool ReadHeader(const std::string& strLine, StringC& strName);
    bool DecodeRecord(const std::string& strLine, ElementS& oRecord);
};
} // namespace GTK
