#pragma once
/* The entries of Solidcalc by ordinal, for a C or C++ program that loads the library by
   name: SolidcalcEntry(n) answers the address of ordinal n's entry, null for a number that
   is none. Ordinal 43 is a constant 32-bit integer (255); ordinals 23 to 27 are virtual
   tables, whose address is that of their symbol as the Itanium C++ ABI lays it out (offset
   to top, then type information, then the first slot); every other entry is a function,
   called with the object as its first argument where it is a member. */
#ifdef __cplusplus
extern "C" {
#endif
__attribute__((visibility("default"))) const void* SolidcalcEntry(int nOrdinal);
#ifdef __cplusplus
}
#endif
