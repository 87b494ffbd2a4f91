#pragma once
// The kit's classes keep one identity (type information, virtual tables) across the
// libraries that use them, also where those build with hidden visibility.
#define MSC_KIT_API __attribute__((visibility("default")))
