#pragma once
// Solidcalc builds with hidden visibility: its five classes and the ordinal lookup are all
// it exports by name.
#define C3D_EXPORT __attribute__((visibility("default")))
