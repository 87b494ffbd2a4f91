#pragma once
#include "LandXmlToJbX/ConverterI.h"

#include <memory>

namespace IMP
{
class LxmlProgressDialogC;

// The targets of the runs of one LandXML import; 7 is also the job database's DTM job type.
enum ImportTypeE
{
    IT_DataJob = 0,
    IT_RoadJob = 1,
    IT_RailJob = 2,
    IT_TunnelJob = 3,
    IT_DtmJob = 7
};

// A converter is released whatever the outcome of its run.
struct ConverterReleaseS
{
    void operator()(LandXmlToJbX::ConverterI* poConverter) const;
};
using ConverterPtrT = std::unique_ptr<LandXmlToJbX::ConverterI, ConverterReleaseS>;

// A new converter of the converter library; empty when none can be made.
ConverterPtrT CreateConverter();

// The converter kind of an import type; -1 for a type that is no run of its own.
int ConverterKind(int nImportType);

// Gives the converter the run's tolerances, switches and progress sink, and the progress
// window the run's title. False for a type that is no run of its own.
bool BindConverter(LandXmlToJbX::ConverterI& oConverter, int nImportType, LxmlProgressDialogC& oProgress);
} // namespace IMP
