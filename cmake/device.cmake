# The register window's offset (0xC0000000 on the handheld) needs a 64-bit
# file offset on the handheld's 32-bit system.
target_compile_definitions(zantro_device PRIVATE _FILE_OFFSET_BITS=64)
