#pragma once

namespace C3D
{
class SolidcalcC;

// The kind of the exception being handled; call inside a catch block only.
enum KitFailure
{
    KIT_OUT_OF_MEMORY,
    KIT_ESCAPE,
    KIT_FILE_ERROR,
    KIT_NEGATIVE_VOLUME,
    KIT_OTHER, // any other kit exception
    KIT_FOREIGN // not one of the kit's
};
KitFailure CurrentKitFailure();

// Records the exception being handled in the library's error record, the kit's message or
// "General exception", and answers the usual code: out of memory 23, escape 24, file error
// 7, negative volume 26, anything else 8.
int RecordKitFailure(SolidcalcC& oLibrary);
// The same with the code given.
void RecordKitFailure(SolidcalcC& oLibrary, int nCode);

// The code of a failure where no error record is at hand.
int KitFailureCode(KitFailure eFailure);
} // namespace C3D
