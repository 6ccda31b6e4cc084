// The battery level, 0 (empty) to 7 (full).
#pragma once

#include <cstdint>
#include <string>

// The handheld's battery device gives 16-bit samples; the level comes from
// the average of ten of them. Without a device path (the PC build's default)
// the PC's own battery stands in, read from the power-supply folder, and a
// PC without one reads as full. Safe to call from any thread.
uint16_t ReadBattery();

// The level of a device that yields ten 16-bit little-endian samples.
uint16_t ReadBatterySamples(const std::string &Path);

// Where ReadBattery reads: the sample device ("/dev/batt" on the handheld,
// none on a PC) and the folder of power supplies ("/sys/class/power_supply").
// Tests point both at files of their own; an empty device path restores the
// build's own.
void SetBatteryDevice(const std::string &Path);
std::string BatteryDevicePath();
void SetPowerSupplyFolder(const std::string &Path);
