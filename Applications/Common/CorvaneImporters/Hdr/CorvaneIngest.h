#pragma once

// The framework starts the road design importer through this named export.
extern "C" __attribute__((visibility("default"))) int Start14001(int nArg1, int nArg2);
