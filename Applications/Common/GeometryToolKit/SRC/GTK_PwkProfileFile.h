#pragma once
#include "GTK_PwkRoadFile.h"

namespace GTK
{
class GtkReference2DC;

// The height profile of a road in a PWK profile file: a header, then one record per
// vertical element in station-height form, each element closed by the record after it.
class GtkPwkProfileFileC : public GtkPwkRoadFileC
{
public:
    enum ElementTypeE : int
    {
        ET_Straight = 7,
        ET_Curve = 8,
        ET_Parabola = 9,
        ET_EndOfProfile = 10,
    };
    // One element record: the chainage less the offset, in metres.
    struct ElementS
    {
        int nType = 0;
        double dChainage = 0.0;
        double dHeight = 0.0;
        double dValue = 0.0; // signed radius or parabola parameter
    };

    ~GtkPwkProfileFileC() override;

    // Reads the file into an empty profile whose distances count from the chainage offset
    // (the plan's start chainage); the profile starts at the file's first chainage.
    bool Read(GtkReference2DC* poReference, StringC strFileName, double dChainageOffset);
    bool AddElement(const ElementS& oPrevious, const ElementS& oCurrent, GtkReference2DC* poReference);

private:
    bool ReadHeader(const std::string& strLine);
    bool DecodeRecord(const std::string& strLine, double dChainageOffset, ElementS& oRecord);
};
} // namespace GTK
