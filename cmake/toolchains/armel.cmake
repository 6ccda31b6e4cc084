# Cross build for the handheld's processor family: 32-bit ARM, soft float
# (Debian's armel), where char is unsigned and long is 32 bits. The programs
# run on the PC under qemu's user-mode emulator with Debian's armel libraries.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabi-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabi-g++)
set(ZANTRO_ARMEL_ROOT /usr/arm-linux-gnueabi)
set(CMAKE_FIND_ROOT_PATH ${ZANTRO_ARMEL_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L ${ZANTRO_ARMEL_ROOT})
