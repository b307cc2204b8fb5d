#pragma once
// Symbol visibility. Every library builds with hidden visibility; what a
// library offers to its callers is marked VX_EXPORT.
#define VX_EXPORT __attribute__((visibility("default")))

// A few run-time units (the log writer, the yield hook) are compiled a second
// time into the lemmatiser, which must keep state of its own. Their
// declarations sit in the inline namespace VX_COPY_NS: `pack1` in the runtime
// package, `lemmatiser_copy` inside the lemmatiser, where they are not exported.
#ifdef VX_LEMMATISER_COPY
#define VX_COPY_NS lemmatiser_copy
#define VX_COPY_API
#else
#define VX_COPY_NS pack1
#define VX_COPY_API VX_EXPORT
#endif
