/*
 * Gives every caller the same recursive mutex, a function-local static that is built on first use.
 */
#include "device/VideoLock.h"

std::recursive_mutex &VideoMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}
