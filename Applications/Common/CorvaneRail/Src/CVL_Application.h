#pragma once

// The framework starts the rail stake-out and rail check through these named exports:
// the road library's stake-out and check applications, run with the rail configuration.
extern "C" __attribute__((visibility("default"))) int Start10053(int nArg1, int nArg2);
extern "C" __attribute__((visibility("default"))) int Start10054(int nArg1, int nArg2);
