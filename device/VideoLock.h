// One recursive lock around every SDL video and event call. SDL 1.2 video is
// not thread-safe and an SDL_ttf font must not render on two threads at once,
// while the logo and status threads draw beside the main thread.
#pragma once

#include <mutex>

std::recursive_mutex &VideoMutex();

// Holds the video lock for one scope; keep the scope as short as the call.
struct TVideoLock {
    TVideoLock() { VideoMutex().lock(); }
    ~TVideoLock() { VideoMutex().unlock(); }
    TVideoLock(const TVideoLock &) = delete;
    TVideoLock &operator=(const TVideoLock &) = delete;
};
