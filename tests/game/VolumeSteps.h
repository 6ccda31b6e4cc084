// The volume steps that play's volume keys and the options row share: by 20,
// kept within 0 to 120, from any value the settings file may have given.
// When both keys come in one frame, up goes first.
#pragma once

#include <cstdint>
#include <string>

struct TVolumeStep {
    int32_t From;
    bool Up, Down;
    int32_t To;
};

inline const TVolumeStep VolumeSteps[] = {
    {110, true, false, 120}, {10, false, true, 0},  {120, true, false, 120}, {0, false, true, 0},
    {100, true, false, 120}, {20, false, true, 0},  {60, true, false, 80},   {60, false, true, 40},
    {50, true, false, 70},
    {120, true, true, 100}, // nothing to raise, then down
    {0, true, true, 0},
};

inline std::string Describe(const TVolumeStep &Step) {
    return std::to_string(Step.From) + (Step.Up ? " up" : "") + (Step.Down ? " down" : "");
}
