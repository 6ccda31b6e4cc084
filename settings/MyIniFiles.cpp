// The settings store (TMyIniFile).
