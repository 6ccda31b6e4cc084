// The button reader (TJoystick) and the hardware routines.
